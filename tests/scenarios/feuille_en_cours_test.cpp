// The sheet in progress through the program: kept in the store as the child works, put back
// at the next start with its drawings and one soft sound, cleared by a new picture and by
// the data reset, kept by a photo, never listed by the album, and put back in one piece
// under quick hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "album/dessin_lu.h"
#include "platform/files/prefs.h"
#include "support/run_program.h"

namespace pavo::test {
namespace {

const double kHatX = -7.9, kHatY = -4.2;      // the main button, as the scene places it
const double kBoutonNouveauY = kHatY + 1.7;   // the menu's new picture
const double kBoutonPhotoY = kHatY + 1.7 * 2; // the menu's photo
const double kAlbumX = -3.3, kAlbumY = -0.8;  // the album's round button, menu open
const double kOuiX = 0, kOuiY = -1.3;         // the yes of a question
const char* const kCle = "feuilleEnCours";    // the store key of the sheet in progress
const char* const kSonRetour = "Sons/feuille_retour";

// With seed 1 on a 16:9 screen, the bottom of the palette after each take: a circle goes
// high up (a sun), a pear low down (a snowman), a triangle high up (a shooting star).
const std::string kTroisFormes = "wait 3.5\n" + glisse(-8.14, -2.38, -4, 2.5) + "wait 2\n" +
                                 glisse(-8.14, -2.06, 0, -2.5) + "wait 2\n" +
                                 glisse(-8.14, -2.30, 4, 1.5);

// One shape lying on the sheet, as the dump shows it.
struct Posee {
    std::string forme;
    int couleur = 0, tour = 0;
    double x = 0, y = 0;
    std::string dessin; ///< the texture of the drawing it shows, "" for none
};

std::vector<Posee> feuille(const Json& d) {
    std::vector<Posee> out;
    const std::string parent = "Feuille/Formes/";
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind(parent, 0) != 0 || p.find('/', parent.size()) != std::string::npos) continue;
        const Json& f = fieldsOf(d, p, "_forme");
        if (!f.isObject() || f["dansLaPoubelle"].boolean()) continue;
        const Json& dm = fieldsOf(d, p, "_formeDessinManager");
        const Json& dessin = objectAt(d, dm["dessin"].str());
        out.push_back({f["forme"].str(), int(f["couleurInt"].num()), int(f["rotationInt"].num()),
                       o["localPosition"][0].num(), o["localPosition"][1].num(),
                       dessin.isObject() && dessin["activeInHierarchy"].boolean()
                           ? dessin["texture"].str()
                           : ""});
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.x < b.x; });
    return out;
}

std::string gardee(const Json& d) {
    return d["prefs"][kCle].str();
}

int combien(const Json& d, const std::string& clip) {
    int n = 0;
    for (const Json& s : d["sounds"].arr())
        n += s["clip"].str().rfind(clip, 0) == 0;
    return n;
}

// The same shapes at the same places (the store keeps hundredths of a unit).
void memesFormes(const std::vector<Posee>& a, const std::vector<Posee>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i].forme);
        EXPECT_EQ(a[i].forme, b[i].forme);
        EXPECT_EQ(a[i].couleur, b[i].couleur);
        EXPECT_EQ(a[i].tour, b[i].tour);
        EXPECT_NEAR(a[i].x, b[i].x, 0.006);
        EXPECT_NEAR(a[i].y, b[i].y, 0.006);
    }
}

// A program's data folder kept over several runs, each one a start of the program.
struct Demarrages {
    TempDir dir;
    Json run(const std::string& script, std::vector<std::string> extra = {"--skip-intro"}) {
        HeadlessRun h = runHeadless(dir, script, extra);
        EXPECT_EQ(h.run.status, 0) << h.run.output;
        return h.dump ? *h.dump : Json();
    }
    std::string chemin(const char* nom) const { return (dir.path() / nom).string(); }
    // Writes `valeurs` into the store before the next start, as an earlier run would have.
    void prepare(const std::vector<std::pair<std::string, std::string>>& textes, int parties) {
        Prefs prefs((dir.path() / "data").string());
        for (const auto& [cle, valeur] : textes)
            prefs.setString(cle, valeur);
        if (parties > 0) prefs.setInt("nombreDePartie", parties);
    }
};

