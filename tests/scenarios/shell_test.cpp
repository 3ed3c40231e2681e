// The shell through the program itself: start-up, the main button and its menu, the back
// key, help messages and the language, with the real scene and resources.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "support/run_program.h"

namespace pavo::test {
namespace {

const double kHatX = -7.9, kHatY = -4.2; // the main button, as the scene places it

// Coordinates are scene units, the same ones the dump gives as `position`, so an object's dumped
// place can be pressed directly. The press and the release take one frame each, which the back key
// test counts on when it works out its frame number.
std::string pressAt(double x, double y) {
    return "press " + std::to_string(x) + " " + std::to_string(y) + "\nrelease\n";
}

// One data folder stands for one installation: runs of the same object see each other's saved
// preferences and add to the same launch count, while a second object starts again from nothing. A
// plain fourth run opens the rating page, so tests of the drawing screen stay at three runs per
// object.
struct Launch {
    TempDir dir;
    /// Runs the program on the same data folder as the earlier launches of this object.
    Json run(const std::string& script, std::vector<std::string> extra = {}) {
        // A function that returns a value can't use ASSERT, so a bad exit status is recorded here
        // and the test carries on, with a default Json if there was no dump.
        HeadlessRun h = runHeadless(dir, script, extra);
        EXPECT_EQ(h.run.status, 0) << h.run.output;
        return h.dump ? *h.dump : Json();
    }
};

// Matches the bare name at any depth and gives the first hit, or null if there is none. The
// pointer leads into `dump`, so it must not outlive it.
const Json* named(const Json& dump, const std::string& name) {
    for (const Json& o : dump["objects"].arr())
        if (o["name"].str() == name) return &o;
    return nullptr;
}

int callsTo(const Json& dump, const std::string& service) {
    int n = 0;
    for (const Json& c : dump["services"].arr())
        n += c["service"].str() == service;
    return n;
}

TEST(SceneStart, FirstLaunchesCountAndShowTheDrawingScreen) {
    // `glance` has its own folder so that its short run doesn't count as a launch of `l`, whose
    // first run must read 1.
    Launch l, glance;
    Json early = glance.run("frames 12\n"); // 0.2 s after the intro: the hat is popping in
    double s = objectAt(early, "Chapeau/Bouton_principal")["localScale"][0].num();
    EXPECT_GT(s, 0);
    EXPECT_LT(s, 1);
    double y = objectAt(early, "Feuille")["position"][1].num();
    EXPECT_LT(y, 0) << "the sheet rises from y -1";
    EXPECT_GT(y, -1);
    EXPECT_EQ(callsTo(early, "VideoPlayer.play"), 1);

    Json first = l.run("wait 3\n");
    EXPECT_EQ(first["prefs"]["nombreDePartie"].num(), 1);
    EXPECT_EQ(named(first, "Intro"), nullptr) << "the intro object is gone";
    EXPECT_EQ(objectAt(first, "Feuille")["position"][1].num(), 0);
    EXPECT_EQ(objectAt(first, "Chapeau/Bouton_principal")["localScale"][0].num(), 1);
    const Json& button = fieldsOf(first, "Chapeau/Bouton_principal", "_boutonPrincipal");
    EXPECT_TRUE(button["autorise_clic"].boolean());
    EXPECT_FALSE(button["menu_principal_ouvert"].boolean());
    // "Menu/Menu_forme/" is 16 characters long, so the search for a slash starts at the '+'.
    // Finding none keeps the direct children and leaves out the objects nested inside each shape.
    int shapes = 0;
    for (const Json& o : first["objects"].arr())
        shapes += o["path"].str().rfind("Menu/Menu_forme/+", 0) == 0 &&
                  o["path"].str().find('/', 16) == std::string::npos;
    EXPECT_EQ(shapes, 20);

    // Stops at 3 because the fourth launch on one folder opens the rating page.
    for (int launch = 2; launch <= 3; ++launch) {
        Json d = l.run("wait 3\n");
        EXPECT_EQ(d["prefs"]["nombreDePartie"].num(), launch);
        EXPECT_TRUE(
            fieldsOf(d, "Chapeau/Bouton_principal", "_boutonPrincipal")["autorise_clic"].boolean())
            << "no popup on launch " << launch;
    }
}

TEST(SceneStart, SkipModeStartsOneSecondInAndThreeTapsAtOnce) {
    Launch skip;
    // 0.95 s is 57 frames, just short of the one-second start. The launch isn't counted yet, so
    // the same folder can serve for the next run.
    Json before = skip.run("wait 0.95\n", {"--skip-intro"});
    EXPECT_NE(named(before, "Intro"), nullptr);
    EXPECT_FALSE(before["prefs"].has("nombreDePartie"));
    Json after = skip.run("wait 1.1\n", {"--skip-intro"});
    EXPECT_EQ(named(after, "Intro"), nullptr);
    EXPECT_EQ(callsTo(after, "VideoPlayer.play"), 0);

    Launch taps;
    Json two = taps.run(pressAt(0, 0) + pressAt(0, 0), {"--skip-intro"});
    EXPECT_NE(named(two, "Intro"), nullptr) << "two taps only count";
    Launch three;
    // Three taps and the extra frame make 7 frames, far from the 60 of the timed start, so it must
    // be the taps that end the intro.
    Json d =
        three.run(pressAt(0, 0) + pressAt(0, 0) + pressAt(0, 0) + "frames 1\n", {"--skip-intro"});
    EXPECT_EQ(named(d, "Intro"), nullptr);
    EXPECT_EQ(d["prefs"]["nombreDePartie"].num(), 1);
}

TEST(SceneShell, TheHatOpensTheMenuAndClosesIt) {
    Launch l;
    Json open = l.run("wait 3\n" + pressAt(kHatX, kHatY) + "wait 1\n");
    EXPECT_NEAR(objectAt(open, "Chapeau/Bouton_principal")["rotation"].num(), 180, 0.5);
    EXPECT_NEAR(objectAt(open, "Menu/Menu_forme")["localPosition"][0].num(), -3, 1e-3);
    // Listed from the hat upwards, 1.7 units apart: "nouveau" at -4.2 + 1.7 = -2.5, up to "langue"
    // at -4.2 + 8.5 = 4.3. The order matters, since the height expected below comes from the
    // index.
    const char* buttons[] = {"nouveau", "enregistrer", "aide", "apropos", "langue"};
    for (int k = 0; k < 5; ++k) {
        const Json& b = objectAt(open, std::string("Menu_principal/") + buttons[k]);
        EXPECT_TRUE(b["active"].boolean()) << buttons[k];
        EXPECT_NEAR(b["position"][1].num(), kHatY + 1.7 * (k + 1), 1e-3) << buttons[k];
    }
    EXPECT_EQ(objectAt(open, "Menu_principal/nouveau/Texte")["text"].str(), "NEW");
    // Each run is a new process with its menu closed, so the script has to open it again before
    // the second press can close it.
    Json closed =
        l.run("wait 3\n" + pressAt(kHatX, kHatY) + "wait 1\n" + pressAt(kHatX, kHatY) + "wait 1\n");
    EXPECT_NEAR(objectAt(closed, "Chapeau/Bouton_principal")["rotation"].num(), 0, 0.5);
    EXPECT_NEAR(objectAt(closed, "Menu/Menu_forme")["localPosition"][0].num(), 0, 1e-3);
    EXPECT_FALSE(objectAt(closed, "Menu_principal/nouveau")["active"].boolean());
    Json key = l.run("wait 3\nkey Menu\nwait 1\n");
    EXPECT_NEAR(objectAt(key, "Chapeau/Bouton_principal")["rotation"].num(), 180, 0.5)
        << "the Menu key clicks the hat";
}

TEST(SceneShell, SavingAnEmptySheetSaysSoAndTheLanguageButtonSwitches) {
    Launch l;
    std::string menu = "wait 3\n" + pressAt(kHatX, kHatY) + "wait 1\n";
    // Second button up, "enregistrer", at y -0.8; the language press below uses the fifth, at 4.3.
    Json save = l.run(menu + pressAt(kHatX, kHatY + 1.7 * 2) + "wait 1\n", {"--lang", "ENGLISH"});
    EXPECT_FALSE(objectAt(save, "Aide/Texte")["text"].str().empty());
    EXPECT_NEAR(objectAt(save, "Chapeau/Bouton_principal")["rotation"].num(), 0, 0.5)
        << "the menu closes";
    Json french = l.run(menu + pressAt(kHatX, kHatY + 1.7 * 5) + "wait 1\n");
    EXPECT_EQ(french["prefs"]["language"].str(), "FRENCH");
    EXPECT_EQ(french["prefs"]["lang"].str(), "FR");
    EXPECT_EQ(objectAt(french, "Menu_principal/nouveau/Texte")["text"].str(), "NOUVEAU")
        << "the menu is labelled again at once";
    // No --lang here, so French can come only from what the previous run saved in the folder.
    Json again = l.run("wait 3\n");
    EXPECT_EQ(again["prefs"]["language"].str(), "FRENCH") << "the choice is kept";
}

TEST(SceneShell, TheBackKeySaysGoodbyeAndQuitsHalfASecondLater) {
    Launch l;
    Json d = l.run("wait 3\n" + pressAt(kHatX, kHatY) + "wait 0.5\nkey Back\nwait 2\n");
    EXPECT_EQ(objectAt(d, "Aide/Texte")["text"].str(), "à bientot !");
    EXPECT_EQ(callsTo(d, "Quitter.quit"), 1);
    // The run ends with the quit, 0.5 s (30 frames) after the key.
    double keyFrame = 3 * 60 + 2 + 30;
    // The key falls at frame 180 + 2 + 30 = 212, so the end is expected near 243. Without the
    // quit, the script's last two seconds would carry the run past 330.
    EXPECT_NEAR(d["frame"].num(), keyFrame + 31, 2);
}

} // namespace
} // namespace pavo::test

