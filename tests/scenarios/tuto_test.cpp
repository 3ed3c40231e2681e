// The tutorial through the program itself, on the shipped scene: the five gestures done one
// after the other as a child does them, the waits between the screens counted in frames,
// gestures done before their screen, the skip and start buttons, the menu and the new
// picture hiding it, the help entry restarting it, and the hands acting on the screens.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace pavo::test {
namespace {

const double kHatX = -7.9, kHatY = -4.2;       // the main button, as the scene places it
const double kBoutonNouveauY = kHatY + 1.7;    // the menu's new picture
const double kBoutonAideY = kHatY + 1.7 * 3;   // the menu's help
const double kOuiX = 0, kOuiY = -1.3;          // the yes of a one-button dialog
const double kPasserX = 7.99, kPasserY = 4.1;  // the skip button at 1280 x 720
const double kCommencerX = 3, kCommencerY = 0; // the start button
const int kAttente = 70;                       // frames between two screens

const Json& tuto(const Json& d) {
    return fieldsOf(d, "Tuto", "_tutoManager");
}
int step(const Json& d) {
    return int(tuto(d)["step"].num());
}
int temps(const Json& d) {
    return int(tuto(d)["time"].num());
}
long frame(const Json& d) {
    return long(d["frame"].num());
}
bool actif(const Json& d, const std::string& path) {
    return objectAt(d, path)["active"].boolean();
}
std::string message(const Json& d) {
    return objectAt(d, "Aide/Texte")["text"].str();
}
// The help message is hidden by making its text transparent at once.
bool messageVisible(const Json& d) {
    for (const Json& c : objectAt(d, "Aide/Texte")["components"].arr())
        if (c["type"].str() == "TextLabel") {
            std::istringstream couleur(c["fields"]["color"].str());
            float r = 0, g = 0, b = 0, a = 0;
            couleur >> r >> g >> b >> a;
            return a > 0.05f;
        }
    return false;
}
// The screen that shows, or "" when none.
std::string ecranVisible(const Json& d) {
    std::string vu;
    for (int n = 0; n < 5; ++n)
        if (actif(d, "Tuto/Tuto_" + std::to_string(n))) vu += "Tuto_" + std::to_string(n);
    return vu;
}
// The frame the current step's count stood at 0: the count is the frames since then.
long zeroDuCompte(const Json& d) {
    return frame(d) - temps(d);
}

struct Prise {
    double x = 0, y = 0;
};
// A shape of the palette's column in view above the hat that is not a circle.
Prise formeDeLaPalette(const Json& d) {
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind("Menu/Menu_forme/+", 0) != 0 || p.find('/', 16) != std::string::npos) continue;
        if (p.rfind("Menu/Menu_forme/+Rond", 0) == 0) continue;
        const double y = o["position"][1].num();
        if (y > kHatY + 1.5 && y < 3) return {o["position"][0].num(), y};
    }
    ADD_FAILURE() << "no shape to take in the palette";
    return {};
}
// The world position of the only shape on the sheet, or of the first whose name does not
// begin with `sauf` ("+Rond").
Prise formeDeLaFeuille(const Json& d, const std::string& sauf = "") {
    const std::string sheet = "Feuille/Formes/";
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (!sauf.empty() && p.rfind(sheet + sauf, 0) == 0) continue;
        if (p.rfind(sheet, 0) == 0 && p.find('/', 15) == std::string::npos)
            return {o["position"][0].num(), o["position"][1].num()};
    }
    ADD_FAILURE() << "no shape on the sheet";
    return {};
}

// One program run with dumps taken along the script (`dump NAME` becomes a file).
class Partie {
public:
    Json run(const std::string& script) {
        std::string s;
        std::istringstream in(script);
        for (std::string l; std::getline(in, l);)
            s += (l.rfind("dump ", 0) == 0 ? "dump " + chemin(l.substr(5)) : l) + "\n";
        HeadlessRun h = runHeadless(dir_, s, {"--seed", "5", "--lang", "ENGLISH"});
        EXPECT_EQ(h.run.status, 0) << h.run.output;
        return h.dump ? *h.dump : Json();
    }
    Json at(const std::string& nom) const { return dumpAt(chemin(nom)); }

private:
    std::string chemin(const std::string& nom) const { return (dir_.path() / nom).string(); }
    TempDir dir_;
};