// A circle high up, a pear low down and a triangle high up, as the store keeps them.
const std::string kTroisGardees = "100046005250"
                                  "201050004750"
                                  "302054005150"
                                  "#n#t#d";

TEST(SceneFeuilleEnCours, QuitWithThreeDrawingsAndStartAgainShowsTheSameThree) {
    // The last change, a turn of the circle, comes less than a second after the write of the
    // third shape: only the write at the end keeps it, by the back key or the window closed
    // (the scene is taken down the same way in both).
    const struct {
        const char* nom;
        const char* fin;
    } fins[] = {{"back key", "key Back\n"}, {"window closed", "frames 10\n"}};
    for (const auto& cas : fins) {
        SCOPED_TRACE(cas.nom);
        Demarrages d;
        // The pear moves a little (written at once), then the circle turns (written at the
        // end only).
        Json avant = d.run(kTroisFormes + "wait 2\ndump " + d.chemin("dessins.json") + "\n" +
                           glisse(0, -2.5, 0.5, -2.8) + "press -4 2.5\nrelease\n" + cas.fin);
        Json dessins = dumpAt(d.chemin("dessins.json"));
        std::vector<Posee> posees = feuille(avant);
        ASSERT_EQ(posees.size(), 3u);
        const DessinLu pendant = DessinLu::lis(gardee(avant));
        ASSERT_EQ(pendant.formes.size(), 3u);
        EXPECT_NEAR(pendant.formes[1].x, posees[1].x, 0.006) << "the move was written";
        EXPECT_EQ(pendant.formes[0].rotationInt, (posees[0].tour + 3) % 4)
            << "the turn was still to be written when the program ended";

        Json apres = d.run("wait 5\n");
        std::vector<Posee> revenues = feuille(apres);
        memesFormes(revenues, posees);
        std::vector<Posee> vues = feuille(dessins);
        ASSERT_EQ(vues.size(), 3u);
        for (std::size_t i = 0; i < revenues.size(); ++i) {
            EXPECT_NE(revenues[i].dessin, "");
            EXPECT_EQ(revenues[i].dessin, vues[i].dessin) << revenues[i].forme;
        }
        EXPECT_EQ(combien(apres, kSonRetour), 1) << "one sound for the whole sheet";
        EXPECT_EQ(combien(apres, "Sons/forme_sort"), 0) << "no leave-the-palette sound";
    }
}

