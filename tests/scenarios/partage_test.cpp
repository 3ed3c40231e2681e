// The share window through the program on the shipped scene: how it opens over the
// picture, where its strip lies on every screen and in every orientation, and the ways
// out of it (its background, its buttons, the main button).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/view.h"

namespace pavo::test {
namespace {

const std::string kFenetre = "Fenetres/FenetrePartager";
const std::string kBoutons = kFenetre + "/Boutons";
const std::string kChapeau = "Chapeau/Bouton_principal";

// The hat sits 0.99 right of and 0.8 above the view's bottom-left corner.
std::string pressHat(const View& v) {
    return tap(-v.halfW + 0.99, -v.halfH + 0.8);
}

// The window opens as a save from the main menu opens it: menu open, then the window
// becomes active. The save flow itself is another part's.
std::string ouvre(const View& v) {
    return "wait 3\n" + pressHat(v) + "wait 1\nactivate " + kFenetre + "\nwait 1\n";
}

bool logged(const Json& dump, const std::string& text) {
    for (const Json& l : dump["log"].arr())
        if (l["text"].str() == text) return true;
    return false;
}

double at(const Json& o, const char* key, int i) {
    return o[key][i].num();
}

const Json& chapeau(const Json& d) {
    return fieldsOf(d, kChapeau, "_boutonPrincipal");
}

bool ouverte(const Json& d) {
    return objectAt(d, kFenetre)["activeInHierarchy"].boolean();
}

// The strip's buttons that are on offer: active, and not parked out of sight.
std::vector<const Json*> boutonsOfferts(const Json& d) {
    std::vector<const Json*> out;
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind(kBoutons + "/", 0) != 0 ||
            p.find('/', kBoutons.size() + 1) != std::string::npos)
            continue;
        if (o["activeInHierarchy"].boolean() && at(o, "localPosition", 0) < 1000) out.push_back(&o);
    }
    return out;
}

TEST(SceneShare, OpensOverThePictureWithTheAboutButtonInTheSharedSlot) {
    Json d = dumpOfRun(ouvre(viewOf(1280, 720)));
    ASSERT_TRUE(ouverte(d));
    EXPECT_TRUE(logged(d, "fp : affiche"));
    const Json& achat = objectAt(d, kBoutons + "/Bouton_achat");
    const Json& supprimer = objectAt(d, kBoutons + "/Bouton_supprimer");
    EXPECT_NEAR(at(achat, "localPosition", 0), 6.6, 1e-4);
    EXPECT_NEAR(at(achat, "localPosition", 1), 0, 1e-4);
    EXPECT_NEAR(at(supprimer, "localPosition", 0), 5555, 1e-2) << "no picture to delete";
    EXPECT_NEAR(at(supprimer, "localPosition", 1), 5555, 1e-2);
    const Json& fond = objectAt(d, kFenetre + "/FondPourLeClic");
    EXPECT_NEAR(at(fond, "position", 0), 0, 1e-4) << "the background takes the taps";
    EXPECT_NEAR(at(fond, "position", 1), 0, 1e-4);
    EXPECT_EQ(boutonsOfferts(d).size(), 5u);
    EXPECT_TRUE(chapeau(d)["tout_est_cacher"].boolean());
    EXPECT_EQ(chapeau(d)["fenetre_en_cours"].str(), kFenetre) << "the hat is its back button";
}

// The strip stands on its bottom line b, a unit or two beyond the screen's bottom edge in
// the window's frame: from the view's corner, its y in landscape and its x in portrait.
// Turned while open, it slides there; its buttons stay wholly in view. A window taller
// than wide is a device held upright: it stays in portrait whichever way the device turns.
TEST(SceneShare, TheStripFollowsTheBottomOnEveryScreenAndOrientation) {
    const std::pair<int, int> sizes[] = {{1280, 720}, {800, 600}, {720, 1280}, {2400, 1080}};
    for (auto [w, h] : sizes) {
        const View v = viewOf(w, h);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        for (int o : {3, 1, 2, 0}) {
            SCOPED_TRACE(size + " orientation " + std::to_string(o));
            std::string tourne =
                o == 0 ? "orient 1\nwait 1\norient 0\n" : "orient " + num(o) + "\n";
            Json d = dumpOfRun(ouvre(v) + tourne + "wait 1\n", {"--size", size});
            ASSERT_TRUE(ouverte(d));
            const int vue = h > w ? 3 : o;
            const double b = (vue == 1 || vue == 3) ? -v.halfW - 2 : -v.halfH - 1;
            const Json& strip = objectAt(d, kBoutons);
            EXPECT_NEAR(at(strip, "localPosition", 0), -4.4, 1e-3);
            EXPECT_NEAR(at(strip, "localPosition", 1), b, 1e-3);
            // A button's press area is 1.5 across, shrunk with the windows container.
            const double demi = 0.75 * at(objectAt(d, "Fenetres"), "localScale", 0);
            std::vector<const Json*> offerts = boutonsOfferts(d);
            ASSERT_EQ(offerts.size(), 5u);
            for (const Json* bouton : offerts)
                EXPECT_TRUE(v.holds(at(*bouton, "position", 0), at(*bouton, "position", 1), demi))
                    << (*bouton)["name"].str() << " at " << at(*bouton, "position", 0) << " "
                    << at(*bouton, "position", 1);
        }
    }
}

