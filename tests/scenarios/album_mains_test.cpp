// The album under a child's hands, through the program on the shipped scene: a drag or a
// long press that ends on a preview opens nothing, and the list scrolls while it fills; a
// picture opened over a sheet that no saved picture holds asks first, and the sheet kept in
// the store stays the child's until the yes; a double tap on the bin asks once; a quick
// triple tap on a preview reopens once and turns no shape; the previews show the drawings.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "album/dessin_lu.h"
#include "platform/files/prefs.h"
#include "support/run_program.h"
#include "support/traductions.h"

namespace pavo::test {
namespace {

namespace fs = std::filesystem;

const std::string kDebut = "wait 3.5\n";
const std::string kAlbum = "call Fenetres album\n";
const std::string kQuestion = "Main Camera/FenetreValidation";
const std::string kPoubelle = "Fenetres/FenetrePartager/Boutons/Bouton_supprimer";
const double kHatX = -7.9, kHatY = -4.2;
// The first cell of the grid, world units: columns 3.15 apart, rows 2.45 apart.
const double kColonne = 3.15, kRangee = 2.45, kHaut = 2.8;

struct Forme {
    int forme, couleur, tour;
    double x, y;
};
std::string formes(const std::vector<Forme>& fs) {
    auto quatre = [](double c) {
        const std::string t = std::to_string(std::lround((c + 50) * 100));
        return std::string(4 - t.size(), '0') + t;
    };
    std::string r;
    for (const Forme& f : fs)
        r += std::to_string(f.forme) + std::to_string(f.couleur) + std::to_string(f.tour) + "0" +
             quatre(f.x) + quatre(f.y);
    return r;
}
std::string record(const std::vector<Forme>& fs, int jour = 1) {
    return formes(fs) + "#n#t#d2403" + (jour < 10 ? "0" : "") + std::to_string(jour) + "02453107";
}
// `n` pictures of one shape each, record k of kind k mod 10.
std::vector<std::string> records(int n) {
    std::vector<std::string> out;
    for (int k = 1; k <= n; ++k)
        out.push_back(record({{k % 10, k % 5, 0, -3.0 + 0.1 * k, 1.0}}, 1 + k % 28));
    return out;
}

// Every run starts from the same store: the saved pictures, and the sheet in progress the
// last session kept when there is one.
struct Magasin {
    TempDir dir;
    std::vector<std::string> dessins;
    std::string feuille; // the kept sheet, "" for none
    std::vector<std::string> extra;
    Json run(const std::string& script) {
        fs::remove_all(dir.path() / "data");
        {
            Prefs prefs((dir.path() / "data").string());
            prefs.setInt("dessinEnregistrer", int(dessins.size()));
            for (std::size_t k = 0; k < dessins.size(); ++k)
                prefs.setString("dessin_" + std::to_string(k + 1), dessins[k]);
            if (!feuille.empty()) prefs.setString("feuilleEnCours", feuille);
        }
        HeadlessRun h = runHeadless(dir, script, extra);
        EXPECT_EQ(h.run.status, 0) << h.run.output;
        return h.dump ? *h.dump : Json();
    }
    std::string chemin(const char* nom) const { return (dir.path() / nom).string(); }
};

// The shapes under the sheet's container, hidden ones (the album open over them) included.
std::vector<const Json*> formesDeLaFeuille(const Json& d) {
    std::vector<const Json*> out;
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind("Feuille/Formes/", 0) == 0 && p.find('/', 15) == std::string::npos)
            out.push_back(&o);
    }
    return out;
}

int sonsDe(const Json& d, const std::string& debut) {
    int n = 0;
    for (const Json& s : d["sounds"].arr())
        n += s["clip"].str().rfind(debut, 0) == 0;
    return n;
}

int questions(const Json& d) {
    int n = 0;
    for (const Json& o : d["objects"].arr())
        n += o["path"].str() == kQuestion && o["activeInHierarchy"].boolean();
    return n;
}

bool actif(const Json& d, const std::string& chemin) {
    return objectAt(d, chemin)["activeInHierarchy"].boolean();
}

std::string selection(const Json& d) {
    return fieldsOf(d, "Fenetres/FenetreOuvrir", "_fenetreOuvrir")["apercuSelectionner"].str();
}

std::string tape(const Json& o) {
    return tap(o["position"][0].num(), o["position"][1].num());
}

double albumY(const Json& d) {
    return objectAt(d, "Fenetres/FenetreOuvrir")["localPosition"][1].num();
}

