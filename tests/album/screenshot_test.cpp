// The developer's capture on a small scene with a renderer: the picture, its name, what it
// hides for the time of the picture and what it says afterwards.
#include <gtest/gtest.h>

#include <filesystem>

#include "album/screenshot.h"
#include "platform/engine/camera.h"
#include "platform/engine/image_io.h"
#include "platform/engine/log.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "platform/media/sdl_renderer.h"
#include "shell/aide.h"
#include "support/test_world.h"

namespace pavo {
namespace {

namespace fs = std::filesystem;

// Asks for a capture in its first frame, as a window's button would.
class Demandeur : public Component {
    PAVO_COMPONENT(Demandeur)
public:
    _screenshot* capture = nullptr;
    void update() override {
        if (capture) capture->prendPhoto(1, "depuisLaFenetre", &object());
        capture = nullptr;
    }
};

struct ScreenshotTest : ::testing::Test {
    ScreenshotTest() {
        w.makeScene();
        w.renderer = ecran.get();
        SceneObject& camera = w.scene->create("Main Camera");
        camera.setPosition({0, 0, -10});
        camera.addComponent<Camera>();
        capture = camera.addComponent<_screenshot>();
        // A red square in the middle of the palette's place: hidden for the picture.
        SceneObject& menu = w.scene->create("Menu");
        auto* rouge = menu.addComponent<Sprite>();
        rouge->size = {4, 4};
        rouge->color = {1, 0, 0, 1};
        w.scene->create("Fenetres");
        SceneObject& aide = w.scene->create("Aide");
        texte = w.scene->create("Texte", &aide).addComponent<TextLabel>();
        aide.addComponent<_aide>();
        w.frame();
        w.services.calendar().set({2024, 3, 15, 14, 5, 9, 0});
    }
    fs::path fichier() const {
        return fs::path(w.dir.str()) / "data" / "save-2024-03-15-140509.png";
    }

    test::TestWorld w;
    std::unique_ptr<SdlRenderer> ecran = SdlRenderer::offscreen(320, 180);
    _screenshot* capture = nullptr;
    TextLabel* texte = nullptr;
};

TEST_F(ScreenshotTest, TheKeyWritesTheViewWithoutWhatItHides) {
    fs::create_directories(fichier().parent_path());
    capture->developpeur = true;
    w.input.keysPressed = {"Space"};
    w.frame();
    auto image = ImageIo::load(fichier().string());
    ASSERT_TRUE(image) << "named on the 24-hour clock";
    EXPECT_EQ(image->width, 1050);
    EXPECT_EQ(image->height, 750);
    const unsigned char* milieu =
        &image->pixels[std::size_t(375 * 1050 + 525) * std::size_t(image->channels)];
    EXPECT_EQ(int(milieu[1]), 255) << "no red square: the palette was hidden";
    for (const char* o : {"Menu", "Aide", "Fenetres"})
        EXPECT_TRUE(w.scene->find(o)) << o << " is shown again";
    EXPECT_EQ(texte->text, "Enregistré : " + w.dir.str() + "/data");
    EXPECT_EQ(capture->demandeur.get(), nullptr);
    for (const LogLine& l : Log::lines())
        EXPECT_EQ(l.text.rfind("screenshotFini : ", 0), std::string::npos) << "no requester";
}

// The key is a developer's only, and never while a text field has the keyboard; a window
// asking for a capture is heard in every session.
TEST_F(ScreenshotTest, TheKeyTakesNothingInAChildsSessionNorWhileAFieldIsTyped) {
    fs::create_directories(fichier().parent_path());
    struct Cas {
        const char* nom;
        bool developpeur, clavierOuvert, prise;
    } cas[] = {
        {"a child's session", false, false, false},
        {"a child typing", false, true, false},
        {"a developer typing", true, true, false},
        {"a developer", true, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove(fichier());
        capture->developpeur = c.developpeur;
        if (c.clavierOuvert) w.services.keyboard().open("Ana");
        w.input.keysPressed = {"Space"};
        w.frame();
        w.services.keyboard().close();
        EXPECT_EQ(fs::exists(fichier()), c.prise);
        EXPECT_TRUE(w.scene->find("Fenetres")) << "nothing left hidden";
    }
}

TEST_F(ScreenshotTest, ARequesterIsNamedInTheLog) {
    fs::create_directories(fichier().parent_path());
    w.scene->create("FenetreEnregistrer").addComponent<Demandeur>()->capture = capture;
    w.frame();
    EXPECT_TRUE(fs::exists(fichier()));
    EXPECT_TRUE(w.logged("Took screenshot to: depuisLaFenetre"));
    EXPECT_TRUE(w.logged("screenshotFini : FenetreEnregistrer"));
}

// Between frames there is nothing to draw with: no file, and nothing stays hidden.
TEST_F(ScreenshotTest, WithoutARendererNothingIsWrittenAndAllComesBack) {
    capture->prendPhoto(1, "sansEcran", nullptr);
    EXPECT_FALSE(fs::exists(fichier()));
    EXPECT_FALSE(w.logged("Took screenshot to: sansEcran"));
    for (const char* o : {"Menu", "Aide", "Fenetres"})
        EXPECT_TRUE(w.scene->find(o)) << o;
}

} // namespace
} // namespace pavo
