// The album through the program on the shipped scene: saved pictures written to the store
// the program opens, the album opened from the main menu's round button, its previews
// added one by one newest first, its scroller, a picture reopened on the sheet and one
// deleted, and a picture saved, reopened, changed and saved again.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "album/dessin_lu.h"
#include "platform/files/prefs.h"
#include "support/run_program.h"
#include "support/traductions.h"
#include "support/view.h"

namespace pavo::test {
namespace {

const double kHatX = -7.9, kHatY = -4.2; // the main button, as the scene places it
const std::string kDebut = "wait 3.5\n";
// The menu opened by the hat, then its album button pressed; the album's window acts as
// the button's pop ends.
const std::string kParLeMenu = "press " + std::to_string(kHatX) + " " + std::to_string(kHatY) +
                               "\nrelease\nwait 1\npress -3.3 -0.8\nrelease\n";
// A cell of the grid in world units: columns 3.15 apart, rows 2.45 apart from y 2.8.
const double kColonne = 3.15, kRangee = 2.45, kHaut = 2.8;

// A record of shapes (kind, colour, turn at local x, y) saved on 15 March 2024 + k days.
struct Forme {
    int forme, couleur, tour;
    double x, y;
};
std::string bloc(const Forme& f) {
    auto quatre = [](double c) {
        const std::string t = std::to_string(std::lround((c + 50) * 100));
        return std::string(4 - t.size(), '0') + t;
    };
    return std::to_string(f.forme) + std::to_string(f.couleur) + std::to_string(f.tour) + "0" +
           quatre(f.x) + quatre(f.y);
}
std::string record(const std::vector<Forme>& formes, int jour) {
    std::string r;
    for (const Forme& f : formes)
        r += bloc(f);
    const std::string jj = (jour < 10 ? "0" : "") + std::to_string(jour);
    return r + "#n#t#d2403" + jj + "02453107";
}

// `n` records of one shape each, record k of kind k mod 10, dated the k-th of March.
std::vector<std::string> records(int n) {
    std::vector<std::string> out;
    for (int k = 1; k <= n; ++k)
        out.push_back(record({{k % 10, k % 5, 0, -3.0 + 0.5 * k, 1.0}}, k));
    return out;
}

// Writes the saved pictures into the store file the program opens in `dir`/data.
void enregistre(const TempDir& dir, const std::vector<std::string>& dessins) {
    Prefs prefs((dir.path() / "data").string());
    prefs.setInt("dessinEnregistrer", int(dessins.size()));
    for (std::size_t k = 0; k < dessins.size(); ++k)
        prefs.setString("dessin_" + std::to_string(k + 1), dessins[k]);
}

// Each run starts from the same store: the given pictures and nothing else (a store kept
// from run to run would count launches, and every fourth opens the rating page).
struct Album {
    TempDir dir;
    std::vector<std::string> dessins;
    explicit Album(std::vector<std::string> d) : dessins(std::move(d)) {}
    Json run(const std::string& script, const std::vector<std::string>& extra = {}) {
        std::filesystem::remove_all(dir.path() / "data");
        enregistre(dir, dessins);
        HeadlessRun h = runHeadless(dir, script, extra);
        EXPECT_EQ(h.run.status, 0) << h.run.output;
        return h.dump ? *h.dump : Json();
    }
    std::string chemin(const char* nom) const { return (dir.path() / nom).string(); }
};

// The previews of a dump, by record number.
std::map<int, const Json*> apercus(const Json& d) {
    std::map<int, const Json*> out;
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind("Fenetres/FenetreOuvrir/Apercu_", 0) != 0 ||
            p.find('/', 23) != std::string::npos)
            continue;
        out[int(fieldsOf(d, p, "_apercu")["numero"].num())] = &o;
    }
    return out;
}

std::vector<const Json*> formesDeLaFeuille(const Json& d) {
    std::vector<const Json*> out;
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind("Feuille/Formes/", 0) == 0 && p.find('/', 15) == std::string::npos)
            out.push_back(&o);
    }
    return out;
}

int sonsDeSortie(const Json& d) {
    int n = 0;
    for (const Json& s : d["sounds"].arr())
        n += s["clip"].str().rfind("Sons/forme_sort", 0) == 0;
    return n;
}

