// The album held upright, through the program on the shipped scene: in a portrait window and
// in a landscape one turned to portrait, its cards show at the size they have in landscape,
// in fewer columns that stay on the screen and clear of the hat's corner, the list scrolls to
// its last card, and a tap opens the card under the finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/prefs.h"
#include "support/run_program.h"
#include "support/view.h"

namespace pavo::test {
namespace {

const std::string kDebut = "wait 3.5\n";
const std::string kListe = "call Fenetres album\nwait 3\n";
const int kDessins = 14;

// Record k: one shape of kind k mod 10 at its own x, so that the picture reopened tells
// which card was tapped.
double xDuDessin(int k) {
    return -6.0 + 0.5 * k;
}
std::vector<std::string> records() {
    std::vector<std::string> out;
    for (int k = 1; k <= kDessins; ++k) {
        const long x = std::lround((xDuDessin(k) + 50) * 100);
        std::ostringstream r;
        r << k % 10 << k % 5 << "00" << x << "5100#n#t#d2403" << (k < 10 ? "0" : "") << k
          << "02453107";
        out.push_back(r.str());
    }
    return out;
}

struct Cas {
    int w, h;
    int orientation; // -1: the window's own
};

std::string nom(const Cas& c) {
    return std::to_string(c.w) + "x" + std::to_string(c.h) +
           (c.orientation < 0 ? "" : " orient " + std::to_string(c.orientation));
}

// A box on the screen in world units.
struct Boite {
    double x0, y0, x1, y1;
    bool dans(const View& v) const {
        return x0 >= -v.halfW - 1e-3 && x1 <= v.halfW + 1e-3 && y0 >= -v.halfH - 1e-3 &&
               y1 <= v.halfH + 1e-3;
    }
    bool touche(const Boite& b) const {
        return x0 < b.x1 - 1e-3 && b.x0 < x1 - 1e-3 && y0 < b.y1 - 1e-3 && b.y0 < y1 - 1e-3;
    }
};

// The world scale of an object: the product of its own and its parents' local scales.
double echelle(const Json& d, const std::string& chemin) {
    double k = 1;
    for (std::size_t fin = chemin.find('/');; fin = chemin.find('/', fin + 1)) {
        k *= objectAt(d, chemin.substr(0, fin))["localScale"][0].num();
        if (fin == std::string::npos) return k;
    }
}

// The box an object of `w` × `h` local units covers, turned as the dump says.
Boite boite(const Json& d, const std::string& chemin, double w, double h) {
    const Json& o = objectAt(d, chemin);
    const double k = echelle(d, chemin);
    const bool quart = std::abs(std::remainder(o["rotation"].num(), 180.0)) > 45;
    const double dx = k * (quart ? h : w) / 2, dy = k * (quart ? w : h) / 2;
    const double x = o["position"][0].num(), y = o["position"][1].num();
    return {x - dx, y - dy, x + dx, y + dy};
}

struct Carte {
    int numero;
    std::string chemin;
    Boite fond;
};

// The cards of a dump, newest first, each with the box of its picture.
std::vector<Carte> cartes(const Json& d) {
    std::vector<Carte> out;
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind("Fenetres/FenetreOuvrir/Apercu_", 0) != 0 ||
            p.find('/', 23) != std::string::npos)
            continue;
        std::istringstream taille(fieldsOf(d, p + "/Fond", "Sprite")["size"].str());
        double w = 0, h = 0;
        taille >> w >> h;
        out.push_back(
            {int(fieldsOf(d, p, "_apercu")["numero"].num()), p, boite(d, p + "/Fond", w, h)});
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.numero > b.numero; });
    return out;
}

// Screen pixels a world unit: the view holds 17.78 units along the screen's long side.
double pixelsParUnite(const Cas& c) {
    return std::max(c.w, c.h) / (2 * viewOf(c.w, c.h).halfW);
}