// A release on a preview opens its picture only when it ends a tap: one that moved (a drag,
// even while the list is still filling and the scroller would not have known it) or that
// came late (a finger resting on the card) opens nothing; the list follows the finger
// while it fills.
TEST(SceneAlbumMains, OnlyATapOnAPreviewOpensItAndTheListScrollsWhileItFills) {
    struct Cas {
        const char* quoi;
        int dessins;
        double attente; // seconds from the opening to the press
        std::string geste;
        bool ouvre;
        double montee; // how far the album rose while the finger was down
    };
    const double x = -kColonne, y = kHaut - kRangee;
    const std::string tenu = "press " + num(x) + " " + num(y) + "\nwait 0.6\n";
    const std::vector<Cas> cas = {
        {"a drag up while 65 pictures fill", 65, 1.5, glisse(x, y, x, y + 2.4, false), false, 2},
        {"a drag across the card while they fill", 65, 1.5, glisse(x, y, x + 1, y, false), false,
         0},
        {"a finger resting on a card of the full list", 4, 1.5, tenu, false, 0},
        {"a tap while they fill", 65, 1.5, "press " + num(x) + " " + num(y) + "\n", true, 0},
        {"a tap on the full list", 4, 1.5, "press " + num(x) + " " + num(y) + "\n", true, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Magasin m;
        m.dessins = records(c.dessins);
        const std::string avant = kDebut + kAlbum + "wait " + num(c.attente) + "\n" + c.geste;
        const Json d = m.run(avant + "dump " + m.chemin("tenu.json") + "\nrelease\nwait 1.5\n");
        const Json pendant = dumpAt(m.dir.path() / "tenu.json");
        EXPECT_NEAR(albumY(pendant), c.montee, 0.25) << "the album follows the finger";
        EXPECT_EQ(actif(d, "Fenetres/FenetrePartager"), c.ouvre);
        EXPECT_EQ(formesDeLaFeuille(d).size(), c.ouvre ? 1u : 0u);
        if (!c.ouvre) {
            EXPECT_EQ(selection(d), "");
        }
    }
}

// Opening a picture over a sheet the child has drawn, which no saved picture holds, asks
// first and says so; while it asks the kept sheet is still the child's. Yes puts the picture
// on the sheet; no goes back to the album with the child's sheet kept, and a tap asks again.
// A sheet that is a saved picture (the one reopened, or photographed) asks nothing.
TEST(SceneAlbumMains, APictureOpenedOverAnUnsavedSheetAsksFirst) {
    const std::vector<Forme> album = {{3, 1, 0, 0, 0}};
    const std::vector<Forme> enfant = {{1, 2, 0, -4, 2.5}, {0, 3, 1, 3, -2}};
    const std::string feuille = record(enfant, 0).substr(0, 24) + "#n#t#d";
    Magasin m;
    m.dessins = {record(album)};
    m.feuille = feuille;
    const std::string tapee = kDebut + kAlbum + "wait 1\n" + tap(-kColonne, kHaut) + "wait 1\n";
    for (const std::string langue : {"FRENCH", "ENGLISH"}) {
        SCOPED_TRACE(langue);
        m.extra = {"--lang", langue};
        const Json q = m.run(tapee);
        ASSERT_EQ(questions(q), 1);
        EXPECT_EQ(objectAt(q, kQuestion + "/Texte")["text"].str(),
                  traduction(langue, "ouvrir_dessin"));
        EXPECT_EQ(sonsDe(q, "Sons/Voix/" + langue + "/ouvrir_dessin_voix"), 1);
    }
    m.extra = {};
    const Json q = m.run(tapee);
    EXPECT_EQ(q["prefs"]["feuilleEnCours"].str(), feuille) << "the kept sheet is still the child's";
    EXPECT_EQ(formesDeLaFeuille(q).size(), 2u);
    EXPECT_EQ(sonsDe(q, "Sons/forme_sort"), 0) << "nothing rebuilt yet";
    EXPECT_FALSE(actif(q, "Fenetres/FenetrePartager"));

    const Json oui = m.run(tapee + tape(objectAt(q, kQuestion + "/BoutonValide")) + "wait 2\n");
    ASSERT_EQ(formesDeLaFeuille(oui).size(), 1u);
    EXPECT_EQ(fieldsOf(oui, (*formesDeLaFeuille(oui)[0])["path"].str(), "_forme")["formeInt"].num(),
              3);
    EXPECT_TRUE(actif(oui, "Fenetres/FenetrePartager"));
    EXPECT_EQ(DessinLu::lis(oui["prefs"]["feuilleEnCours"].str()).formesString, formes(album))
        << "kept from the yes on";

    const std::string non = tapee + tape(objectAt(q, kQuestion + "/BoutonAnnule")) + "wait 1\n";
    const Json d = m.run(non);
    EXPECT_EQ(questions(d), 0);
    EXPECT_TRUE(actif(d, "Fenetres/FenetreOuvrir"));
    EXPECT_NEAR(albumY(d), 0, 1e-3);
    EXPECT_EQ(selection(d), "");
    EXPECT_FALSE(actif(d, "Fenetres/FenetrePartager"));
    EXPECT_EQ(d["prefs"]["feuilleEnCours"].str(), feuille);
    EXPECT_EQ(formesDeLaFeuille(d).size(), 2u);
    EXPECT_EQ(questions(m.run(non + tap(-kColonne, kHaut) + "wait 1\n")), 1) << "asks again";
    const Json ferme = m.run(non + tap(kHatX, kHatY) + "wait 1\n");
    ASSERT_EQ(formesDeLaFeuille(ferme).size(), 2u);
    for (const Json* f : formesDeLaFeuille(ferme))
        EXPECT_TRUE((*f)["activeInHierarchy"].boolean()) << "the child's sheet is back";
    EXPECT_EQ(ferme["prefs"]["feuilleEnCours"].str(), feuille);

    // The sheet holds a saved picture: nothing of the child's would be lost.
    Magasin sauve;
    sauve.dessins = {record(album), record(enfant)};
    sauve.feuille = feuille;
    const Json direct = sauve.run(kDebut + kAlbum + "wait 1\n" + tap(0, kHaut) + "wait 2\n");
    EXPECT_EQ(questions(direct), 0);
    EXPECT_TRUE(actif(direct, "Fenetres/FenetrePartager"));
    EXPECT_EQ(formesDeLaFeuille(direct).size(), 1u);
}

// A bin tapped twice opens one question; its yes leaves none over the album.
TEST(SceneAlbumMains, ADoubleTapOnTheBinAsksOnce) {
    Magasin m;
    m.dessins = records(2);
    const std::string rouvert = kDebut + kAlbum + "wait 1\n" + tap(-kColonne, kHaut) + "wait 2\n";
    const Json r = m.run(rouvert);
    ASSERT_TRUE(actif(r, kPoubelle));
    const std::string poubelle = tape(objectAt(r, kPoubelle));
    for (int ecart : {2, 6, 12}) {
        SCOPED_TRACE(ecart);
        const std::string deux =
            rouvert + poubelle + "frames " + std::to_string(ecart) + "\n" + poubelle + "wait 1\n";
        const Json q = m.run(deux);
        ASSERT_EQ(questions(q), 1);
        const Json d = m.run(deux + tape(objectAt(q, kQuestion + "/BoutonValide")) + "wait 1.5\n");
        EXPECT_EQ(questions(d), 0);
        EXPECT_EQ(d["prefs"]["dessinEnregistrer"].num(), 1);
        EXPECT_TRUE(actif(d, "Fenetres/FenetreOuvrir"));
    }
}

// A quick triple tap on a preview, its shape lying where the finger is: the picture comes
// once, the strip stays up, and the taps during its arrival neither close the strip nor
// turn the shape.
TEST(SceneAlbumMains, AQuickTripleTapOnAPreviewReopensOnceAndTurnsNothing) {
    Magasin m;
    m.dessins = {record({{0, 1, 0, -kColonne, kHaut}})};
    for (int ecart : {4, 8, 12}) {
        SCOPED_TRACE(ecart);
        const std::string e = "frames " + std::to_string(ecart) + "\n";
        const Json d = m.run(kDebut + kAlbum + "wait 1\n" + tap(-kColonne, kHaut) + e +
                             tap(-kColonne, kHaut) + e + tap(-kColonne, kHaut) + "wait 2\n");
        std::vector<const Json*> f = formesDeLaFeuille(d);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(fieldsOf(d, (*f[0])["path"].str(), "_forme")["rotationInt"].num(), 0);
        EXPECT_EQ(sonsDe(d, "Sons/forme_sort"), 1);
        EXPECT_EQ(sonsDe(d, "Sons/forme_tourne"), 0);
        EXPECT_TRUE(actif(d, "Fenetres/FenetrePartager")) << "the strip stays up";
    }
}

// The shapes of a preview, by their kind, with the drawing each shows over it (its object's
// name after "d_"; "" or "vide" when it shows none).
struct FormeDApercu {
    int forme;
    std::string dessin;
    bool dessinVisible = false;
    double tourDuDessin = 0; // the drawing's world turn, degrees
};
std::vector<FormeDApercu> formesDe(const Json& d, const std::string& apercu) {
    std::vector<FormeDApercu> out;
    const std::string racine = apercu + "/Feuille_apercu/";
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind(racine + "+", 0) != 0 || p.find('/', racine.size()) != std::string::npos)
            continue;
        FormeDApercu f{int(fieldsOf(d, p, "_forme")["formeInt"].num()), ""};
        for (const Json& e : d["objects"].arr())
            if (e["path"].str().rfind(p + "/d_", 0) == 0 &&
                e["path"].str().find('/', p.size() + 1) == std::string::npos) {
                f.dessin = e["name"].str().substr(2);
                f.dessinVisible =
                    e["activeInHierarchy"].boolean() &&
                    fieldsOf(d, e["path"].str(), "Sprite")["rendererEnabled"].boolean();
                f.tourDuDessin = e["rotation"].num();
            }
        out.push_back(f);
    }
    return out;
}