const Json* parFin(const Json& d, const std::string& fin) {
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.size() >= fin.size() && p.compare(p.size() - fin.size(), fin.size(), fin) == 0 &&
            o["activeInHierarchy"].boolean())
            return &o;
    }
    return nullptr;
}

std::string tape(const Json& o) {
    return tap(o["position"][0].num(), o["position"][1].num());
}

double albumY(const Json& d) {
    return objectAt(d, "Fenetres/FenetreOuvrir")["localPosition"][1].num();
}

// The menu's round album button opens the album; with no picture it says the album is
// empty and closes with the menu; with four, the previews come newest first, three a row,
// 0.15 s apart.
TEST(SceneAlbum, TheMenusAlbumButtonListsThePicturesNewestFirstThreeARow) {
    {
        Album a({});
        Json d = a.run(kDebut + kParLeMenu + "wait 1\n");
        EXPECT_EQ(objectAt(d, "Aide/Texte")["text"].str(), traduction("ENGLISH", "album_vide"));
        EXPECT_FALSE(objectAt(d, "Fenetres/FenetreOuvrir")["active"].boolean());
        EXPECT_FALSE(objectAt(d, "Menu_principal/nouveau")["activeInHierarchy"].boolean())
            << "the menu closed with it";
    }
    Album a(records(4));
    const std::string ouvert = kDebut + kParLeMenu + "dump " + a.chemin("ouvre.json") + "\n";
    Json d = a.run(ouvert + "wait 1\n");
    const long ouvre = long(dumpAt(a.dir.path() / "ouvre.json")["frame"].num());
    const std::map<int, std::pair<double, double>> places = {{4, {-kColonne, kHaut}},
                                                             {3, {0, kHaut}},
                                                             {2, {kColonne, kHaut}},
                                                             {1, {-kColonne, kHaut - kRangee}}};
    std::map<int, const Json*> vus = apercus(d);
    ASSERT_EQ(vus.size(), 4u);
    for (const auto& [k, xy] : places) {
        SCOPED_TRACE(k);
        EXPECT_NEAR((*vus[k])["position"][0].num(), xy.first, 1e-3);
        EXPECT_NEAR((*vus[k])["position"][1].num(), xy.second, 1e-3);
        EXPECT_NEAR((*vus[k])["position"][2].num(), -1, 1e-3);
    }
    // One preview every 9 frames (0.15 s), the first 0.15 s after the button's action.
    std::vector<long> frames;
    for (const Json& l : d["log"].arr())
        if (l["text"].str().rfind("affiche aper", 0) == 0) frames.push_back(long(l["frame"].num()));
    ASSERT_EQ(frames.size(), 4u);
    for (std::size_t k = 1; k < 4; ++k)
        EXPECT_EQ(frames[k] - frames[k - 1], 9);
    EXPECT_NEAR(frames[0] - ouvre, 9 + 9, 2) << "the button's pop, then the first delay";
    EXPECT_EQ(fieldsOf(d, "Chapeau/Bouton_principal", "_boutonPrincipal")["fenetre_en_cours"].str(),
              "Fenetres/FenetreOuvrir");
    EXPECT_TRUE(fieldsOf(d, "Fenetres/FenetreOuvrir", "_scrolleurApercu")["actif"].boolean());

    // The hat closes it: no preview is left, and opening again shows each picture once.
    Json ferme = a.run(ouvert + "wait 1\n" + tap(kHatX, kHatY) + "wait 1\n");
    EXPECT_FALSE(objectAt(ferme, "Fenetres/FenetreOuvrir")["active"].boolean());
    EXPECT_TRUE(apercus(ferme).empty());
}