namespace pavo::test {
namespace {

int paletteShapes(const Json& d) {
    int n = 0;
    for (const Json& o : d["objects"].arr())
        n += o["path"].str().rfind("Menu/Menu_forme/+", 0) == 0 &&
             o["path"].str().find('/', 16) == std::string::npos;
    return n;
}

// Every fourth launch opens the about window on its rating page instead of the drawing.
TEST(SceneStart, EveryFourthLaunchOpensTheRatingPage) {
    Launch l;
    // Reads a dump that the script wrote partway through a run; text that doesn't parse gives a
    // default Json.
    auto read = [&](const char* name) {
        std::ifstream in(l.dir.path() / name);
        std::stringstream s;
        s << in.rdbuf();
        return Json::parse(s.str()).value_or(Json());
    };
    // Carried over from one round to the next: three short runs and the fourth, then runs 5 to 7
    // and the eighth. Two frames are enough for a run without --skip-intro to be counted.
    int launches = 0;
    for (int fourth : {4, 8}) {
        for (; launches < fourth - 1; ++launches)
            l.run("frames 2\n");
        std::string mid = (l.dir.path() / "mid.json").string();
        std::string open = (l.dir.path() / "open.json").string();
        // One run seen at three moments: at 0.9 s, at 1.5 s, and in the final dump after the click
        // on the hat. The second round overwrites both intermediate files, so they are read before
        // it starts.
        Json closed = l.run("wait 0.9\ndump " + mid + "\nwait 0.6\ndump " + open + "\n" +
                            pressAt(kHatX, kHatY) + "wait 3\n");
        ++launches;
        Json before = read("mid.json"), shown = read("open.json");
        EXPECT_LE(objectAt(before, "Fenetres/FenetreApropos")["localPosition"][1].num(), -20)
            << "parked below the screen before one second, launch " << fourth;
        EXPECT_EQ(shown["prefs"]["nombreDePartie"].num(), fourth);
        const Json& window = objectAt(shown, "Fenetres/FenetreApropos");
        EXPECT_NEAR(window["localPosition"][0].num(), 0, 1e-3);
        EXPECT_NEAR(window["localPosition"][1].num(), 0, 1e-3);
        EXPECT_NEAR(objectAt(shown, "Fenetres/FenetreApropos/Pages")["localPosition"][0].num(),
                    -140, 1e-3);
        EXPECT_FALSE(
            objectAt(shown, "Fenetres/FenetreApropos/Boutons")["activeInHierarchy"].boolean());
        EXPECT_TRUE(fieldsOf(shown, "Chapeau/Bouton_principal", "_boutonPrincipal")["autorise_clic"]
                        .boolean());
        EXPECT_EQ(paletteShapes(shown), 0) << "the palette waits for the first click";
        // The first click on the hat closes the window and fills the palette.
        EXPECT_LE(objectAt(closed, "Fenetres/FenetreApropos")["localPosition"][1].num(), -20);
        EXPECT_EQ(paletteShapes(closed), 20);
    }
}

} // namespace
} // namespace pavo::test