// The intro is over, the palette full; the tutorial starts from the beginning.
const std::string kDebut = "wait 3.5\ncall Tuto recommenceDuDebut\n";

// The shape taken from the palette for the walk, found where the palette shows it.
Prise premiereForme() {
    return formeDeLaPalette(dumpOfRun(kDebut + "frames 40\n", {"--seed", "5"}));
}

TEST(SceneTuto, TheFiveGesturesOneAfterTheOtherWithTheirScreensAndMessagesInOrder) {
    const Prise f = premiereForme();
    const double x1 = 0, y1 = 2.5, x2 = 3, y2 = -2; // where the shape goes, then goes again
    Partie p;
    std::string s = kDebut + "frames 40\ndump prendre\nwait 1\ndump passer\n";
    s += glisse(f.x, f.y, x1, y1) + "dump pris\nframes 80\ndump tape\n";
    s += tap(x1, y1) + "dump tourne\nframes 80\ndump cote\n";
    s += glisse(x1, y1, x2, y2) + "dump depose\nframes 80\ndump couleur\n";
    s += "press " + num(x2) + " " + num(y2) + "\nwait 0.6\ndump tenu\nrelease\nframes 80\n";
    s += "dump tablette\norient 3\ndump orient\nframes 80\ndump fin\nframes 190\ndump presque\n";
    s += "frames 30\ndump menu\n";
    p.run(s);

    struct Ecran {
        const char* dump;
        int step;
        const char* ecran;
        const char* texte; // the start of the message shown
    };
    const Ecran ecrans[] = {
        {"prendre", 1, "Tuto_0", "Take a shape"},     {"tape", 3, "Tuto_1", "Tap the shape"},
        {"cote", 5, "Tuto_2", "Drop a shape"},        {"couleur", 7, "Tuto_3", "Hold a shape"},
        {"tablette", 9, "Tuto_4", "Turn the tablet"},
    };
    for (const Ecran& e : ecrans) {
        SCOPED_TRACE(e.dump);
        Json d = p.at(e.dump);
        EXPECT_EQ(step(d), e.step);
        EXPECT_EQ(ecranVisible(d), e.ecran);
        EXPECT_EQ(message(d).rfind(e.texte, 0), 0u) << message(d);
        EXPECT_TRUE(messageVisible(d));
    }
    // Each gesture hides its screen and the message, and leads to the wait after it.
    const std::pair<const char*, int> gestes[] = {
        {"pris", 2}, {"tourne", 4}, {"depose", 6}, {"tenu", 8}, {"orient", 10}};
    for (const auto& [nom, apres] : gestes) {
        SCOPED_TRACE(nom);
        Json d = p.at(nom);
        EXPECT_EQ(step(d), apres);
        EXPECT_EQ(ecranVisible(d), "");
        if (apres != 10) {
            EXPECT_FALSE(messageVisible(d));
        }
    }
    EXPECT_TRUE(messageVisible(p.at("orient"))) << "the tablet's message stays";
    EXPECT_EQ(message(p.at("orient")).rfind("Turn the tablet", 0), 0u);
    // Each wait lasts 70 frames of the tutorial's count, without a gesture.
    const std::pair<const char*, const char*> attentes[] = {{"pris", "tape"},
                                                            {"tourne", "cote"},
                                                            {"depose", "couleur"},
                                                            {"tenu", "tablette"},
                                                            {"orient", "fin"}};
    for (const auto& [avant, apres] : attentes) {
        SCOPED_TRACE(avant);
        EXPECT_EQ(zeroDuCompte(p.at(apres)) - zeroDuCompte(p.at(avant)), kAttente);
    }
    // The skip button comes 1 s after the first screen.
    EXPECT_FALSE(actif(p.at("prendre"), "Tuto/BoutonPasser"));
    EXPECT_TRUE(actif(p.at("passer"), "Tuto/BoutonPasser"));
    // The closing messages: "well done", then 210 frames later the menu's hint.
    Json fin = p.at("fin"), presque = p.at("presque"), menu = p.at("menu");
    EXPECT_EQ(step(fin), 11);
    EXPECT_EQ(message(fin).rfind("Well done!", 0), 0u) << message(fin);
    EXPECT_FALSE(actif(fin, "Tuto/BoutonPasser"));
    EXPECT_EQ(step(presque), 11);
    EXPECT_EQ(message(presque).rfind("Well done!", 0), 0u);
    EXPECT_EQ(step(menu), 12);
    EXPECT_EQ(message(menu), "Tap the hat to open the menu.");
    EXPECT_EQ(zeroDuCompte(menu), zeroDuCompte(fin)) << "step 11 counts on into step 12";
    EXPECT_LT(temps(presque), 3 * kAttente);
    EXPECT_GE(temps(menu), 3 * kAttente);
    // The counters saw one turn, the two releases on the sheet and the colour change.
    EXPECT_EQ(tuto(menu)["formeTourne"].num(), 1);
    EXPECT_EQ(tuto(menu)["couleurChange"].num(), 1);
}

