/*
 * Taps a `_bouton` in a shell scene and checks what follows: a click sound, a pop of its scale, a
 * message to its target, a change of look or the removal of its parent. The fixture inherits a
 * bench that lays out the button, its group and its target, so a test can also build further
 * benches. The tap tests set the button's fields, run a frame, tap and wait, then read the probe's
 * journal, the played sounds and the scale.
 */
#include <gtest/gtest.h>

#include "support/probe.h"
#include "support/shell_scene.h"

namespace pavo {
namespace {

using test::Probe;
using test::coquille::ShellScene;

constexpr Vec2 kIci{3, -1};

// A button at kIci, 0.5 × 0.5 at rest, aimed at "Cible"'s probe, with a click sound.
struct Banc {
    Banc() {
        cible = &s.scene->create("Cible");
        cible->addComponent<Probe>(&journal, "cible");
        groupe = &s.scene->create("Groupe");
        o = &s.scene->create("B", groupe);
        o->setPosition({kIci.x, kIci.y, 0});
        o->setLocalScale({0.5f, 0.5f, 1});
        o->addComponent<BoxCollider>()->size = {2, 2};
        b = o->addComponent<_bouton>();
        b->cible = cible;
        b->sound_clic = {"clic", std::make_shared<AudioClip>("clic", nullptr, nullptr, 0.1f)};
    }
    void presse() { s.tap(kIci); }
    // Counts exact matches, so other messages the probe writes down do not disturb the number.
    std::size_t pings() const {
        return std::size_t(std::count(journal.begin(), journal.end(), "cible:ping"));
    }