namespace pavo::test {
namespace {

// The rating page's link asks an adult first: the birth year on shuffled digits.
TEST(SceneGate, TheRateLinkOpensTheStorePageOnlyPastTheGate) {
    // Needs a `Launch` that hasn't run yet, or the last run wouldn't be the fourth. By 1.5 s the
    // window has arrived and its link can be pressed.
    auto fourthLaunch = [](Launch& l, const std::string& script) {
        for (int i = 0; i < 3; ++i)
            l.run("frames 2\n");
        return l.run("wait 1.5\n" + script);
    };
    // Three separate installations follow the same path, each going one step further: the first
    // finds the link, the second reads the digits, the third types the year.
    Launch probe;
    Json page = fourthLaunch(probe, "");
    const Json& link = objectAt(page, "Fenetres/FenetreApropos/Pages/Page4/BoutonNoter");
    ASSERT_TRUE(link.isObject());
    std::string pressLink = pressAt(link["position"][0].num(), link["position"][1].num());

    Launch shown;
    Json gate = fourthLaunch(shown, pressLink + "wait 0.5\n");
    EXPECT_EQ(callsTo(gate, "UrlOpener.open"), 0) << "nothing opens before the gate is passed";
    // Keyed by the label shown, so two buttons with the same digit would collapse into one entry
    // and the count of ten below would fail.
    std::map<std::string, std::pair<double, double>> digits;
    for (const Json& o : gate["objects"].arr()) {
        const std::string& p = o["path"].str();
        // The prefix has 21 characters and "/Texte" 6. Requiring more than 26 stops the two from
        // sharing a slash, so a "Texte" directly under "Boutons", 26 characters long, is not taken
        // for a button's label.
        if (p.rfind("ParentalGate/Boutons/", 0) == 0 && p.size() > 26 &&
            p.compare(p.size() - 6, 6, "/Texte") == 0)
            digits[o["text"].str()] = {o["position"][0].num(), o["position"][1].num()};
    }
    ASSERT_EQ(digits.size(), 10u) << "ten digit buttons, each digit once";

    std::string year;
    // These places were read in another run, so the test relies on the digits being shuffled the
    // same way whenever the script up to the gate is the same.
    for (char c : std::string("1985")) {
        auto [x, y] = digits[std::string(1, c)];
        year += pressAt(x, y) + "frames 2\n";
    }
    Launch passed;
    Json d = fourthLaunch(passed, pressLink + "wait 0.5\n" + year + "wait 1\n");
    // Counted by hand rather than with `callsTo`, because each call's address and result are
    // checked along the way.
    int opened = 0;
    for (const Json& c : d["services"].arr())
        if (c["service"].str() == "UrlOpener.open") {
            ++opened;
            EXPECT_EQ(c["args"][0].str().rfind("https://", 0), 0u) << c["args"][0].str();
            EXPECT_EQ(c["args"][1].str(), "opened");
        }
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace pavo::test
