/*
 * Drives the question that comes before the drawing is cleared, in a hand-built scene fed with
 * pointer input one frame at a time. The fixture sets up the sheet, the palette, the main button
 * and the tutorial; ask() sends "nouveau" and checks the dialog, and answer() then taps a point
 * given in world units. The tests compare what the tap left behind, such as the palette's list and
 * the main button's flag.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "album/nouveau.h"
#include "composition/forme_menu.h"
#include "platform/engine/camera.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text_label.h"
#include "shell/aide.h"
#include "shell/bouton_principal.h"
#include "support/temp_dir.h"
#include "translation/trad_manager.h"
#include "tutorial/tuto_manager.h"

namespace pavo {
namespace {

// The background covers the whole 10 × 10 view, so a tap that misses the button still lands on it.
// The buttons, at z −1, are nearer the camera at z −10 than the background at z 1.
const char* const kDialogue = R"(<Template><Object name="FenetreValidation">
  <Object name="Fond" position="0 0 1"><BoxCollider size="10 10"/></Object>
  <Object name="Texte"><TextLabel/></Object>
  <Object name="BoutonValide" position="2 -2 -1"><BoxCollider size="1.5 1.5"/></Object>
  <Object name="BoutonAnnule" position="-2 -2 -1"><BoxCollider size="1.5 1.5"/></Object>
</Object></Template>)";

// A 100 × 100 screen seeing x and y −5..5, the help object, a French table, the sheet's
// "Formes" with two shapes, the palette, the tutorial in its step 3 and "Fenetres".
struct NouveauTest : ::testing::Test {
    NouveauTest() {
        dir.write("FenetreValidation.xml", kDialogue);
        dir.write("Traductions/FRENCH.txt", "nouveau_dessin = On recommence ?\n");
        platform.resources = &resources;
        platform.screenWidth = platform.screenHeight = 100;
        auto& cam = scene.create("Main Camera");
        cam.setPosition({0, 0, -10});
        cam.addComponent<Camera>()->designWidth = 0; // 10 units high whatever the shape
        auto& aide = scene.create("Aide");
        scene.create("Texte", &aide).addComponent<TextLabel>();
        aide.addComponent<_aide>();
        auto* trad = scene.create("TradManager").addComponent<TradManager>();
        trad->defaultLanguage = "Traductions/FRENCH";
        formes = &scene.create("Formes", &scene.create("Feuille"));
        for (const char* n : {"a", "b"})
            menu_formes.push_back(&scene.create(n, formes));
        menu = scene.create("Menu_forme").addComponent<_formeMenu>();
        // The palette's list is separate from the sheet's children: both start with "a" and "b",
        // and clearing has to empty both.
        for (SceneObject* f : menu_formes)
            menu->formes.push_back(f);
        bouton = scene.create("Bouton_principal").addComponent<_boutonPrincipal>();
        bouton->creer_barre_de_forme = false; // the palette keeps what the test put in it
        tuto = scene.create("Tuto").addComponent<_tutoManager>();
        fenetres = &scene.create("Fenetres");
        fenetres->addComponent<_nouveau>();
        run(0.1f);
        tuto->step = 3; // the tutorial starts off: put it in a step once it has started
    }
    // Turns world units into pixels, 10 to a unit from the bottom left: (0, −2) becomes (50, 30).
    void frame(bool down, float x, float y) {
        Input in;
        in.pointerDown = down;
        in.pointer = {(x + 5) * 10, (y + 5) * 10};
        scene.frame(1 / 60.f, in);
    }
    void run(float seconds) {
        // Rounded, since a float product can fall just under a whole number and truncation would
        // then lose a frame; 0.1 s gives 6 frames.
        for (int n = int(std::lround(seconds * 60)); n > 0; --n)
            frame(false, 0, 0);
    }
    // Press and release need a frame each to be seen as a tap; the 30 frames after them let its
    // effects finish.
    void answer(float x, float y) {
        frame(true, x, y);
        frame(false, x, y);
        run(0.5f);
    }
    // A failed ASSERT_NE leaves only this helper, and the calling test still goes on to its tap.
    void ask() {
        scene.dispatch(*fenetres, "nouveau");
        run(0.1f);
        SceneObject* d = scene.find("FenetreValidation");
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->findChild("Texte")->getComponent<TextLabel>()->text, "On recommence ?");
        EXPECT_FALSE(d->findChild("BoutonAnnule")->activeSelf()) << "one button: yes";
        EXPECT_TRUE(bouton->tout_est_cacher);
        EXPECT_EQ(bouton->fenetre_en_cours.get(), fenetres) << "its back button closes it";
    }

    // Declaration order matters: resources needs the folder's path and scene needs platform, and
    // destruction runs the other way, scene first.
    test::TempDir dir;
    Resources resources{dir.str(), nullptr};
    Platform platform;
    Scene scene{platform};
    SceneObject* formes = nullptr;
    std::vector<SceneObject*> menu_formes;
    _formeMenu* menu = nullptr;
    _boutonPrincipal* bouton = nullptr;
    _tutoManager* tuto = nullptr;
    SceneObject* fenetres = nullptr;
};

TEST_F(NouveauTest, YesClearsTheSheetReturnsToTheDrawingAndEndsTheTutorial) {
    ask();
    // The template puts this button at x 2, spanning 1.25 to 2.75, so a tap at x 0 reaches it only
    // once the dialog has moved it.
    answer(0, -2); // the single button is centred
    EXPECT_TRUE(formes->children().empty());
    EXPECT_TRUE(menu->formes.empty());
    EXPECT_FALSE(bouton->tout_est_cacher) << "the main button was clicked back";
    EXPECT_EQ(tuto->step, _tutoManager::kEteint);
    EXPECT_EQ(scene.find("FenetreValidation"), nullptr);
}

TEST_F(NouveauTest, YesOnAnEmptySheetStillClosesAndReturns) {
    // Walks the fixture's own list, so destroying a shape cannot alter the container being looped
    // over.
    for (SceneObject* f : menu_formes)
        f->destroy();
    menu->formes.clear();
    run(0.1f);
    ask();
    answer(0, -2);
    EXPECT_FALSE(bouton->tout_est_cacher) << "the main button was clicked back";
    EXPECT_EQ(scene.find("FenetreValidation"), nullptr);
}

TEST_F(NouveauTest, NoLeavesTheSheetAlone) {
    ask();
    answer(-4, 4); // the background of a one-button dialog answers nothing
    EXPECT_EQ(formes->children().size(), 2u);
    EXPECT_EQ(menu->formes.size(), 2u);
    EXPECT_TRUE(bouton->tout_est_cacher) << "no click: still hidden for the window";
    EXPECT_EQ(tuto->step, 3);
    EXPECT_EQ(scene.find("FenetreValidation"), nullptr);
}

} // namespace
} // namespace pavo