// A tap beside the buttons closes the window through the main button, back to the
// drawing it was opened over.
TEST(SceneShare, ATapOnTheBackgroundClosesTheWindowIntoTheDrawing) {
    Json d = dumpOfRun(ouvre(viewOf(1280, 720)) + tap(0, 2) + "wait 1\n");
    EXPECT_FALSE(ouverte(d));
    for (const char* line : {"click fond", "fp : cache", "cache partager"})
        EXPECT_TRUE(logged(d, line)) << line;
    EXPECT_FALSE(chapeau(d)["tout_est_cacher"].boolean());
    EXPECT_FALSE(chapeau(d)["menu_principal_ouvert"].boolean()) << "the drawing, not the menu";
    EXPECT_TRUE(fieldsOf(d, "Feuille", "_feuille")["clicAutoriser"].boolean());
    EXPECT_NEAR(at(objectAt(d, kBoutons), "localPosition", 1), -6 - 4, 1e-3) << "strip hidden";
}

// A shape lying under the background keeps its turn and place: the tap is the window's.
TEST(SceneShare, ATapOnTheBackgroundNeverReachesAShapeUnderIt) {
    TempDir dir;
    const std::string posee = (dir.path() / "posee.json").string();
    Json rempli = dumpOfRun("wait 3\n");
    std::string forme;
    double fx = 0, fy = 0;
    for (const Json& o : rempli["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind("Menu/Menu_forme/+", 0) == 0 && std::abs(at(o, "position", 1)) < 2) {
            forme = o["name"].str();
            fx = at(o, "position", 0);
            fy = at(o, "position", 1);
            break;
        }
    }
    ASSERT_FALSE(forme.empty()) << "no palette shape near the middle";
    std::string drag = "press " + num(fx) + " " + num(fy) + "\nframes 3\n";
    for (int i = 1; i <= 6; ++i)
        drag += "move " + num(fx + (-2 - fx) * i / 6) + " " + num(fy + (1 - fy) * i / 6) +
                "\nframes 3\n";
    drag += "release\nwait 2\n";
    const View v = viewOf(1280, 720);
    HeadlessRun h =
        runHeadless(dir, "wait 3\n" + drag + pressHat(v) + "wait 1\nactivate " + kFenetre +
                             "\nwait 1\ndump " + posee + "\n" + tap(-2, 1) + "wait 1\n");
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    Json avant = dumpAt(posee);
    const std::string chemin = "Feuille/Formes/" + forme;
    ASSERT_TRUE(objectAt(avant, chemin).isObject()) << "the shape lies on the sheet";
    ASSERT_NEAR(at(objectAt(avant, chemin), "position", 0), -2, 0.3) << "under the tap";
    ASSERT_NEAR(at(objectAt(avant, chemin), "position", 1), 1, 0.3);
    ASSERT_TRUE(ouverte(avant));
    const Json& apres = objectAt(*h.dump, chemin);
    ASSERT_TRUE(apres.isObject());
    EXPECT_EQ(fieldsOf(*h.dump, chemin, "_forme")["rotationInt"].num(),
              fieldsOf(avant, chemin, "_forme")["rotationInt"].num())
        << "a tap on a shape turns it";
    EXPECT_NEAR(at(apres, "position", 0), at(objectAt(avant, chemin), "position", 0), 1e-3);
    EXPECT_NEAR(at(apres, "position", 1), at(objectAt(avant, chemin), "position", 1), 1e-3);
    EXPECT_TRUE(logged(*h.dump, "click fond"));
    EXPECT_FALSE(ouverte(*h.dump));
}