// The caption is the translated words and the day of the photo; a record without "#t"
// still gets its preview, captioned "###".
TEST(SceneAlbum, TheCaptionTellsTheDayOrHashesWhenTheRecordHasNoTitleTag) {
    Album a({record({{1, 2, 0, 0, 0}}, 15), "312051254650#n#d24031502453107"});
    Json d = a.run(kDebut + "call Fenetres album\nwait 1\n");
    std::map<int, const Json*> vus = apercus(d);
    ASSERT_EQ(vus.size(), 2u);
    const std::string dit = traduction("ENGLISH", "photo_prise_le");
    EXPECT_EQ(objectAt(d, (*vus[1])["path"].str() + "/Titre")["text"].str(), dit + "15/03/24");
    EXPECT_EQ(objectAt(d, (*vus[2])["path"].str() + "/Titre")["text"].str(), dit + "###");
    EXPECT_EQ((*vus[2])["name"].str(), "Apercu_2-###-###");
    // Its shape is drawn on the miniature sheet at its place, a quarter of the way round.
    // The shape itself, not its drawing, which is its child.
    const Json* forme = nullptr;
    const std::string miniature = (*vus[2])["path"].str() + "/Feuille_apercu/";
    for (const Json& o : d["objects"].arr())
        if (o["path"].str().rfind(miniature + "+", 0) == 0 &&
            o["path"].str().find('/', miniature.size()) == std::string::npos)
            forme = &o;
    ASSERT_NE(forme, nullptr);
    EXPECT_NEAR((*forme)["localPosition"][0].num(), 1.25, 1e-3);
    EXPECT_NEAR((*forme)["localPosition"][1].num(), -3.5, 1e-3);
    const Json& f = fieldsOf(d, (*forme)["path"].str(), "_forme");
    EXPECT_EQ(f["formeInt"].num(), 3);
    EXPECT_EQ(f["couleurInt"].num(), 1);
    EXPECT_EQ(f["rotationInt"].num(), 2);
}

// Records a crash left missing or damaged are passed over with a log line: the pictures
// below them still show, in the grid's next cells, and the scroll bound counts the
// previews shown. With nothing that can be shown the album says it is empty.
TEST(SceneAlbum, AMissingOrDamagedRecordIsPassedOverAndThePicturesBelowItShow) {
    struct Cas {
        const char* quoi;
        int compteur;
        std::map<int, std::string> abimes; // record k holds this text ("" removes it)
        std::vector<int> montres;          // the records shown, newest first
    };
    const std::vector<Cas> cas = {
        {"the counter one above the records", 6, {}, {5, 4, 3, 2, 1}},
        {"a record missing in the middle", 5, {{3, ""}}, {5, 4, 2, 1}},
        {"a record that is no picture", 5, {{4, "ceci n'est pas un dessin"}}, {5, 3, 2, 1}},
        {"nothing left to show", 2, {{1, ""}, {2, ""}}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::vector<std::string> r = records(5);
        Album a(r);
        std::filesystem::remove_all(a.dir.path() / "data");
        enregistre(a.dir, r);
        {
            Prefs prefs((a.dir.path() / "data").string());
            prefs.setInt("dessinEnregistrer", c.compteur);
            for (const auto& [k, texte] : c.abimes)
                if (texte.empty())
                    prefs.deleteKey("dessin_" + std::to_string(k));
                else
                    prefs.setString("dessin_" + std::to_string(k), texte);
        }
        HeadlessRun h = runHeadless(a.dir, kDebut + "call Fenetres album\nwait 2\n");
        ASSERT_TRUE(h.dump) << h.run.output;
        const Json& d = *h.dump;
        std::map<int, const Json*> vus = apercus(d);
        ASSERT_EQ(vus.size(), c.montres.size());
        for (std::size_t p = 0; p < c.montres.size(); ++p) {
            const int k = c.montres[p];
            ASSERT_TRUE(vus.count(k)) << k;
            EXPECT_EQ(fieldsOf(d, (*vus[k])["path"].str(), "_apercu")["formesString"].str(),
                      DessinLu::lis(r[std::size_t(k - 1)]).formesString);
            EXPECT_NEAR((*vus[k])["position"][0].num(), -kColonne + kColonne * double(p % 3), 1e-3);
            EXPECT_NEAR((*vus[k])["position"][1].num(), kHaut - kRangee * double(p / 3), 1e-3);
        }
        int passes = 0;
        for (const Json& l : d["log"].arr())
            passes += l["text"].str().rfind("album : dessin_", 0) == 0;
        EXPECT_EQ(passes, c.compteur - int(c.montres.size())) << "one line per record passed over";
        if (c.montres.empty()) {
            EXPECT_EQ(objectAt(d, "Aide/Texte")["text"].str(), traduction("ENGLISH", "album_vide"));
            EXPECT_FALSE(objectAt(d, "Fenetres/FenetreOuvrir")["active"].boolean());
        }
    }
}

// Dragged and let go, the window settles on a step of one row (2.45) within its bounds: with
// 7 pictures it always comes back to 0; with 12 (four rows) it rests at 0, 2.45 or 4.9, the
// nearest to where it was let go, so that the last row can come up and a row always shows.
// The release that ends the drag selects no preview.
TEST(SceneAlbum, TheScrollerSettlesOnStepsWithinItsBounds) {
    struct Cas {
        int dessins;
        double montee; // how far the finger rises, world units
        double repos;
    } const cas[] = {{7, 3, 0},     {7, 12, 0},     {12, 1, 0},
                     {12, 3, 2.45}, {12, 4.2, 4.9}, {12, 30, 4.9}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.dessins) + " up " + num(c.montee));
        Album a(records(c.dessins));
        // The finger starts on the first preview, so that its release lands on one.
        const std::string liste = kDebut + "call Fenetres album\nwait 2.5\n";
        // The first step of the finger starts the drag, and the window follows it from
        // there: the finger rises a sixth more than the window.
        const std::string tenu =
            liste + glisse(-kColonne, kHaut - 2, -kColonne, kHaut - 2 + c.montee * 6 / 5, false);
        Json apres = a.run(tenu + "dump " + a.chemin("tenu.json") + "\nrelease\nwait 0.5\n");
        Json pendant = dumpAt(a.dir.path() / "tenu.json");
        EXPECT_NEAR(albumY(pendant), c.montee, 0.05) << "the window follows the finger";
        EXPECT_NEAR(objectAt(pendant, "Fenetres/FenetreOuvrir")["localPosition"][0].num(), 0, 1e-4);
        EXPECT_NEAR(albumY(apres), c.repos, 1e-3);
        EXPECT_FALSE(objectAt(apres, "Fenetres/FenetrePartager")["active"].boolean());
        EXPECT_EQ(
            fieldsOf(apres, "Fenetres/FenetreOuvrir", "_fenetreOuvrir")["apercuSelectionner"].str(),
            "");
        EXPECT_TRUE(formesDeLaFeuille(apres).empty()) << "no picture was reopened";
    }
}