    // Members die in reverse order, so the probe, which holds a pointer to this journal, goes
    // first.
    std::vector<std::string> journal; // outlives the scene
    ShellScene s;
    // The scene owns these objects. Once a press with `detruitParent` has removed the group,
    // `groupe`, `o` and `b` must not be read.
    SceneObject* cible = nullptr;
    SceneObject* groupe = nullptr;
    SceneObject* o = nullptr;
    _bouton* b = nullptr;
};

struct BoutonTest : ::testing::Test, Banc {};

TEST_F(BoutonTest, APressPopsPlaysItsClickAndSendsTheOperationWhenThePopEnds) {
    b->fonction = "ping";
    s.frame();
    presse();
    // The top of the pop is 0.5 × 1.35 = 0.675; the limit of 0.55 leaves room for the shrinking
    // during the tap's own frames.
    EXPECT_GT(o->localScale().x, 0.55f) << "popped to 1.35 times, shrinking back";
    EXPECT_EQ(s.audio.played().size(), 1u);
    EXPECT_NEAR(s.audio.played().back().position.x, kIci.x, 1e-3f);
    EXPECT_EQ(pings(), 0u) << "the operation waits for the pop's end";
    s.wait(0.2f);
    EXPECT_EQ(pings(), 1u);
    EXPECT_NEAR(o->localScale().x, 0.5f, 1e-3f);
    EXPECT_TRUE(s.logged("fonction ping"));
    EXPECT_FALSE(o->destroyed());
}

// "" switches the button off; "null" pops and sends nothing, and still removes a dialog.
// An adult typing a year quickly presses one digit twice, a frame after the release.
TEST_F(BoutonTest, EveryPressIsOneActionAlsoDuringThePop) {
    b->fonction = "ping";
    s.frame();
    presse();
    presse();
    presse();
    s.wait(0.2f);
    EXPECT_EQ(pings(), 3u);
    // Taking the swollen scale as the rest size on the second press would leave the button larger
    // than 0.5.
    EXPECT_NEAR(o->localScale().x, 0.5f, 1e-3f) << "the pop comes back to the rest size";
}

TEST_F(BoutonTest, EmptyAndNullOperations) {
    struct Case {
        const char* fonction;
        std::size_t sons;
        bool parentDetruit;
    };
    for (const Case c : {Case{"", 0, false}, Case{"null", 1, true}}) {
        SCOPED_TRACE(std::string("fonction \"") + c.fonction + "\"");
        // A bench per case: the "null" case destroys its group, and sounds and pings must count
        // from zero.
        Banc t;
        t.b->fonction = c.fonction;
        t.b->detruitParent = true;
        t.s.frame();
        t.presse();
        t.s.wait(0.3f);
        EXPECT_EQ(t.s.audio.played().size(), c.sons);
        EXPECT_EQ(t.pings(), 0u);
        // The group is the button's parent, so its absence shows that `detruitParent` acted.
        EXPECT_EQ(t.s.scene->find("Groupe") == nullptr, c.parentDetruit);
    }
}

TEST_F(BoutonTest, WithoutATargetNothingHappens) {
    b->fonction = "ping";
    b->cible = nullptr;
    s.frame();
    presse();
    s.wait(0.3f);
    EXPECT_TRUE(s.audio.played().empty());
    EXPECT_NEAR(o->localScale().x, 0.5f, 1e-3f);
}

// Debug controls never reach the child, whoever makes them.
TEST_F(BoutonTest, DebugButtonsAreGoneAfterTheStart) {
    // "ping" is the control: an ordinary operation must leave its button in the scene.
    const char* fonctions[] = {"viderPlayerPrefs", "tourneSimulation", "ping"};
    for (const char* f : fonctions) {
        auto& d = s.scene->create(std::string("debug_") + f);
        d.addComponent<_bouton>()->fonction = f;
    }
    s.frame(2);
    EXPECT_EQ(s.scene->find("debug_viderPlayerPrefs"), nullptr);
    EXPECT_EQ(s.scene->find("debug_tourneSimulation"), nullptr);
    EXPECT_NE(s.scene->find("debug_ping"), nullptr);
}

// In a group, the pressed button shows "Actif" and the others their "Inactif" look.
TEST_F(BoutonTest, SwitchApparenceAcrossAGroup) {
    auto look = [&](SceneObject& bouton) {
        s.scene->create("Actif", &bouton);
        s.scene->create("Inactif", &bouton);
        bouton.getComponent<_bouton>()->switchApparence = true;
    };
    look(*o);
    SceneObject& autre = s.scene->create("Autre", groupe);
    autre.addComponent<_bouton>()->cible = cible;
    look(autre);
    b->fonction = "ping";
    b->autresBoutons = {"Autre"};
    s.frame();
    // Lights the other button first; otherwise its two checks below could pass without the press
    // switching anything.
    autre.getComponent<_bouton>()->apparenceActif();
    presse();
    EXPECT_TRUE(o->findChild("Actif")->activeSelf());
    EXPECT_FALSE(o->findChild("Inactif")->activeSelf());
    EXPECT_FALSE(autre.findChild("Actif")->activeSelf());
    EXPECT_TRUE(autre.findChild("Inactif")->activeSelf());
}

TEST_F(BoutonTest, ChangeTexteTranslatesOrNotAndUpperCases) {
    s.scene->create("Texte", o).addComponent<TextLabel>();
    s.frame();
    // The argument is a translation key: the label shows the translated text in capitals, while
    // `titre` keeps the key.
    b->changeTexte("about");
    EXPECT_EQ(o->findChild("Texte")->getComponent<TextLabel>()->text, "\xc3\x80 PROPOS");
    EXPECT_EQ(b->titre, "about");
    // The literal is split because the "a" after \xa7 would be read as one more hex digit. `false`
    // shows the text untranslated, and ç (C3 A7) must still become Ç (C3 87).
    b->changeTexte("fran\xc3\xa7"
                   "ais",
                   false);
    EXPECT_EQ(o->findChild("Texte")->getComponent<TextLabel>()->text, "FRAN\xc3\x87"
                                                                      "AIS");
}

} // namespace
} // namespace pavo