// A preview shows each shape as the drawing it made on the sheet, upright on its card: a
// circle high up is the sun, low down the ball, a triangle turned a quarter its own
// drawing; the album says nothing meanwhile. A shape whose key has no entry stays a shape.
TEST(SceneAlbumMains, APreviewShowsTheDrawingsTheShapesMade) {
    const std::vector<Forme> trois = {{1, 2, 0, -5, 2.5}, {1, 0, 0, -3, -2.5}, {3, 1, 1, 3, -1}};
    Magasin m;
    m.dessins = {record(trois)};
    for (int orientation : {0, 3}) {
        SCOPED_TRACE(orientation);
        const std::string tourne = "orient " + std::to_string(orientation) + "\nwait 1\n";
        const Json d = m.run(kDebut + tourne + "dump " + m.chemin("avant.json") + "\n" + kAlbum +
                             "wait 1.5\n");
        const std::string apercu = "Fenetres/FenetreOuvrir/Apercu_1--";
        ASSERT_TRUE(actif(d, apercu));
        const std::vector<FormeDApercu> f = formesDe(d, apercu);
        ASSERT_EQ(f.size(), 3u);
        EXPECT_EQ(f[0].dessin, "soleil");
        EXPECT_EQ(f[1].dessin, "ballon");
        EXPECT_NE(f[2].dessin, "");
        const double carte = objectAt(d, apercu)["rotation"].num();
        for (const FormeDApercu& g : f) {
            EXPECT_TRUE(g.dessinVisible) << g.forme << " shows its drawing, not a bare shape";
            EXPECT_NEAR(std::remainder(g.tourDuDessin - carte, 360.0), 0, 0.5)
                << g.forme << " stands upright on its card";
        }
        const Json avant = dumpAt(m.dir.path() / "avant.json");
        EXPECT_EQ(d["sounds"].arr().size(), avant["sounds"].arr().size()) << "previews are silent";
    }

    // The dictionary lost the ball's entry: the low circle stays a circle in its preview.
    TempDir res;
    const fs::path copie = res.path() / "res";
    fs::copy(fs::path(PAVO_SOURCE_DIR) / "resources", copie, fs::copy_options::recursive);
    std::ifstream in(copie / "dictionnaire.xml", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    in.close();
    std::string texte = s.str();
    const std::string ballon = "nom=\"Rond-Jaune-Bas-Grand-0\"";
    ASSERT_NE(texte.find(ballon), std::string::npos);
    texte.replace(texte.find(ballon), ballon.size(), "nom=\"Rond-Jaune-Bas-Grand-7\"");
    res.write("res/dictionnaire.xml", texte);
    m.extra = {"--resources", copie.string()};
    const Json d = m.run(kDebut + kAlbum + "wait 1.5\n");
    const std::vector<FormeDApercu> f = formesDe(d, "Fenetres/FenetreOuvrir/Apercu_1--");
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].dessin, "soleil");
    EXPECT_TRUE(f[0].dessinVisible);
    EXPECT_TRUE(f[1].dessin.empty() || f[1].dessin == "vide") << "no drawing: " << f[1].dessin;
}

} // namespace
} // namespace pavo::test
