#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text_label.h"
#include "shell/aide.h"
#include "support/probe.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

using test::Probe;
using Journal = std::vector<std::string>;

// The background spans 10 × 10, as much as the view, and lies behind the buttons (z 1 against -1).
// A press within 0.75 of a button's centre therefore meets the button first, and one elsewhere
// meets the background.
const char* const kDialogue = R"(<Template><Object name="FenetreValidation" position="3 3 0">
  <Object name="Fond" position="0 0 1"><BoxCollider size="10 10"/></Object>
  <Object name="Texte" position="0 1.5 0"><TextLabel/></Object>
  <Object name="BoutonValide" position="2 -2 -1"><BoxCollider size="1.5 1.5"/></Object>
  <Object name="BoutonAnnule" position="-2 -2 -1"><BoxCollider size="1.5 1.5"/></Object>
</Object></Template>)";

// A 100 × 100 screen seeing x and y −5..5, the help object "Aide" and a target "Cible"
// whose "ping" stands for yes and "withString" for no.
struct AideTest : ::testing::Test {
    // The templates are on disk before a test can ask for a dialog, and the label exists before
    // `_aide` is added. The closing run is one frame, so each test begins with the component
    // already started.
    AideTest() {
        dir.write("FenetreValidation.xml", kDialogue);
        dir.write("FenetreAttente.xml", "<Template><Object name=\"FenetreAttente\"/></Template>");
        platform.resources = &resources;
        platform.screenWidth = platform.screenHeight = 100;
        auto& cam = scene.create("Main Camera");
        cam.setPosition({0, 0, -10});
        cam.addComponent<Camera>()->designWidth = 0; // 10 units high whatever the shape
        auto& o = scene.create("Aide");
        texte = scene.create("Texte", &o).addComponent<TextLabel>();
        aide = o.addComponent<_aide>();
        cible = &scene.create("Cible");
        cible->addComponent<Probe>(&journal, "cible");
        run(1 / 60.f);
    }
    // Undoes the camera's view: 100 pixels show 10 units, with the centre at pixel 50. World (2,
    // -2) becomes pixel (70, 30).
    void frame(bool down, float x, float y) {
        Input in;
        in.pointerDown = down;
        in.pointer = {(x + 5) * 10, (y + 5) * 10};
        scene.frame(1 / 60.f, in);
    }
    // Rounds to whole frames, since a product just under a whole number would lose one if cut: 0.5
    // s gives 30 frames, 1/60 s gives one. The pointer stays up throughout.
    void run(float seconds) {
        for (int n = int(std::lround(seconds * 60)); n > 0; --n)
            frame(false, 0, 0);
    }
    // Presses and releases at world (x, y), then lets the pop animation end.
    void press(float x, float y) {
        frame(true, x, y);
        frame(false, x, y);
        run(0.5f);
    }
    SceneObject* dialogue() const { return scene.find("FenetreValidation"); }
    // Both halves must hold: the bubble back at its resting x and the text opaque. Halfway through
    // a slide or a fade counts as not shown.
    bool shown() const {
        return std::abs(aide->object().position().x - aide->positionDeDepart.x) < 1e-3f &&
               texte->color.a > 0.99f;
    }

    Journal journal; // outlives the scene
    // Order matters from here down: the resources read the folder's path and the scene takes the
    // platform, so each is built after what it uses and destroyed before it.
    test::TempDir dir;
    Resources resources{dir.str(), nullptr};
    Platform platform;
    Scene scene{platform};
    _aide* aide = nullptr;
    TextLabel* texte = nullptr;
    SceneObject* cible = nullptr;
};

TEST_F(AideTest, StartsHiddenAtTheBottomLeftCorner) {
    run(0.5f);
    EXPECT_FLOAT_EQ(aide->positionDeDepart.x, -5 + 1.6f);
    EXPECT_FLOAT_EQ(aide->positionDeDepart.y, -5 + 0.5f);
    EXPECT_FLOAT_EQ(aide->positionDeDepart.z, -10 + 5);
    // Hidden means 6 units left of the resting place: -3.4 - 6 = -9.4, well past the view's left
    // edge at -5.
    EXPECT_NEAR(aide->object().position().x, aide->positionDeDepart.x - 6, 1e-3);
    EXPECT_FLOAT_EQ(texte->color.a, 0);
}