// The about button opens the about window in place of the share window, which then holds
// the main button: the next press closes the about window into the drawing.
TEST(SceneShare, TheAboutButtonOpensTheAboutWindowInItsPlace) {
    const View v = viewOf(1280, 720);
    Json ouvert = dumpOfRun(ouvre(v));
    const Json& achat = objectAt(ouvert, kBoutons + "/Bouton_achat");
    ASSERT_TRUE(achat.isObject());
    TempDir dir;
    const std::string apropos = (dir.path() / "apropos.json").string();
    HeadlessRun h =
        runHeadless(dir, ouvre(v) + tap(at(achat, "position", 0), at(achat, "position", 1)) +
                             "wait 1\ndump " + apropos + "\nkey Menu\nwait 1\n");
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    Json d = dumpAt(apropos);
    EXPECT_FALSE(ouverte(d));
    EXPECT_FALSE(logged(d, "cache partager")) << "it steps aside without the main button";
    const Json& fenetre = objectAt(d, "Fenetres/FenetreApropos");
    EXPECT_NEAR(at(fenetre, "localPosition", 1), 0, 1e-3) << "the about window is open";
    EXPECT_EQ(chapeau(d)["fenetre_en_cours"].str(), "Fenetres/FenetreApropos");
    EXPECT_LT(at(objectAt(*h.dump, "Fenetres/FenetreApropos"), "localPosition", 1), -10);
    EXPECT_FALSE(chapeau(*h.dump)["tout_est_cacher"].boolean());
    EXPECT_FALSE(chapeau(*h.dump)["menu_principal_ouvert"].boolean());
}

// The main button is the window's back button; the send button with nothing placed on
// the sheet says so and closes the window the same way.
TEST(SceneShare, TheMainButtonAndARefusedSendCloseTheWindow) {
    const View v = viewOf(1280, 720);
    Json ouvert = dumpOfRun(ouvre(v));
    const Json& envoyer = objectAt(ouvert, kBoutons + "/Bouton_envoyer");
    ASSERT_TRUE(envoyer.isObject());
    const std::string parEnvoyer = tap(at(envoyer, "position", 0), at(envoyer, "position", 1));
    struct Cas {
        const char* nom;
        std::string geste;
    } cas[] = {{"the hat", pressHat(v)}, {"the Menu key", "key Menu\n"}, {"send", parEnvoyer}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Json d = dumpOfRun(ouvre(v) + c.geste + "wait 1\n", {"--lang", "ENGLISH"});
        EXPECT_FALSE(ouverte(d));
        EXPECT_TRUE(logged(d, "cache partager"));
        EXPECT_FALSE(chapeau(d)["tout_est_cacher"].boolean());
        EXPECT_FALSE(chapeau(d)["menu_principal_ouvert"].boolean());
        const std::string aide = objectAt(d, "Aide/Texte")["text"].str();
        if (c.geste == parEnvoyer) {
            EXPECT_NE(aide.find("nothing to send"), std::string::npos) << aide;
        }
    }
}

// A quick double tap on a strip button that closes the window: the first tap closes it, the
// second was pressed on a window that is gone by the time its pop ends, and does nothing.
TEST(SceneShare, ADoubleTapOnTheTickClosesTheWindowOnly) {
    const View v = viewOf(1280, 720);
    Json ouvert = dumpOfRun(ouvre(v));
    const Json& tick = objectAt(ouvert, kBoutons + "/Bouton_valider");
    ASSERT_TRUE(tick.isObject());
    const std::string t = tap(at(tick, "position", 0), at(tick, "position", 1));
    Json d = dumpOfRun(ouvre(v) + t + t + "wait 1\n");
    EXPECT_FALSE(ouverte(d));
    int clics = 0;
    for (const Json& l : d["log"].arr())
        clics += l["text"].str() == "clic bouton principal";
    EXPECT_EQ(clics, 2) << "the hat that opened the menu, then the tick's close";
    EXPECT_FALSE(chapeau(d)["tout_est_cacher"].boolean());
    EXPECT_FALSE(chapeau(d)["menu_principal_ouvert"].boolean()) << "back to the drawing";
}

} // namespace
} // namespace pavo::test