TEST(SceneTuto, GesturesDoneBeforeTheirScreenGoStraightOn) {
    const Prise f = premiereForme();
    Partie p;
    // Taken within the first 35 frames, turned in the wait after, its colour changed in
    // the wait after the release, the device turned in the last wait.
    std::string s = kDebut + glisse(f.x, f.y, 0, 2.5) + "dump pris\n" + tap(0, 2.5) +
                    "dump tourne\nframes 80\n" + glisse(0, 2.5, 3, -2) + "dump depose\n" +
                    "press 3 -2\nwait 0.6\ndump tenu\nrelease\norient 3\ndump orient\n";
    p.run(s);
    const std::pair<const char*, int> cas[] = {
        {"pris", 2}, {"tourne", 4}, {"depose", 6}, {"tenu", 8}, {"orient", 10}};
    for (const auto& [nom, attendu] : cas) {
        SCOPED_TRACE(nom);
        Json d = p.at(nom);
        EXPECT_EQ(step(d), attendu);
        EXPECT_EQ(ecranVisible(d), "");
        EXPECT_FALSE(messageVisible(d));
    }
    EXPECT_EQ(message(p.at("pris")).find("Take a shape"), std::string::npos)
        << "the take screen was never shown";
}

TEST(SceneTuto, TheSkipButtonEndsTheTutorial) {
    Partie p;
    p.run(kDebut + "frames 40\nwait 1\ndump avant\n" + tap(kPasserX, kPasserY) +
          "wait 0.5\ndump apres\nwait 3\ndump plus_tard\n");
    Json avant = p.at("avant");
    EXPECT_EQ(step(avant), 1);
    EXPECT_TRUE(actif(avant, "Tuto/BoutonPasser"));
    for (const char* nom : {"apres", "plus_tard"}) {
        SCOPED_TRACE(nom);
        Json d = p.at(nom);
        EXPECT_EQ(step(d), 99);
        EXPECT_FALSE(tuto(d)["actif"].boolean());
        EXPECT_EQ(ecranVisible(d), "");
        EXPECT_FALSE(actif(d, "Tuto/BoutonPasser"));
        EXPECT_FALSE(messageVisible(d));
    }
}

bool aUnBouton(const Json& d, const std::string& path) {
    for (const Json& c : objectAt(d, path)["components"].arr())
        if (c["type"].str() == "_bouton") return true;
    return false;
}