struct Album {
    TempDir dir;
    Json run(const Cas& c, const std::string& script) {
        std::filesystem::remove_all(dir.path() / "data");
        Prefs prefs((dir.path() / "data").string());
        const std::vector<std::string> r = records();
        prefs.setInt("dessinEnregistrer", int(r.size()));
        for (std::size_t k = 0; k < r.size(); ++k)
            prefs.setString("dessin_" + std::to_string(k + 1), r[k]);
        const std::string tourne =
            c.orientation < 0 ? "" : "orient " + std::to_string(c.orientation) + "\nwait 1\n";
        HeadlessRun h =
            runHeadless(dir, kDebut + tourne + kListe + script,
                        {"--size", std::to_string(c.w) + "x" + std::to_string(c.h), "--seed", "7"});
        EXPECT_EQ(h.run.status, 0) << h.run.output;
        return h.dump ? *h.dump : Json();
    }
};

// The interface's up in the world, for a dump: the windows' container turns with it.
std::pair<double, double> haut(const Json& d) {
    const double a = objectAt(d, "Fenetres")["rotation"].num() * std::numbers::pi / 180;
    return {-std::sin(a), std::cos(a)};
}

// Held upright, the album's cards keep the size they have on a landscape screen, lie across
// the screen's short side in fewer columns without touching each other, the hat's corner or
// the screen's edges, and the whole first row shows. The list scrolls to its last card, and a
// tap opens the card under the finger, before and after the scroll.
TEST(SceneAlbumPortrait, CardsKeepTheirLandscapeSizeInFewerColumnsScrollAndOpen) {
    Album paysage;
    const Cas reference{1280, 720, -1};
    const std::vector<Carte> aPlat = cartes(paysage.run(reference, ""));
    ASSERT_EQ(aPlat.size(), std::size_t(kDessins));
    const double largeur = (aPlat[0].fond.x1 - aPlat[0].fond.x0) * pixelsParUnite(reference);
    const double hauteur = (aPlat[0].fond.y1 - aPlat[0].fond.y0) * pixelsParUnite(reference);
    EXPECT_NEAR(largeur, 216.7, 1) << "a card's picture, 8.6 x 6.8 at 0.35, in 72 px a unit";

    for (const Cas& c : {Cas{720, 1280, -1}, Cas{1280, 720, 3}, Cas{1280, 720, 1}}) {
        SCOPED_TRACE(nom(c));
        Album a;
        const Json d = a.run(c, "");
        const View v = viewOf(c.w, c.h);
        const auto [hx, hy] = haut(d);
        ASSERT_NEAR(std::abs(hx), 1, 1e-3) << "the interface stands upright";
        const std::vector<Carte> vues = cartes(d);
        ASSERT_EQ(vues.size(), std::size_t(kDessins));

        // The hat's press area, across the screen's short side (the world's y).
        const Json& chapeau = objectAt(d, "Chapeau/Bouton_principal");
        std::istringstream zone(
            fieldsOf(d, "Chapeau/Bouton_principal", "BoxCollider")["size"].str());
        double zw = 0, zh = 0;
        zone >> zw >> zh;
        const double demiChapeau = zh * echelle(d, "Chapeau/Bouton_principal") / 2;
        const double chapeauY = chapeau["position"][1].num();

        std::vector<double> colonnes;
        for (const Carte& k : vues) {
            SCOPED_TRACE(k.chemin);
            const double pw = (k.fond.y1 - k.fond.y0) * pixelsParUnite(c);
            const double ph = (k.fond.x1 - k.fond.x0) * pixelsParUnite(c);
            EXPECT_NEAR(pw, largeur, 1) << "as wide on the screen as in landscape";
            EXPECT_NEAR(ph, hauteur, 1) << "as tall on the screen as in landscape";
            EXPECT_GE(k.fond.y0, -v.halfH - 1e-3) << "runs off the screen's edge";
            EXPECT_LE(k.fond.y1, v.halfH + 1e-3) << "runs off the screen's edge";
            EXPECT_TRUE(k.fond.y1 <= chapeauY - demiChapeau || k.fond.y0 >= chapeauY + demiChapeau)
                << "passes under the hat as the list scrolls";
            for (const Carte& autre : vues)
                EXPECT_TRUE(&autre == &k || !k.fond.touche(autre.fond)) << autre.chemin;
            const double y = (k.fond.y0 + k.fond.y1) / 2;
            if (std::none_of(colonnes.begin(), colonnes.end(),
                             [&](double cy) { return std::abs(cy - y) < 0.1; }))
                colonnes.push_back(y);
        }
        EXPECT_LT(colonnes.size(), 3u) << "fewer columns than the landscape's three";
        EXPECT_GE(colonnes.size(), 1u);
        // Newest first, row after row from the interface's top.
        const double rang0 = (vues[0].fond.x0 + vues[0].fond.x1) / 2 * hx;
        const double rang1 =
            (vues[colonnes.size()].fond.x0 + vues[colonnes.size()].fond.x1) / 2 * hx;
        EXPECT_GT(rang0, rang1 - 1e-3) << "the second row stands below the first";
        for (std::size_t i = 0; i < colonnes.size(); ++i)
            EXPECT_TRUE(vues[i].fond.dans(v)) << "the first row shows whole: " << vues[i].chemin;
        EXPECT_FALSE(vues.back().fond.dans(v)) << "fourteen cards need a scroll";

        // A tap on the newest row's last card opens its picture.
        const Carte& deuxieme = vues[colonnes.size() - 1];
        const Json ouverte = a.run(c, tap((deuxieme.fond.x0 + deuxieme.fond.x1) / 2,
                                          (deuxieme.fond.y0 + deuxieme.fond.y1) / 2) +
                                          "wait 2\n");
        EXPECT_EQ(
            fieldsOf(ouverte, "Fenetres/FenetreOuvrir", "_fenetreOuvrir")["apercuSelectionner"]
                .str(),
            deuxieme.chemin);

        // A long drag toward the interface's top brings the last card wholly into view.
        const double de = -(v.halfW - 2), a_ = v.halfW - 2;
        const std::string monte = glisse(de * hx, 0, a_ * hx, 0) + "wait 1\n";
        const std::string chemin = a.dir.path().string() + "/monte.json";
        a.run(c, monte + "dump " + chemin + "\n");
        const Json monteD = dumpAt(chemin);
        const std::vector<Carte> apres = cartes(monteD);
        ASSERT_EQ(apres.size(), std::size_t(kDessins));
        const Carte& derniere = apres.back();
        ASSERT_EQ(derniere.numero, 1);
        EXPECT_TRUE(derniere.fond.dans(v)) << "the last card shows whole";
        EXPECT_TRUE(apres.front().fond.x0 > v.halfW || apres.front().fond.x1 < -v.halfW)
            << "the list has risen: its first card went off the top";

        // A tap on it opens the oldest picture: its one shape, where it was saved.
        const Json rouverte = a.run(c, monte +
                                           tap((derniere.fond.x0 + derniere.fond.x1) / 2,
                                               (derniere.fond.y0 + derniere.fond.y1) / 2) +
                                           "wait 2\n");
        EXPECT_EQ(
            fieldsOf(rouverte, "Fenetres/FenetreOuvrir", "_fenetreOuvrir")["apercuSelectionner"]
                .str(),
            derniere.chemin);
        int surLaFeuille = 0;
        for (const Json& o : rouverte["objects"].arr()) {
            const std::string& p = o["path"].str();
            if (p.rfind("Feuille/Formes/", 0) != 0 || p.find('/', 15) != std::string::npos)
                continue;
            ++surLaFeuille;
            EXPECT_NEAR(o["localPosition"][0].num(), xDuDessin(1), 1e-3) << "record 1's shape";
        }
        EXPECT_EQ(surLaFeuille, 1);
    }
}

} // namespace
} // namespace pavo::test