// A tap reopens the picture of five shapes: exactly those five on the sheet, at their
// places, kinds, colours and turns, each leaving the palette with its sound and turning into
// its drawing 0.2 s after the one before; the share strip offers the bin. Tapping the
// selected preview again does nothing.
TEST(SceneAlbum, ATapReopensThePictureOnTheSheetAndTheStripOffersTheBin) {
    const std::vector<Forme> cinq = {{1, 2, 0, -5, 2.5},   // a circle high: the sun
                                     {1, 2, 0, -3, -2.5},  // low: a ball
                                     {3, 1, 1, 0.5, 1.75}, // a triangle turned a quarter
                                     {9, 4, 2, 3.25, -1},  // an ellipse upside down
                                     {0, 3, 3, 5.5, 3}};   // a rectangle three quarters round
    Album a({record({{2, 0, 0, 0, 0}}, 1), record(cinq, 2)});
    const std::string tapee = kDebut + "call Fenetres album\nwait 1\n" + tap(-kColonne, kHaut);
    Json d = a.run(tapee + "wait 2\n");
    std::vector<const Json*> surLaFeuille = formesDeLaFeuille(d);
    ASSERT_EQ(surLaFeuille.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Json& o = *surLaFeuille[i];
        const Json& f = fieldsOf(d, o["path"].str(), "_forme");
        EXPECT_EQ(f["formeInt"].num(), cinq[i].forme);
        EXPECT_EQ(f["couleurInt"].num(), cinq[i].couleur);
        EXPECT_EQ(f["rotationInt"].num(), cinq[i].tour);
        EXPECT_FALSE(f["dansLeMenu"].boolean());
        EXPECT_NEAR(o["localPosition"][0].num(), cinq[i].x, 1e-3);
        EXPECT_NEAR(o["localPosition"][1].num(), cinq[i].y, 1e-3);
        EXPECT_NEAR(std::remainder(o["rotation"].num() - 90.0 * cinq[i].tour, 360.0), 0, 1)
            << "turned smoothly to its stored turn";
    }
    EXPECT_EQ(sonsDeSortie(d), 5) << "one leave-the-palette sound per shape";
    // The drawings: the sun and the ball are in the dictionary for sure; they come 0.2 s
    // apart in the palette's order.
    const Json* soleil = parFin(d, "/d_soleil");
    const Json* ballon = parFin(d, "/d_ballon");
    ASSERT_NE(soleil, nullptr);
    ASSERT_NE(ballon, nullptr);
    EXPECT_EQ((*soleil)["path"].str().rfind((*surLaFeuille[0])["path"].str(), 0), 0u);
    EXPECT_EQ((*ballon)["path"].str().rfind((*surLaFeuille[1])["path"].str(), 0), 0u);
    // Each drawing comes with its sound; those after the shapes' own are the drawings'.
    long sortie = -1;
    std::vector<long> sons;
    for (const Json& s : d["sounds"].arr()) {
        const long f = long(s["frame"].num());
        if (s["clip"].str().rfind("Sons/forme_sort", 0) == 0)
            sortie = f;
        else if (sortie >= 0 && f > sortie)
            sons.push_back(f);
    }
    ASSERT_GE(sons.size(), 2u);
    EXPECT_EQ(sons[1] - sons[0], 12) << "0.2 s between the first two drawings";

    EXPECT_TRUE(objectAt(d, "Fenetres/FenetrePartager")["active"].boolean());
    EXPECT_NEAR(
        objectAt(d, "Fenetres/FenetrePartager/Boutons/Bouton_supprimer")["localPosition"][0].num(),
        6.6, 1e-3);
    EXPECT_NEAR(objectAt(d, "Fenetres/FenetreOuvrir")["localPosition"][0].num(), 5555, 1e-3)
        << "the album waits out of sight";

    // Brought back (the share window's background put aside, so the taps reach the album),
    // the selected preview answers no tap: nothing is rebuilt; the other one does.
    const std::string revenu = tapee + "wait 2\ncall FenetreOuvrir visible\n" +
                               "call FenetrePartager desactiveLeClic\nframes 2\n";
    Json encore = a.run(revenu + tap(-kColonne, kHaut) + "wait 1\n");
    EXPECT_EQ(sonsDeSortie(encore), 5);
    EXPECT_EQ(formesDeLaFeuille(encore).size(), 5u);
    Json autre = a.run(revenu + tap(0, kHaut) + "wait 1\n");
    EXPECT_EQ(sonsDeSortie(autre), 6);
    EXPECT_EQ(formesDeLaFeuille(autre).size(), 1u);
}