TEST(SceneTuto, TheStartButtonFliesAwayAfterFifteenSecondsAndComesBackWithEachShow) {
    Partie p;
    // Menu opened and closed while it lives: it pops back in.
    p.run("wait 3.5\ndump montre\n" + tap(kHatX, kHatY) + "wait 1\ndump menu\n" +
          tap(kHatX, kHatY) + "wait 1.5\ndump retour\nwait 9.5\ndump vole\nwait 2\ndump parti\n" +
          tap(kHatX, kHatY) + "wait 1\n" + tap(kHatX, kHatY) + "wait 1.5\ndump plus\n");
    const char* b = "Tuto/BoutonCommencer";
    Json montre = p.at("montre"), menu = p.at("menu"), retour = p.at("retour");
    EXPECT_TRUE(actif(montre, b));
    EXPECT_TRUE(aUnBouton(montre, b));
    EXPECT_EQ(objectAt(montre, b + std::string("/Texte"))["text"].str(), "START");
    EXPECT_FALSE(actif(menu, b)) << "the menu hides it";
    EXPECT_TRUE(actif(retour, b));
    EXPECT_NEAR(objectAt(retour, b)["localScale"][0].num(), 1.3, 1e-3) << "it popped back";
    Json vole = p.at("vole"), parti = p.at("parti"), plus = p.at("plus");
    EXPECT_TRUE(actif(vole, b)) << "on its way";
    EXPECT_FALSE(aUnBouton(vole, b)) << "a flying button takes no press";
    EXPECT_FALSE(actif(vole, b + std::string("/Texte")));
    EXPECT_FALSE(actif(parti, b));
    EXPECT_NEAR(objectAt(parti, b)["position"][0].num(), -10, 1e-3);
    EXPECT_FALSE(actif(plus, b)) << "gone for good";
}

TEST(SceneTuto, TheStartButtonStartsTheTutorialAndItsCountdownLaterHarmsNothing) {
    Partie p;
    p.run("wait 3.5\n" + tap(kCommencerX, kCommencerY) + "wait 0.5\ndump presse\n" +
          "wait 14\ndump compte_fini\n");
    const char* b = "Tuto/BoutonCommencer";
    Json presse = p.at("presse"), fini = p.at("compte_fini");
    EXPECT_FALSE(actif(presse, b));
    EXPECT_EQ(step(presse), 0);
    EXPECT_TRUE(tuto(presse)["actif"].boolean());
    // The countdown ran on the hidden button: no press target, still hidden, and the
    // tutorial went on to its first screen undisturbed.
    EXPECT_FALSE(actif(fini, b));
    EXPECT_FALSE(aUnBouton(fini, b));
    EXPECT_FALSE(tuto(fini)["boutonCommencerActif"].boolean());
    EXPECT_EQ(step(fini), 1);
    EXPECT_EQ(ecranVisible(fini), "Tuto_0");
}

TEST(SceneTuto, TheMenuHidesItAndClosingItResumesAtTheSameStep) {
    const Prise f = premiereForme();
    Partie p;
    std::string s = kDebut + "frames 40\n" + tap(kHatX, kHatY) + "wait 1\ndump menu1\nwait 2\n" +
                    "dump menu1_tard\n" + tap(kHatX, kHatY) + "wait 1\ndump ferme1\n";
    s += glisse(f.x, f.y, 0, 2.5) + "frames 10\n" + tap(kHatX, kHatY) +
         "dump menu2\nwait 3\ndump menu2_tard\n" + tap(kHatX, kHatY) + "frames 5\ndump ferme2\n";
    p.run(s);
    Json menu1 = p.at("menu1"), tard1 = p.at("menu1_tard"), ferme1 = p.at("ferme1");
    EXPECT_EQ(ecranVisible(menu1), "");
    EXPECT_FALSE(messageVisible(menu1));
    EXPECT_FALSE(tuto(menu1)["actif"].boolean());
    EXPECT_FALSE(actif(menu1, "Tuto/BoutonPasser"));
    EXPECT_EQ(step(tard1), 1);
    EXPECT_EQ(step(ferme1), 1);
    EXPECT_EQ(ecranVisible(ferme1), "Tuto_0");
    EXPECT_TRUE(messageVisible(ferme1));
    EXPECT_EQ(message(ferme1).rfind("Take a shape", 0), 0u);
    // In a wait the count stops while the menu is open and goes on from where it stood.
    Json menu2 = p.at("menu2"), tard2 = p.at("menu2_tard"), ferme2 = p.at("ferme2");
    EXPECT_EQ(step(menu2), 2);
    EXPECT_EQ(step(tard2), 2);
    EXPECT_EQ(temps(tard2), temps(menu2));
    EXPECT_EQ(step(ferme2), 2);
    EXPECT_TRUE(actif(ferme2, "Tuto/BoutonPasser")) << "the skip button comes back";
    EXPECT_EQ(temps(ferme2), temps(menu2) + 6) << "the release that closes the menu counts";
}