TEST(SceneFeuilleEnCours, ANewPictureOrTheDataResetLeavesAnEmptySheetForTheNextStart) {
    const struct {
        const char* nom;
        std::string efface;
        bool feuilleVide; ///< the sheet on screen is emptied too
    } cas[] = {
        {"new picture",
         tap(kHatX, kHatY) + "wait 1\n" + tap(kHatX, kBoutonNouveauY) + "wait 1\n" +
             tap(kOuiX, kOuiY) + "wait 1.5\n",
         true},
        {"data reset", "call DEBUG viderPlayerPrefsOk\nwait 1.5\n", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Demarrages d;
        d.prepare({{kCle, kTroisGardees}}, 0);
        Json avant = d.run("wait 5\n" + c.efface);
        EXPECT_EQ(gardee(avant), "");
        EXPECT_EQ(feuille(avant).empty(), c.feuilleVide);
        Json apres = d.run("wait 5\n");
        EXPECT_TRUE(feuille(apres).empty());
        EXPECT_EQ(combien(apres, kSonRetour), 0);
        EXPECT_EQ(gardee(apres), "");
    }
}

TEST(SceneFeuilleEnCours, AChangeIsKeptWhenItSettlesAndAtMostOnceASecond) {
    Demarrages d;
    d.prepare({{kCle, kTroisGardees}}, 0);
    // Turns of the triangle: the first is kept at once, the second 10 frames later waits
    // for the second since the first write to pass; a held shape is kept only once let go.
    const std::string script = "wait 5\n" + tap(4, 1.5) + "dump " + d.chemin("un.json") +
                               "\nframes 10\n" + tap(4, 1.5) + "dump " + d.chemin("deux.json") +
                               "\nframes 46\ndump " + d.chemin("avant.json") + "\nframes 2\ndump " +
                               d.chemin("apres.json") + "\nwait 1\npress -4 2.5\nframes 40\ndump " +
                               d.chemin("tenue.json") + "\nrelease\n";
    Json fin = d.run(script);
    auto tour = [&](const char* nom) {
        const DessinLu lu = DessinLu::lis(gardee(dumpAt(d.chemin(nom))));
        return lu.formes.size() == 3 ? lu.formes[2].rotationInt : -1;
    };
    EXPECT_EQ(tour("un.json"), 3);
    EXPECT_EQ(tour("deux.json"), 3) << "less than a second after the last write";
    EXPECT_EQ(tour("avant.json"), 3);
    EXPECT_EQ(tour("apres.json"), 0) << "a second after the last write";
    // Held past the hold time, the circle changed colour; it is kept once let go.
    const DessinLu tenue = DessinLu::lis(gardee(dumpAt(d.chemin("tenue.json"))));
    const DessinLu lache = DessinLu::lis(gardee(fin));
    ASSERT_EQ(tenue.formes.size(), 3u);
    ASSERT_EQ(lache.formes.size(), 3u);
    EXPECT_EQ(tenue.formes[0].couleurInt, 0);
    EXPECT_EQ(lache.formes[0].couleurInt, 1);
}

TEST(SceneFeuilleEnCours, AChangeAfterTheDataResetKeepsTheSheetAgain) {
    Demarrages d;
    d.prepare({{kCle, kTroisGardees}}, 0);
    d.run("wait 5\ncall DEBUG viderPlayerPrefsOk\nwait 1.5\n" + tap(4, 1.5) + "wait 1\n");
    Json apres = d.run("wait 5\n");
    std::vector<Posee> revenues = feuille(apres);
    ASSERT_EQ(revenues.size(), 3u);
    EXPECT_EQ(revenues[2].forme, "Triangle");
    EXPECT_EQ(revenues[2].tour, 3) << "the turn after the reset";
}

TEST(SceneFeuilleEnCours, APhotoKeepsTheSheetAndTheAlbumListsOnlyThePhoto) {
    Demarrages d;
    d.prepare({{kCle, kTroisGardees}}, 0);
    Json photo = d.run("wait 5\n" + tap(kHatX, kHatY) + "wait 1\n" + tap(kHatX, kBoutonPhotoY) +
                       "wait 3.5\n");
    EXPECT_EQ(photo["prefs"]["dessinEnregistrer"].num(), 1);
    EXPECT_EQ(gardee(photo), kTroisGardees);

    Json album =
        d.run("wait 5\n" + tap(kHatX, kHatY) + "wait 1\n" + tap(kAlbumX, kAlbumY) + "wait 2\n");
    EXPECT_EQ(feuille(album).size(), 3u) << "the sheet came back after the photo";
    int apercus = 0;
    for (const Json& o : album["objects"].arr())
        apercus += o["path"].str().rfind("Fenetres/FenetreOuvrir/Apercu_", 0) == 0 &&
                   o["path"].str().find('/', 23) == std::string::npos;
    EXPECT_EQ(apercus, 1) << "the photo's picture only";
}

TEST(SceneFeuilleEnCours, ADamagedKeptSheetGivesWhatReadsAndIsKeptCleanAgain) {
    const struct {
        const char* nom;
        const char* garde;
        std::size_t formes;
        const char* ensuite; ///< what is kept once the sheet is back
    } cas[] = {
        {"a block cut short, no tags", "1000460052502010500", 1, "100046005250#n#t#d"},
        {"a colour beyond the table", "100046005250209050004750#n#t#d", 1, "100046005250#n#t#d"},
        {"nothing that reads", "abc#n#t#d", 0, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Demarrages d;
        d.prepare({{kCle, c.garde}}, 0);
        Json fin = d.run("wait 5\n");
        EXPECT_EQ(feuille(fin).size(), c.formes);
        EXPECT_EQ(gardee(fin), c.ensuite);
        for (const Json& l : fin["log"].arr())
            EXPECT_NE(l["level"].str(), "error") << l["text"].str();
    }
}

TEST(SceneFeuilleEnCours, OnTheRatingPageTheSheetComesBackWhenThePageCloses) {
    Demarrages d;
    // The fourth start shows the rating page first.
    d.prepare({{kCle, kTroisGardees}}, 3);
    const std::string page = d.chemin("page.json");
    Json apres = d.run("wait 3\ndump " + page + "\n" + tap(kHatX, kHatY) + "wait 2\n");
    Json surLaPage = dumpAt(page);
    EXPECT_TRUE(objectAt(surLaPage, "Fenetres/FenetreApropos")["activeInHierarchy"].boolean());
    EXPECT_TRUE(feuille(surLaPage).empty());
    std::vector<Posee> revenues = feuille(apres);
    ASSERT_EQ(revenues.size(), 3u);
    for (const Posee& p : revenues)
        EXPECT_NE(p.dessin, "") << p.forme;
    EXPECT_EQ(combien(apres, kSonRetour), 1);
}

TEST(SceneFeuilleEnCours, QuickHandsWhileTheSheetComesBackLeaveItWhole) {
    // The shapes come back 1 s in, riding up with the sheet for 2 s before their drawings.
    const struct {
        const char* nom;
        std::string mains;
        std::size_t formes;
        double x, y; ///< where the leftmost shape ends
        int tour;    ///< and its turn
    } cas[] = {
        {"a drag during the rise", "frames 10\n" + glisse(-4, 2, -5, 0.5), 3, -5, 0.5, 0},
        {"a tap during the rise", "frames 10\npress -4 2\nrelease\n", 3, -4, 2.5, 1},
        {"a throw during the rise", "frames 10\n" + glisse(-4, 2, -8.4, 2), 2, 0, -2.5, 1},
        {"the menu during the rise",
         "frames 10\n" + tap(kHatX, kHatY) + "wait 0.5\n" + tap(kHatX, kHatY), 3, -4, 2.5, 0},
        {"a turn of the device", "frames 5\norient 1\nframes 20\norient 0\n", 3, -4, 2.5, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Demarrages d;
        d.prepare({{kCle, kTroisGardees}}, 0);
        Json fin = d.run("wait 1\n" + c.mains + "wait 3.5\n");
        std::vector<Posee> posees = feuille(fin);
        ASSERT_EQ(posees.size(), c.formes);
        EXPECT_NEAR(posees[0].x, c.x, 0.3);
        EXPECT_NEAR(posees[0].y, c.y, 0.3);
        EXPECT_EQ(posees[0].tour, c.tour);
        for (const Posee& p : posees)
            EXPECT_NE(p.dessin, "") << p.forme;
        EXPECT_EQ(combien(fin, kSonRetour), 1);
        EXPECT_EQ(combien(fin, "Sons/forme_sort"), 0);
        // What is kept is what the sheet shows.
        const DessinLu lu = DessinLu::lis(gardee(fin));
        ASSERT_EQ(lu.formes.size(), c.formes);
        for (std::size_t i = 0; i < c.formes; ++i) {
            EXPECT_EQ(lu.formes[i].rotationInt, posees[i].tour);
            EXPECT_NEAR(lu.formes[i].x, posees[i].x, 0.006);
            EXPECT_NEAR(lu.formes[i].y, posees[i].y, 0.006);
        }
        for (const Json& l : fin["log"].arr())
            EXPECT_NE(l["level"].str(), "error") << l["text"].str();
    }
}

} // namespace
} // namespace pavo::test
