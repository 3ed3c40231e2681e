/*
 * Checks a gate that holds back an action until an accepted birth year is typed on ten shuffled
 * digit buttons. Each test builds a SceneGate, asks for the gate with affiche, enters digits
 * through presse or tape, then lets time run with attend, since the check comes half a second
 * after the fourth digit. Outcomes are read from the gate's fields, the date label, the error
 * object and the number of times Temoin heard "action". Time moves in frames of fixed length, so
 * no test depends on the real clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gate/parental_gate.h"
#include "platform/desktop/recording_services.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/platform.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text_label.h"
#include "platform/files/field_io.h"
#include "sharing/fenetre_partager.h"
#include "shell/bouton.h"
#include "support/fake_audio.h"

namespace pavo {
namespace {

// Seconds become a count of these frames in attend: 0.6 s is 36 frames, past the 30 that make up
// the gate's half second.
constexpr float kFrame = 1 / 60.f;
constexpr float kEps = 1e-3f;

/// Counts the operations it hears: the caller's held-back action.
class Temoin : public Component {
public:
    explicit Temoin(std::string type = "Temoin") : type_(std::move(type)) {}
    const char* typeName() const override { return type_.c_str(); }
    const OpTable& operations() const override {
        // Built on the first call and shared by every Temoin. An entry therefore acts on the
        // component it is handed and captures no particular instance.
        static const OpTable t = [] {
            OpTable table;
            for (const char* op : {"action"})
                table.add(op, [op](Component& c, const Value&) {
                    static_cast<Temoin&>(c).entendu.push_back(op);
                });
            return table;
        }();
        return t;
    }
    // Zero means the operation was never heard. Repeats are kept in entendu, so a double run shows
    // up as 2.
    int compte(const std::string& op) const {
        return int(std::count(entendu.begin(), entendu.end(), op));
    }
    std::vector<std::string> entendu;

private:
    std::string type_;
};

/// The gate "ParentalGate" (with "Boutons", "Date" and "MessageErreur") on the shipped
/// resources, so the digit buttons come from the real template; a camera, the sheet
/// "Feuille", a window "FenetreApropos" and a link "Lien" whose "action" is held back.
class SceneGate {
public:
    // The seed decides the digit layout and annee is the year the gate takes for the current one.
    // The platform is filled in before the scene is built on it.
    explicit SceneGate(std::uint32_t seed, const char* fenetre = "FenetreApropos", int annee = 2020)
        : calendrier(annee) {
        platform.resources = &res;
        platform.audio = &audio;
        platform.screenWidth = 1280;
        platform.screenHeight = 720;
        platform.seed = seed;
        platform.services.calendar = &calendrier;
        scene = std::make_unique<Scene>(platform);
        SceneObject& cam = scene->create("Main Camera");
        cam.setPosition({0, 0, -10});
        cam.addComponent<Camera>()->orthographicSize = 5;
        feuille = &scene->create("Feuille");
        parent = &scene->create(fenetre);
        lien = scene->create("Lien").addComponent<Temoin>();
        SceneObject& g = scene->create("ParentalGate");
        // The far-off resting place of the hidden gate; cachee compares against these same x and y
        // values.
        g.setPosition({5555, 5555, 1});
        scene->create("Boutons", &g);
        SceneObject& d = scene->create("Date", &g);
        d.addComponent<TextLabel>();
        erreur = &scene->create("MessageErreur", &g);
        gate = g.addComponent<_parentalGate>();
        // Both references are set before the first frame runs, so whatever the gate does in that
        // frame finds them.
        gate->date = &d;
        gate->messageErreur = erreur;
        frame();
    }
    // The scene goes first, while the platform, resources and audio it was built on still exist.
    ~SceneGate() { scene.reset(); }

    void frame() { scene->frame(kFrame, input); }
    // Rounds to the nearest whole frame: 0.2 s gives 12 frames, 0.45 s gives 27.
    void attend(float secondes) {
        for (int n = int(secondes / kFrame + 0.5f); n > 0; --n)
            frame();
    }
    // Searched from the gate's own object, because the share window tests create a second
    // "Boutons" under the window.
    SceneObject& boutons() { return *gate->object().findChild("Boutons"); }
    /// The digits of the buttons, in the order of the buttons.
    std::vector<std::string> disposition() {
        std::vector<std::string> out;
        for (const auto& b : boutons().children())
            out.push_back(b->findChild("Texte")->getComponent<TextLabel>()->text);
        return out;
    }
    // Finds a button by the digit it shows, as its place changes with the seed; null when no
    // button shows it.
    SceneObject* bouton(char chiffre) {
        for (const auto& b : boutons().children())
            if (b->findChild("Texte")->getComponent<TextLabel>()->text == std::string(1, chiffre))
                return b.get();
        return nullptr;
    }
    /// Presses and releases the digit's button with the pointer, then lets its pop end.
    void presse(char chiffre) {
        SceneObject* b = bouton(chiffre);
        ASSERT_NE(b, nullptr);
        // The press goes to the point where the camera sees the button, so the gate has to be on
        // display first: at its resting place the button would project far outside the screen.
        Vec3 ecran = scene->mainCamera()->worldToScreen(b->position());
        input.pointer = {ecran.x, ecran.y};
        // Down and up each get a frame of their own, so the scene sees both states. With the wait
        // after them, presse runs 14 frames, which eats into the half second if the digit is the
        // fourth.
        input.pointerDown = true;
        frame();
        input.pointerDown = false;
        frame();
        attend(0.2f);
    }
    /// Types the digits through the gate's own operations, as the buttons send them.
    void tape(const std::string& annee) {
        // No frame passes between digits, so time measured afterwards starts from the last one.
        for (char c : annee)
            scene->dispatch(gate->object(), std::string("bouton_clic_") + c);
    }
    // Names the window to put away, the object that gets the action back and the operation to run
    // on it.
    void affiche() { gate->affiche(parent, &lien->object(), "action"); }
    std::string texteDate() { return gate->date->getComponent<TextLabel>()->text; }
    bool logged(const std::string& ligne) const {
        for (const LogLine& l : Log::lines())
            if (l.text == ligne) return true;
        return false;
    }
    bool erreurLoggee() const {
        for (const LogLine& l : Log::lines())
            if (l.level == LogLevel::Error) return true;
        return false;
    }
    // Exact comparison is sound here, as 5555 is a whole number that a float holds without
    // rounding.
    bool cachee() const {
        Vec3 p = gate->object().position();
        return p.x == 5555 && p.y == 5555 && !gate->estAfficher;
    }

    // Declaration order matters: res takes the address of audio, and the scene is built on the
    // platform, so each stands after what it needs.
    FixedCalendar calendrier;
    test::FakeAudio audio;
    Resources res{std::string(PAVO_SOURCE_DIR) + "/resources", &audio};
    Platform platform;
    Input input;
    std::unique_ptr<Scene> scene;
    // The pointers from here on refer to objects owned by the scene and are valid no longer than
    // it is.
    _parentalGate* gate = nullptr;
    SceneObject* feuille = nullptr;
    SceneObject* parent = nullptr;
    SceneObject* erreur = nullptr;
    Temoin* lien = nullptr;
};

TEST(ParentalGate, EveryDigitSitsOnExactlyOneButtonInTwoRowsOfFive) {
    for (std::uint32_t seed : {1u, 7u, 12345u}) {
        SceneGate s(seed);
        std::vector<std::string> d = s.disposition();
        ASSERT_EQ(d.size(), 10u) << "seed " << seed;
        // Ten labels that still make a set of ten leave no room for a duplicate.
        std::set<std::string> chiffres(d.begin(), d.end());
        EXPECT_EQ(chiffres,
                  (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}))
            << "seed " << seed;
        // Buttons fill the rows from left to right: index 7 is in column 7 % 5 = 2, so x is 0, and
        // in the second row, so y is 0.9.
        const float colonnes[] = {-2.2f, -1.1f, 0, 1.1f, 2.2f};
        for (std::size_t i = 0; i < 10; ++i) {
            SceneObject& b = *s.boutons().children()[i];
            auto* bouton = b.getComponent<_bouton>();
            ASSERT_NE(bouton, nullptr);
            // What a button shows and what it sends must agree, or a press would enter another
            // digit than the one seen.
            EXPECT_EQ(bouton->fonction, "bouton_clic_" + d[i]);
            EXPECT_EQ(bouton->cible.get(), &s.gate->object());
            EXPECT_NEAR(b.localPosition().x, colonnes[i % 5], kEps);
            EXPECT_NEAR(b.localPosition().y, i < 5 ? 2 : 0.9f, kEps);
            EXPECT_NEAR(b.localPosition().z, -10, kEps);
            EXPECT_NEAR(b.localScale().x, 0.9f, kEps);
        }
    }
}

TEST(ParentalGate, LayoutHoldsForTheRunAndFollowsTheSeed) {
    SceneGate s(3);
    std::vector<std::string> depart = s.disposition();
    // Goes through a cancelled display and then a refused year, so that a redraw at either point
    // would change the layout compared below.
    s.affiche();
    s.tape("12");
    s.gate->bouton_annuler();
    s.affiche();
    s.tape("1000");
    s.attend(1);
    s.gate->cache();
    EXPECT_EQ(s.disposition(), depart) << "the buttons keep their digits while the app runs";
    EXPECT_EQ(SceneGate(3).disposition(), depart) << "one seed, one layout";

    // Ten digits have 3.6 million orders: five other seeds all drawing this one would
    // mean the draw ignores the seed.
    int autres = 0;
    // Each differing layout adds 1. Asking for 4 of 5 leaves room for one chance match.
    for (std::uint32_t seed : {4u, 5u, 6u, 8u, 9u})
        autres += SceneGate(seed).disposition() != depart;
    EXPECT_GE(autres, 4);
}

TEST(ParentalGate, AYearOneAboveTheLowerBoundOpensHalfASecondAfterTheFourthDigit) {
    SceneGate s(11);
    s.affiche();
    EXPECT_TRUE(s.gate->estAfficher);
    EXPECT_NEAR(s.gate->object().position().x, 0, kEps);
    EXPECT_NEAR(s.gate->object().position().z, 1, kEps);
    EXPECT_FALSE(s.parent->activeSelf()) << "the window under the gate is put away";
    EXPECT_TRUE(s.feuille->activeSelf()) << "only the share window takes the sheet away";
    // The main button knows the gate only by its type and this field's text.
    Component* parType = s.gate->object().getComponent("_parentalGate");
    ASSERT_EQ(parType, s.gate);
    EXPECT_EQ(fieldText(*parType, "estAfficher").value_or(""), "true");

    // Three digits go through real presses, which tests the path from pointer to entry. The last
    // ones use tape, which runs no frame, so the waits below are measured from the fourth digit.
    for (char c : std::string("193"))
        s.presse(c);
    EXPECT_EQ(s.texteDate(), "193");
    s.tape("9");
    s.tape("5"); // a fifth digit neither joins the entry nor checks it a second time
    EXPECT_EQ(s.texteDate(), "1939");
    // 27 frames stay short of the 30 in half a second; the 6 added below make 33 and pass it.
    s.attend(0.45f);
    EXPECT_FALSE(s.gate->parentGateOpen) << "the check waits half a second";
    EXPECT_EQ(s.lien->compte("action"), 0);
    s.attend(0.1f);
    EXPECT_TRUE(s.gate->parentGateOpen);
    EXPECT_EQ(s.lien->compte("action"), 1) << "the held-back action runs at once";
    EXPECT_TRUE(s.cachee());
    EXPECT_EQ(fieldText(*parType, "estAfficher").value_or(""), "false");
    EXPECT_TRUE(s.parent->activeSelf());
    EXPECT_EQ(s.texteDate(), "");
    EXPECT_TRUE(s.gate->fonctionApresOuverture.empty());
    EXPECT_TRUE(s.logged("open: true/pt: Lien/fn : action"));
    // The entry is empty by now, so a second check would fail and show the error. One second is
    // long enough for a late one to arrive.
    s.attend(1);
    EXPECT_FALSE(s.erreur->activeSelf()) << "no second check shows the error afterwards";
    EXPECT_EQ(s.lien->compte("action"), 1);
}

// The upper bound follows the device's year: 18 this year or older opens.
TEST(ParentalGate, YearsOnOrOutsideTheBoundsAreRefusedAndTheEntryCleared) {
    struct Cas {
        int cetteAnnee;
        const char* annee;
        bool ouvre;
    };
    // Both bounds are themselves refused. For 2020, 1938 fails and 1939 opens, while 2002 (2020 -
    // 18) opens and 2003 fails. For 2035 the last accepted year moves to 2017.
    const Cas cas[] = {{2020, "1938", false}, {2020, "0000", false}, {2020, "9999", false},
                       {2020, "1939", true},  {2020, "1975", true},  {2020, "2002", true},
                       {2020, "2003", false}, {2035, "2017", true},  {2035, "2018", false}};
    for (const Cas& c : cas) {
        // Each case needs a fresh gate: once opened, a gate lets later requests through without
        // asking for a year.
        SceneGate s(2, "FenetreApropos", c.cetteAnnee);
        s.affiche();
        s.tape(c.annee);
        s.attend(0.6f);
        EXPECT_EQ(s.gate->parentGateOpen, c.ouvre) << c.annee;
        EXPECT_EQ(s.lien->compte("action"), c.ouvre ? 1 : 0) << c.annee;
        EXPECT_EQ(s.erreur->activeSelf(), !c.ouvre) << c.annee;
        EXPECT_EQ(s.gate->estAfficher, !c.ouvre) << "a wrong year keeps the gate up: " << c.annee;
        EXPECT_EQ(s.texteDate(), "") << c.annee;
        EXPECT_EQ(s.gate->saisie, "") << c.annee;
    }
}

TEST(ParentalGate, AfterAWrongYearTheAdultMayTryAgain) {
    SceneGate s(2);
    EXPECT_FALSE(s.erreur->activeSelf()) << "hidden at start";
    s.affiche();
    s.tape("12");
    // Called directly, the check runs at once, without the half-second wait.
    s.gate->bouton_valider(); // a check of fewer than four digits fails too
    EXPECT_TRUE(s.erreur->activeSelf());
    EXPECT_EQ(s.texteDate(), "");
    s.tape("1");
    EXPECT_FALSE(s.erreur->activeSelf()) << "the next digit hides the error";
    // Completes the "1" above to 1980, an accepted year.
    s.tape("980");
    s.attend(0.6f);
    EXPECT_TRUE(s.gate->parentGateOpen);
    EXPECT_EQ(s.lien->compte("action"), 1);
}

TEST(ParentalGate, ACancelledGateRunsNothingAndBringsTheWindowBack) {
    SceneGate s(5);
    s.affiche();
    s.tape("19");
    s.scene->dispatch(s.gate->object(), "bouton_annuler");
    EXPECT_TRUE(s.cachee());
    EXPECT_TRUE(s.parent->activeSelf());
    EXPECT_FALSE(s.gate->parentGateOpen);
    EXPECT_EQ(s.lien->compte("action"), 0);
    EXPECT_TRUE(s.gate->fonctionApresOuverture.empty());
    EXPECT_EQ(s.texteDate(), "19") << "cancelling keeps the typed digits";

    // The next success finds nothing held back from the cancelled request.
    s.gate->cache();
    EXPECT_EQ(s.lien->compte("action"), 0);
    s.affiche();
    // Clears the "19" left by the cancelled request. If it still stood, the first four digits
    // would read 1919 and be refused.
    s.gate->remiseAZero();
    s.tape("1990");
    s.attend(0.6f);
    // One run, not two: the cancelled request left no action behind to run with this one.
    EXPECT_EQ(s.lien->compte("action"), 1);
}

TEST(ParentalGate, OncePassedALaterRequestGoesStraightThrough) {
    SceneGate s(6);
    s.affiche();
    s.tape("1960");
    s.attend(0.6f);
    ASSERT_TRUE(s.gate->parentGateOpen);

    s.affiche();
    // No digit is typed and no frame runs after affiche, so the second run happens inside that
    // call.
    EXPECT_EQ(s.lien->compte("action"), 2);
    EXPECT_TRUE(s.cachee()) << "the gate is not shown again";
    EXPECT_TRUE(s.parent->activeSelf()) << "the window stays";
    s.attend(1);
    EXPECT_TRUE(s.gate->parentGateOpen) << "it stays open for the run";
}

TEST(ParentalGate, OverTheShareWindowTheSheetGoesAndComesBack) {
    // Cancelling and passing must restore the same things; they differ in whether the action runs.
    for (bool annule : {true, false}) {
        SCOPED_TRACE(annule ? "cancelled" : "passed");
        SceneGate s(8, "FenetrePartager");
        SceneObject& fond = s.scene->create("FondPourLeClic", s.parent);
        SceneObject& boutons = s.scene->create("Boutons", s.parent);
        auto* partage = s.parent->addComponent<_fenetrePartager>();
        s.parent->setActive(true); // the share window opens
        ASSERT_TRUE(partage->boutonsVisibles);
        // Pins the starting place, so that the move to 5555 and the return to 0 can be told apart
        // from a background that never moved.
        ASSERT_FLOAT_EQ(fond.position().x, 0);
        s.affiche();
        EXPECT_FALSE(s.feuille->activeSelf());
        EXPECT_FALSE(s.parent->activeSelf());
        EXPECT_FLOAT_EQ(fond.position().x, 5555) << "the background takes no press meanwhile";
        if (annule) {
            s.gate->cache();
        } else {
            s.tape("1980");
            s.attend(0.6f);
        }
        EXPECT_TRUE(s.feuille->activeSelf());
        EXPECT_TRUE(s.parent->activeSelf());
        EXPECT_TRUE(boutons.activeSelf()) << "the strip is back";
        EXPECT_FLOAT_EQ(fond.position().x, 0) << "and the background takes presses again";
        EXPECT_EQ(s.lien->compte("action"), annule ? 0 : 1);
    }
}

// This window has no "FondPourLeClic" child, so hiding and restoring it must cope with a missing
// background and log no error.
TEST(ParentalGate, AShareWindowWithNothingButItsStripComesBackQuietly) {
    SceneGate s(8, "FenetrePartager");
    s.scene->create("Boutons", s.parent);
    ASSERT_NE(s.parent->addComponent<_fenetrePartager>(), nullptr);
    s.affiche();
    s.gate->cache();
    EXPECT_TRUE(s.feuille->activeSelf());
    EXPECT_TRUE(s.parent->activeSelf());
    EXPECT_FALSE(s.erreurLoggee());
}

} // namespace
} // namespace pavo