// A quick double tap on a preview reopens the picture once, and the second tap, landing
// where a rebuilt shape now lies, does not turn it.
TEST(SceneAlbum, AQuickDoubleTapOnAPreviewReopensItAsItWas) {
    Album a({record({{0, 1, 0, -kColonne, kHaut}}, 1)});
    const Json d = a.run(kDebut + "call Fenetres album\nwait 1\n" + tap(-kColonne, kHaut) +
                         "frames 1\n" + tap(-kColonne, kHaut) + "wait 2\n");
    std::vector<const Json*> surLaFeuille = formesDeLaFeuille(d);
    ASSERT_EQ(surLaFeuille.size(), 1u);
    EXPECT_EQ(fieldsOf(d, (*surLaFeuille[0])["path"].str(), "_forme")["rotationInt"].num(), 0);
    EXPECT_EQ(sonsDeSortie(d), 1);
    for (const Json& s : d["sounds"].arr())
        EXPECT_EQ(s["clip"].str().rfind("Sons/forme_tourne", 0), std::string::npos);
}

// The bin asks first: "no" changes nothing; "yes" on picture 2 of 3 leaves two previews,
// the old 3 now numbered 2, and an empty sheet; "yes" on the only picture leaves the
// counter at 0, both windows closed and an empty sheet.
TEST(SceneAlbum, TheBinAsksThenDeletesAndRenumbers) {
    struct Cas {
        int dessins;
        int tape; // the record tapped
        bool oui;
    } const cas[] = {{3, 2, false}, {3, 2, true}, {1, 1, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.tape) + " of " + std::to_string(c.dessins) +
                     (c.oui ? " yes" : " no"));
        const std::vector<std::string> avant = records(c.dessins);
        Album a(avant);
        const int p = c.dessins - c.tape; // its place in the grid
        std::string script = kDebut + "call Fenetres album\nwait 1.5\n" +
                             tap(-kColonne + kColonne * (p % 3), kHaut - kRangee * (p / 3)) +
                             "wait 2\n";
        const Json ouvert = a.run(script);
        ASSERT_EQ(formesDeLaFeuille(ouvert).size(), 1u);
        script += tape(objectAt(ouvert, "Fenetres/FenetrePartager/Boutons/Bouton_supprimer")) +
                  "wait 1\n";
        const Json question = a.run(script);
        EXPECT_EQ(parFin(question, "FenetreValidation/Texte")
                      ? (*parFin(question, "FenetreValidation/Texte"))["text"].str()
                      : "",
                  traduction("ENGLISH", "supprimer_dessin"));
        EXPECT_GT(
            objectAt(question, "Fenetres/FenetrePartager/FondPourLeClic")["position"][0].num(),
            5000)
            << "the share window's background is off while the question is open";
        const Json* reponse = parFin(question, c.oui ? "/BoutonValide" : "/BoutonAnnule");
        ASSERT_NE(reponse, nullptr);
        const Json d = a.run(script + tape(*reponse) + "wait 2\n");

        const int reste = c.oui ? c.dessins - 1 : c.dessins;
        EXPECT_EQ(d["prefs"]["dessinEnregistrer"].num(), reste);
        std::vector<std::string> attendus = avant;
        if (c.oui) attendus.erase(attendus.begin() + (c.tape - 1));
        for (int k = 1; k <= c.dessins; ++k)
            EXPECT_EQ(d["prefs"]["dessin_" + std::to_string(k)].str(),
                      k <= reste ? attendus[std::size_t(k - 1)] : "")
                << k;
        if (!c.oui) {
            EXPECT_TRUE(objectAt(d, "Fenetres/FenetrePartager")["active"].boolean());
            EXPECT_NEAR(objectAt(d, "Fenetres/FenetrePartager/FondPourLeClic")["position"][0].num(),
                        0, 1e-3);
            EXPECT_EQ(formesDeLaFeuille(d).size(), 1u);
            continue;
        }
        EXPECT_FALSE(objectAt(d, "Fenetres/FenetrePartager")["active"].boolean());
        EXPECT_TRUE(formesDeLaFeuille(d).empty());
        std::map<int, const Json*> vus = apercus(d);
        ASSERT_EQ(vus.size(), std::size_t(reste));
        EXPECT_EQ(objectAt(d, "Fenetres/FenetreOuvrir")["active"].boolean(), reste > 0);
        if (reste == 0) {
            EXPECT_FALSE(
                fieldsOf(d, "Chapeau/Bouton_principal", "_boutonPrincipal")["tout_est_cacher"]
                    .boolean())
                << "back to the drawing";
            continue;
        }
        EXPECT_NEAR(albumY(d), 0, 1e-3) << "the album is back on screen";
        EXPECT_EQ(fieldsOf(d, (*vus[2])["path"].str(), "_apercu")["formesString"].str(),
                  DessinLu::lis(avant[2]).formesString)
            << "the old 3 is now 2";
    }
}