TEST_F(AideTest, AMessageSlidesInAndAwayNineSecondsAfterTheLastOne) {
    Aide::Affiche(scene, "un");
    run(1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(texte->text, "un");
    run(4);
    Aide::Affiche(scene, "deux");
    EXPECT_EQ(texte->text, "deux") << "the new text replaces the old at once";
    run(8.5f); // 13.5 s after the first message
    EXPECT_TRUE(shown()) << "the second message gets its own 9 s";
    // Now 9.5 s after the second message: its 9 s are over and the slide away has had half a
    // second to end.
    run(1);
    EXPECT_FALSE(shown());
    EXPECT_NEAR(aide->object().position().x, aide->positionDeDepart.x - 6, 1e-3);
    EXPECT_FLOAT_EQ(texte->color.a, 0);
}

// Hiding moves the bubble by 6 from wherever it stands, so a second hide leaves it 12 away.
// Showing goes to the stored resting place instead, so the extra distance does not add up.
TEST_F(AideTest, HidingWhileHiddenSlidesFurtherAndTheNextMessageStillComesBack) {
    run(0.5f);
    Aide::Cache(scene);
    run(0.5f);
    EXPECT_NEAR(aide->object().position().x, aide->positionDeDepart.x - 12, 1e-3);
    Aide::Affiche(scene, "retour");
    run(1);
    EXPECT_TRUE(shown());
}

TEST_F(AideTest, TwoButtonDialogAnswersYesNoAndTheBackgroundAsNo) {
    struct Case {
        float x, y;
        const char* answer;
    } cases[] = {{2, -2, "cible:ping"}, {-2, -2, "cible:string"}, {-4, 4, "cible:string"}};
    // The third point, (-4, 4), is clear of both buttons and reaches only the background.
    for (const Case& c : cases) {
        journal.clear();
        Aide::Fenetre(scene, "Vraiment ?", cible, "ping", "withString");
        run(0.1f);
        ASSERT_NE(dialogue(), nullptr);
        EXPECT_EQ(dialogue()->parent(), scene.find("Main Camera"));
        EXPECT_NEAR(dialogue()->position().z, -7, 1e-4) << "kept its world place";
        EXPECT_EQ(dialogue()->findChild("Texte")->getComponent<TextLabel>()->text, "Vraiment ?");
        press(c.x, c.y);
        // The probe also writes lines that are not answers, so those are left out. Comparing the
        // whole list then proves that the answer came exactly once.
        Journal answers;
        for (auto& j : journal)
            if (j == "cible:ping" || j == "cible:string") answers.push_back(j);
        EXPECT_EQ(answers, Journal{c.answer}) << c.x << "," << c.y;
        EXPECT_EQ(dialogue(), nullptr) << "the dialog is removed after its answer";
    }
}

// The text "null" in place of the second operation is what makes the dialog a one-button one.
TEST_F(AideTest, OneButtonDialogIsCentredAndItsBackgroundAnswersNothing) {
    Aide::Fenetre(scene, "Merci", cible, "ping", "null");
    run(0.1f);
    SceneObject* valide = dialogue()->findChild("BoutonValide");
    EXPECT_FALSE(dialogue()->findChild("BoutonAnnule")->activeSelf());
    EXPECT_NEAR(valide->position().x, 0, 1e-4);
    EXPECT_NEAR(valide->position().y, -2, 1e-4) << "only x moves";
    press(-4, 4);
    EXPECT_EQ(dialogue(), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "cible:ping"), 0);
    Aide::Fenetre(scene, "Merci", cible, "ping", "null");
    run(0.1f);
    press(0, -2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "cible:ping"), 1);
}

TEST_F(AideTest, OnlyTheLastDialogIsRememberedForItsDestruction) {
    Aide::Fenetre(scene, "un", cible, "ping", "null");
    Aide::Fenetre(scene, "deux", cible, "ping", "null");
    run(0.1f);
    Aide::detruitFenetreEnCours(scene);
    run(0.1f);
    // Both dialogs bear the same name, so the text tells which one is left.
    ASSERT_NE(dialogue(), nullptr);
    EXPECT_EQ(dialogue()->findChild("Texte")->getComponent<TextLabel>()->text, "un");
    Aide::detruitFenetreEnCours(scene); // already gone: nothing happens
    run(0.1f);
    EXPECT_NE(dialogue(), nullptr);
}

TEST_F(AideTest, WaitingWindowLivesFromShowToHide) {
    Aide::AfficheAttente(scene);
    Aide::AfficheAttente(scene); // the first stays, forgotten
    run(0.1f);
    int fenetres = 0;
    for (auto& r : scene.roots())
        if (r->name() == "FenetreAttente") {
            ++fenetres;
            EXPECT_NEAR(r->position().z, -10, 1e-4);
        }
    EXPECT_EQ(fenetres, 2);
    Aide::CacheAttente(scene);
    run(0.1f);
    EXPECT_EQ(scene.roots().size(), 4u) << "camera, Aide, Cible and the first window";
}

// One "@" exactly, and something after the last dot. Nothing is asked of the part before the "@"
// or of the spaces, which is why "@maison.fr" and "papa@.f" pass.
TEST(AdresseMail, OnlyTheAtSignAndTheLastDotAreChecked) {
    struct Case {
        const char* address;
        bool valid;
    } cases[] = {
        {"papa@maison.fr", true},  {"@maison.fr", true}, {"a b@c.d.e", true},
        {"papa.maison.fr", false}, {"a@b@c.fr", false},  {"papa@maison", false},
        {"papa@maison.", false},   {"", false},          {"papa@.f", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Aide::adresseMailValide(c.address), c.valid) << c.address;
}

TEST(AideSansObjet, EveryCallIsSkippedWithoutTheHelpObject) {
    Platform platform;
    Scene scene(platform);
    Aide::Affiche(scene, "rien");
    Aide::Fenetre(scene, "rien", nullptr, "a", "b");
    Aide::AfficheAttente(scene);
    EXPECT_TRUE(scene.roots().empty());
}

} // namespace
} // namespace pavo