TEST(SceneTuto, ANewPictureEndsItAndTheHelpEntryStartsItAgain) {
    Partie p;
    p.run(kDebut + "frames 40\n" + tap(kHatX, kHatY) + "wait 1\n" + tap(kHatX, kBoutonNouveauY) +
          "wait 1\n" + tap(kOuiX, kOuiY) + "wait 1.5\ndump nouveau\nwait 2\ndump nouveau_tard\n" +
          tap(kHatX, kHatY) + "wait 1\n" + tap(kHatX, kBoutonAideY) +
          "wait 0.3\ndump aide\nwait 1\ndump aide_tard\n");
    for (const char* nom : {"nouveau", "nouveau_tard"}) {
        SCOPED_TRACE(nom);
        Json d = p.at(nom);
        EXPECT_EQ(step(d), 99);
        EXPECT_EQ(ecranVisible(d), "");
    }
    Json aide = p.at("aide"), tard = p.at("aide_tard");
    EXPECT_EQ(step(aide), 0);
    EXPECT_TRUE(tuto(aide)["actif"].boolean());
    EXPECT_FALSE(actif(tard, "Menu_principal/nouveau")) << "the menu closed";
    EXPECT_EQ(step(tard), 1);
    EXPECT_EQ(ecranVisible(tard), "Tuto_0");
}

// The hands act on the screens as they are shown: the hand of the take screen starts over
// the palette, glides onto the sheet and starts over; the tap hint sits on the shape the
// child placed, where its finger lifts, taps and rests.
TEST(SceneTuto, TheHandsActTheGesturesOut) {
    const Prise f = premiereForme();
    Partie p;
    // Step 1 shows 35 frames after the restart: its hand rests 0.5 s, glides 1.3 s, and
    // rests again at its start.
    std::string s = kDebut + "frames 36\ndump main_debut\nframes 100\ndump main_fin\n" +
                    "frames 20\ndump main_boucle\n";
    // The tap screen shows 70 frames after the shape left the palette, in the middle of
    // the drag: one dump a frame around then.
    s += glisse(f.x, f.y, -1, 2.5) + "frames 40\n";
    const int kSerie = 30;
    for (int i = 0; i < kSerie; ++i)
        s += "dump t" + std::to_string(i) + "\nframes 1\n";
    s += "frames 20\ndump repos\n";
    p.run(s);

    Json debut = p.at("main_debut"), fin = p.at("main_fin"), boucle = p.at("main_boucle");
    ASSERT_EQ(step(debut), 1);
    const Json& d0 = objectAt(debut, "Tuto/Tuto_0/Main")["position"];
    EXPECT_NEAR(d0[0].num(), -8.14, 0.05) << "over the palette's column";
    const double zPalette = -5; // the palette's shapes, as the dumps show them
    EXPECT_LT(objectAt(debut, "Tuto/Tuto_0/Main/Image")["position"][2].num(), zPalette)
        << "the hand is drawn in front of the shape it takes";
    const Json& l1 = objectAt(fin, "Tuto/Tuto_0/Main")["localPosition"];
    EXPECT_NEAR(l1[0].num(), 1.03, 0.02);
    EXPECT_NEAR(l1[1].num(), 0.12, 0.02);
    EXPECT_NEAR(objectAt(fin, "Tuto/Tuto_0/Main")["rotation"].num(), 347 - 360, 1) << "tilted";
    const Json& l2 = objectAt(boucle, "Tuto/Tuto_0/Main")["position"];
    EXPECT_NEAR(l2[0].num(), d0[0].num(), 1e-3) << "the glide starts over";
    EXPECT_NEAR(l2[1].num(), d0[1].num(), 1e-3);

    // 10 frames after the tap screen showed, the finger is lifted.
    std::optional<Json> leve;
    for (int i = 0; i < kSerie && !leve; ++i)
        if (Json d = p.at("t" + std::to_string(i)); step(d) == 3 && temps(d) == 10) leve = d;
    ASSERT_TRUE(leve) << "the tap screen did not show when expected";
    const Prise posee = formeDeLaFeuille(*leve);
    const Json& hint = objectAt(*leve, "Tuto/Tuto_1")["position"];
    EXPECT_NEAR(hint[0].num(), posee.x, 1e-3) << "the hint is on the shape placed";
    EXPECT_NEAR(hint[1].num(), posee.y, 1e-3);
    EXPECT_FALSE(actif(*leve, "Tuto/Tuto_1/Forme")) << "the child's shape is tapped, not its own";
    const Json& haut = objectAt(*leve, "Tuto/Tuto_1/Main")["localPosition"];
    EXPECT_NEAR(haut[0].num(), -0.1, 0.01);
    EXPECT_NEAR(haut[1].num(), 0.5, 0.01);
    // Back down on the shape for its rest between two taps.
    Json repos = p.at("repos");
    ASSERT_EQ(step(repos), 3);
    ASSERT_GT(temps(repos), 25);
    ASSERT_LT(temps(repos), 95);
    const Json& bas = objectAt(repos, "Tuto/Tuto_1/Main")["position"];
    EXPECT_NEAR(bas[0].num(), posee.x, 1e-3);
    EXPECT_NEAR(bas[1].num(), posee.y, 1e-3);
}