// The menu's album button stands beside the photo button, wholly in view, and opens the
// album on every screen shape and in every orientation; the preview lies in view too.
TEST(SceneAlbum, TheMenusAlbumButtonIsInViewAndOpensOnEveryScreenAndOrientation) {
    struct Cas {
        int w, h;
        int orientation;
    } const cas[] = {{1280, 720, 0}, {1280, 720, 1}, {1280, 720, 2}, {1280, 720, 3},
                     {800, 600, 3},  {720, 1280, 0}, {720, 1280, 3}, {2400, 1080, 1}};
    for (const Cas& c : cas) {
        const std::string t = std::to_string(c.w) + "x" + std::to_string(c.h);
        SCOPED_TRACE(t + " orientation " + std::to_string(c.orientation));
        Album a(records(1));
        const std::vector<std::string> taille = {"--size", t};
        const View v = viewOf(c.w, c.h);
        const std::string menu = kDebut + "orient " + std::to_string(c.orientation) + "\nwait 1\n" +
                                 tap(-v.halfW + 0.99, -v.halfH + 0.8) + "wait 1\n";
        const Json ouvert = a.run(menu, taille);
        const Json& bouton = objectAt(ouvert, "Menu_album/Bouton_ouvrir_album");
        const Json& photo = objectAt(ouvert, "Menu_principal/enregistrer");
        ASSERT_TRUE(bouton["activeInHierarchy"].boolean());
        const double bx = bouton["position"][0].num(), by = bouton["position"][1].num();
        EXPECT_TRUE(v.holds(bx, by, 0.8)) << bx << " " << by;
        EXPECT_NEAR(std::hypot(bx - photo["position"][0].num(), by - photo["position"][1].num()),
                    4.6, 1e-3)
            << "beside the photo button";
        const Json d = a.run(menu + tape(bouton) + "wait 1\n", taille);
        EXPECT_TRUE(objectAt(d, "Fenetres/FenetreOuvrir")["active"].boolean());
        std::map<int, const Json*> vus = apercus(d);
        ASSERT_EQ(vus.size(), 1u);
        EXPECT_TRUE(v.holds((*vus[1])["position"][0].num(), (*vus[1])["position"][1].num(), 1));
        EXPECT_EQ(
            fieldsOf(d, "Chapeau/Bouton_principal", "_boutonPrincipal")["fenetre_en_cours"].str(),
            "Fenetres/FenetreOuvrir");
    }
}

