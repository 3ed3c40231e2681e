// A small hand on the keyboard, through the program on the shipped scene: the back key
// quits unless a parent turned it off (the parents' switch past the gate, or --noquit),
// and Space takes the developer's capture only for a developer, never while a text field
// is typed in.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_program.h"

namespace pavo::test {
namespace {

namespace fs = std::filesystem;

const std::string kDessin = "wait 3\n";
const std::string kBouton = "Fenetres/FenetreApropos/Pages/Page1/BoutonToucheRetour";
const std::string kPageDesParents = "wait 3\ncall Fenetres apropos 1\nwait 1\n";
const std::string kPasseLaBarriere =
    "call ParentalGate bouton_clic_1\ncall ParentalGate bouton_clic_9\n"
    "call ParentalGate bouton_clic_8\ncall ParentalGate bouton_clic_0\nwait 1.5\n";
const std::vector<std::string> kFrancais = {"--lang", "FRENCH"};

int lignes(const Json& dump, const std::string& texte) {
    int n = 0;
    for (const Json& l : dump["log"].arr())
        n += l["text"].str() == texte;
    return n;
}

// The developer's captures in the data folder of a run in `dir`.
int captures(const TempDir& dir) {
    int n = 0;
    const fs::path data = dir.path() / "data";
    if (!fs::exists(data)) return 0;
    for (const auto& f : fs::directory_iterator(data))
        n += f.path().filename().string().rfind("save-", 0) == 0;
    return n;
}

std::string texteDuBouton(const Json& d) {
    return fieldsOf(d, kBouton + "/Texte", "TextLabel")["text"].str();
}

// The press on the switch, found where the parents' page places it.
const std::string& presseLeBouton() {
    static const std::string appui = [] {
        Json page = dumpOfRun(kPageDesParents, kFrancais);
        return page.isObject() ? presse(page, kBouton) : std::string("frames 1\n");
    }();
    return appui;
}

// Each way the program's own quit is reached (the back key on the drawing, during the
// intro, the menu's "quitter") quits by default and does nothing once turned off, by the
// command line or the script's start setting; a run that does not quit plays to its end.
TEST(SceneTouches, TheBackKeyQuitsUnlessTurnedOff) {
    struct Route {
        const char* nom;
        std::string avant, script; // `avant` goes before the first frame
    };
    const Route routes[] = {
        {"the back key", "", kDessin + "key Back\nwait 2\n"},
        {"the back key during the intro", "video wait\n", "frames 30\nkey Back\nwait 2\n"},
        {"a child mashing it", "", kDessin + "key Back\nkey Back\nframes 3\nkey Back\nwait 2\n"},
        {"the menu's quitter", "", kDessin + "call Menu_principal quitter\nwait 2\n"},
    };
    struct Reglage {
        const char* nom;
        std::vector<std::string> options;
        std::string avant;
        bool quitte;
    };
    const Reglage reglages[] = {
        {"by default", {}, "", true},
        {"--noquit", {"--noquit"}, "", false},
        {"the script's noquit", {}, "noquit\n", false},
    };
    for (const Route& r : routes)
        for (const Reglage& g : reglages) {
            SCOPED_TRACE(std::string(r.nom) + ", " + g.nom);
            std::vector<std::string> extra = kFrancais;
            extra.insert(extra.end(), g.options.begin(), g.options.end());
            TempDir dir;
            HeadlessRun h = runHeadless(dir, g.avant + r.avant + r.script, extra);
            ASSERT_EQ(h.run.status, 0) << h.run.output;
            ASSERT_TRUE(h.dump);
            const Json& d = *h.dump;
            EXPECT_EQ(int(serviceCalls(d, "Quitter.quit").size()), g.quitte ? 1 : 0);
            EXPECT_EQ(objectAt(d, "Aide/Texte")["text"].str() == "à bientot !", g.quitte)
                << "the goodbye comes only with the quit";
            EXPECT_EQ(lignes(d, "quitterLeJeu: quitting is off, the back key does nothing") > 0,
                      !g.quitte);
            EXPECT_EQ(fieldsOf(d, "Menu_principal", "_quitter")["sansQuitter"].boolean(),
                      !g.quitte);
        }
}

// The parents' switch asks the gate first; past it, it turns the back key off, says so, and
// the store keeps it for the next run, where the key does nothing until it is turned on.
TEST(SceneTouches, TheParentsSwitchTurnsTheBackKeyOffPastTheGateAndTheStoreKeepsIt) {
    TempDir dir;
    HeadlessRun page = runHeadless(dir, kPageDesParents + presseLeBouton(), kFrancais);
    ASSERT_TRUE(page.dump) << page.run.output;
    EXPECT_TRUE(fieldsOf(*page.dump, "ParentalGate", "_parentalGate")["estAfficher"].boolean());
    EXPECT_FALSE((*page.dump)["prefs"].has("toucheRetourQuitte")) << "the gate comes first";
    EXPECT_EQ(texteDuBouton(*page.dump), "ÉCHAP QUITTE : OUI");
    EXPECT_EQ(objectAt(*page.dump, kBouton + "/Image")["color"][3].num(), 1);

    HeadlessRun off =
        runHeadless(dir, kPageDesParents + presseLeBouton() + kPasseLaBarriere, kFrancais);
    ASSERT_TRUE(off.dump) << off.run.output;
    EXPECT_EQ((*off.dump)["prefs"]["toucheRetourQuitte"].num(), 0);
    EXPECT_EQ(texteDuBouton(*off.dump), "ÉCHAP QUITTE : NON");
    EXPECT_LT(objectAt(*off.dump, kBouton + "/Image")["color"][3].num(), 1) << "greyed";

    HeadlessRun ensuite = runHeadless(dir, kDessin + "key Back\nwait 2\n", kFrancais);
    ASSERT_TRUE(ensuite.dump) << ensuite.run.output;
    EXPECT_EQ(int(serviceCalls(*ensuite.dump, "Quitter.quit").size()), 0)
        << "kept from the last run";
    EXPECT_EQ(texteDuBouton(*ensuite.dump), "ÉCHAP QUITTE : NON");

    HeadlessRun on = runHeadless(
        dir, kPageDesParents + presseLeBouton() + kPasseLaBarriere + "key Back\nwait 2\n",
        kFrancais);
    ASSERT_TRUE(on.dump) << on.run.output;
    EXPECT_EQ((*on.dump)["prefs"]["toucheRetourQuitte"].num(), 1);
    EXPECT_EQ(int(serviceCalls(*on.dump, "Quitter.quit").size()), 1) << "turned on again, it quits";
}

// --noquit wins over the switch for its run: the switch shows the key off and a press past
// the gate changes nothing, neither now nor in the store.
TEST(SceneTouches, NoquitHoldsTheSwitchOff) {
    TempDir dir;
    std::vector<std::string> extra = kFrancais;
    extra.push_back("--noquit");
    HeadlessRun h = runHeadless(
        dir, kPageDesParents + presseLeBouton() + kPasseLaBarriere + "key Back\n" + "wait 2\n",
        extra);
    ASSERT_TRUE(h.dump) << h.run.output;
    EXPECT_EQ(texteDuBouton(*h.dump), "ÉCHAP QUITTE : NON");
    EXPECT_FALSE((*h.dump)["prefs"].has("toucheRetourQuitte"));
    EXPECT_EQ(int(serviceCalls(*h.dump, "Quitter.quit").size()), 0);
    EXPECT_EQ(lignes(*h.dump, "basculeToucheRetour: --noquit keeps the back key off"), 1);
}

// Space mashed on the drawing: nothing at all in a child's session, a capture each time
// for a developer (the option or the script's start setting).
TEST(SceneTouches, SpaceTakesTheCaptureOnlyForADeveloper) {
    struct Cas {
        const char* nom;
        std::vector<std::string> options;
        std::string avant;
        int prises;
    };
    const Cas cas[] = {
        {"a child's session", {}, "", 0},
        {"--developer", {"--developer"}, "", 3},
        {"the script's developer", {}, "developer\n", 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TempDir dir;
        HeadlessRun h = runHeadless(
            dir, c.avant + kDessin + "key Space\nframes 2\nkey Space\nwait 1\nkey Space\nwait 1\n",
            c.options);
        ASSERT_EQ(h.run.status, 0) << h.run.output;
        ASSERT_TRUE(h.dump);
        const Json& d = *h.dump;
        EXPECT_EQ(lignes(d, "Began screenshot: screenshotWithSpace"), c.prises);
        EXPECT_EQ(captures(dir) > 0, c.prises > 0);
        for (const char* o : {"Menu", "Aide", "Fenetres"})
            EXPECT_TRUE(objectAt(d, o)["active"].boolean()) << o;
        if (c.prises == 0) {
            EXPECT_EQ(objectAt(d, "Aide/Texte")["text"].str(), "") << "no word of a capture";
        }
    }
}

// A space typed on the machine's keyboard into a profile's name (the text, and the Space
// key in the same frame, as a window gets them) goes into the name: the typing goes on, the
// window stays, no capture is taken, even for a developer. Once the typing has ended, the
// developer's Space takes its capture again.
TEST(SceneTouches, SpaceInAProfileNameTypesASpaceAndTakesNoCapture) {
    const std::string info = "Fenetres/FenetreJoueur/InfoJoueur";
    const std::string ouvre = "wait 3\ncall Fenetres joueur\nwait 1\n";
    Json ouverte = dumpOfRun(ouvre + "wait 0.5\n");
    ASSERT_TRUE(ouverte.isObject());
    const std::string tape = ouvre + presse(ouverte, info + "/Nom/Fond") +
                             "type \"Ana\"\nframes 2\ntype \" \"; key Space\nframes 2\n" +
                             "type \"Bo\"\nframes 2\n";
    TempDir dir;
    HeadlessRun h = runHeadless(dir, tape, {"--developer"});
    ASSERT_TRUE(h.dump) << h.run.output;
    const Json& d = *h.dump;
    EXPECT_EQ(fieldsOf(d, info + "/Nom/Texte", "TextLabel")["text"].str(), "Ana Bo");
    EXPECT_TRUE(fieldsOf(d, info + "/Nom/Fond", "TextMeshInput")["inputFocused"].boolean());
    EXPECT_TRUE(objectAt(d, "Fenetres/FenetreJoueur")["activeInHierarchy"].boolean());
    EXPECT_EQ(lignes(d, "Began screenshot: screenshotWithSpace"), 0);
    EXPECT_EQ(captures(dir), 0);

    TempDir apres;
    HeadlessRun fini = runHeadless(
        apres, tape + "press -4.5 -4.2\nrelease\nwait 0.3\nkey Space\nframes 1\n", {"--developer"});
    ASSERT_TRUE(fini.dump) << fini.run.output;
    EXPECT_FALSE(
        fieldsOf(*fini.dump, info + "/Nom/Fond", "TextMeshInput")["inputFocused"].boolean());
    EXPECT_EQ(lignes(*fini.dump, "Began screenshot: screenshotWithSpace"), 1);
}

} // namespace
} // namespace pavo::test