// The tap screen shows a hand tapping a shape whose turn shows: one of the child's when the
// sheet holds one, else the screen's own example. Circles look the same turned, and a sheet
// of circles only once sent the hint out of sight with its hand.
TEST(SceneTuto, TheTapScreenTapsAShapeWhoseTurnShowsOrItsOwnExample) {
    const double kRondX = -8.14, kRondY = -2.38;   // the palette's circle with seed 5
    const double kAutreX = -8.14, kAutreY = -0.12; // a shape further up, a half-circle then
    struct Cas {
        const char* nom;
        std::string prises; // the restart and the shapes taken before the tap screen shows
        bool exemple;       // the screen taps its own example
        double x, y;        // where the hint is then, with no shape to tap
    };
    // The palette comes back a while after a release: the circle of the second case is
    // taken before the restart, the other shape as the tutorial starts.
    const Cas cas[] = {
        {"a circle only", kDebut + glisse(kRondX, kRondY, 0, 2.5), true, 2, 0.8},
        {"a circle and a half-circle",
         "wait 3.5\n" + glisse(kRondX, kRondY, 0, 2.5) + "wait 2\ncall Tuto recommenceDuDebut\n" +
             glisse(kAutreX, kAutreY, 3, -2),
         false, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Partie p;
        Json d = p.run(c.prises + "frames 95\n");
        ASSERT_EQ(step(d), 3);
        ASSERT_GT(temps(d), 25) << "the hand rests between two taps";
        ASSERT_LT(temps(d), 95);
        EXPECT_EQ(ecranVisible(d), "Tuto_1");
        const Prise ici = c.exemple ? Prise{c.x, c.y} : formeDeLaFeuille(d, "+Rond");
        const Json& hint = objectAt(d, "Tuto/Tuto_1")["position"];
        EXPECT_NEAR(hint[0].num(), ici.x, 1e-3);
        EXPECT_NEAR(hint[1].num(), ici.y, 1e-3);
        EXPECT_EQ(actif(d, "Tuto/Tuto_1/Forme"), c.exemple);
        // The finger rests on what it taps, in the view.
        const Json& doigt = objectAt(d, "Tuto/Tuto_1/Main")["position"];
        EXPECT_NEAR(doigt[0].num(), ici.x, 1e-3);
        EXPECT_NEAR(doigt[1].num(), ici.y, 1e-3);
        EXPECT_TRUE(actif(d, "Tuto/Tuto_1/Main/Image"));
        if (c.exemple) {
            const Json& exemple = objectAt(d, "Tuto/Tuto_1/Forme")["position"];
            EXPECT_NEAR(exemple[0].num(), doigt[0].num(), 1e-3);
            EXPECT_NEAR(exemple[1].num(), doigt[1].num(), 1e-3);
        }
    }
}

// The drop screen's hand carries its shape down onto the shadow, lets go and lifts off,
// the shape left lying on the shadow; then it comes again with the shape in its fingers.
TEST(SceneTuto, TheDropScreensHandLetsGoOfItsShapeOnTheShadow) {
    const Prise f = premiereForme();
    Partie p;
    // Taken, turned: the drop screen shows 70 frames after the turn.
    std::string s = kDebut + glisse(f.x, f.y, 0, 2.5) + tap(0, 2.5) + "frames 69\n";
    const int kSerie = 40; // a dump every 6 frames, four seconds
    for (int i = 0; i < kSerie; ++i)
        s += "frames 6\ndump d" + std::to_string(i) + "\n";
    p.run(s);

    struct Instant {
        long temps; // frames since the screen showed
        bool dansLaMain, surLOmbre;
        double ecart; // from the fingertip to the shape
    };
    std::vector<Instant> vus;
    for (int i = 0; i < kSerie; ++i) {
        Json d = p.at("d" + std::to_string(i));
        ASSERT_EQ(step(d), 5);
        ASSERT_EQ(ecranVisible(d), "Tuto_2");
        const bool tenue = objectAt(d, "Tuto/Tuto_2/Main/Forme").isObject();
        const Json& forme = objectAt(d, tenue ? "Tuto/Tuto_2/Main/Forme" : "Tuto/Tuto_2/Forme");
        ASSERT_TRUE(forme.isObject()) << "the shape is in the hand or on the screen";
        const Json& fp = forme["position"];
        const Json& ombre = objectAt(d, "Tuto/Tuto_2/Ombre")["position"];
        const Json& doigt = objectAt(d, "Tuto/Tuto_2/Main")["position"];
        vus.push_back(
            {temps(d), tenue,
             std::hypot(fp[0].num() - ombre[0].num(), fp[1].num() - ombre[1].num()) < 0.05,
             std::hypot(fp[0].num() - doigt[0].num(), fp[1].num() - doigt[1].num())});
    }
    // Carried above the shadow first, then let go on it and left there while the hand is
    // away, then carried again.
    auto premier = [&](auto test, std::size_t depuis = 0) {
        for (std::size_t i = depuis; i < vus.size(); ++i)
            if (test(vus[i])) return i;
        return vus.size();
    };
    const std::size_t porte =
        premier([](const Instant& v) { return v.dansLaMain && !v.surLOmbre; });
    const std::size_t lache = premier(
        [](const Instant& v) { return !v.dansLaMain && v.surLOmbre && v.ecart > 1; }, porte);
    const std::size_t encore = premier([](const Instant& v) { return v.dansLaMain; }, lache);
    ASSERT_LT(porte, vus.size()) << "carried";
    ASSERT_LT(lache, vus.size()) << "let go on the shadow, the hand lifted off it";
    ASSERT_LT(encore, vus.size()) << "carried again";
    for (std::size_t i = porte; i < encore; ++i) {
        SCOPED_TRACE(vus[i].temps);
        if (vus[i].dansLaMain) {
            EXPECT_LT(vus[i].ecart, 1e-3) << "in the fingers";
        } else {
            EXPECT_TRUE(vus[i].surLOmbre) << "let go, it stays on the shadow";
        }
    }
}

} // namespace
} // namespace pavo::test