// A picture saved, reopened from the share strip's album button, changed and saved again:
// two records, both in the album, the second with the first's shape and the new one.
TEST(SceneAlbum, ASavedPictureReopenedChangedAndSavedAgainMakesASecondRecord) {
    Album a({});
    const std::string photo =
        tap(kHatX, kHatY) + "wait 1\n" + tap(kHatX, kHatY + 1.7 * 2) + "wait 3\n";
    auto ajouteUneForme = [&](std::string& script, double x, double y) {
        const auto [fx, fy] = formeDuBas(a.run(script));
        script += glisse(fx, fy, x, y) + "wait 2\n";
    };
    std::string script = kDebut;
    ajouteUneForme(script, -4, 2.5);
    script += photo;
    const Json premiere = a.run(script);
    ASSERT_EQ(premiere["prefs"]["dessinEnregistrer"].num(), 1);
    const std::string record1 = premiere["prefs"]["dessin_1"].str();
    script += tape(objectAt(premiere, "Fenetres/FenetrePartager/Boutons/Bouton_album")) +
              "wait 1\n" + tap(-kColonne, kHaut) + "wait 2\n";
    const Json rouvert = a.run(script);
    ASSERT_EQ(formesDeLaFeuille(rouvert).size(), 1u);
    EXPECT_NEAR(
        objectAt(rouvert, "Fenetres/FenetrePartager/Boutons/Bouton_supprimer")["localPosition"][0]
            .num(),
        6.6, 1e-3);
    // Done with the tick: the reopened shape stays, a second joins it, and a new photo.
    script +=
        tape(objectAt(rouvert, "Fenetres/FenetrePartager/Boutons/Bouton_valider")) + "wait 1\n";
    ajouteUneForme(script, 3, -2);
    script += photo;
    const Json seconde = a.run(script);
    ASSERT_EQ(seconde["prefs"]["dessinEnregistrer"].num(), 2);
    EXPECT_EQ(seconde["prefs"]["dessin_1"].str(), record1);
    const DessinLu lu1 = DessinLu::lis(record1);
    const DessinLu lu2 = DessinLu::lis(seconde["prefs"]["dessin_2"].str());
    ASSERT_EQ(lu1.formes.size(), 1u);
    ASSERT_EQ(lu2.formes.size(), 2u);
    EXPECT_EQ(lu2.formesString.substr(0, 12), lu1.formesString) << "the reopened shape, as it was";
    EXPECT_NEAR(lu2.formes[1].x, 3, 0.3);
    EXPECT_NEAR(lu2.formes[1].y, -2, 0.3);

    const Json album =
        a.run(script + tape(objectAt(seconde, "Fenetres/FenetrePartager/Boutons/Bouton_album")) +
              "wait 1\n");
    std::map<int, const Json*> vus = apercus(album);
    ASSERT_EQ(vus.size(), 2u)
        << "the preview kept when the share window closed the album is gone: none shows twice";
    EXPECT_EQ(fieldsOf(album, (*vus[2])["path"].str(), "_apercu")["formesString"].str(),
              lu2.formesString);
    EXPECT_FALSE(objectAt(album, "Fenetres/FenetrePartager")["active"].boolean())
        << "the album takes the strip's place";
}

} // namespace
} // namespace pavo::test
