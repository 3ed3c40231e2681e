// A crowded sheet through the program: its shapes stay in view when the crowd pushes them
// towards the open left side, whether a picture with too many shapes comes back (at the
// start or from the album) or a child drags shapes across the crowd; and the throw-away
// edge still takes what a finger drags there, the shape going where the finger takes it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/prefs.h"
#include "support/run_program.h"

namespace pavo::test {
namespace {

const double kBordX = 160.0 / 9 / 2, kBordY = 5; // half the view at 16:9

// The twelve characters of one shape of a picture's record: kind i mod 10, colour i mod 5,
// turn i / 3 mod 4.
std::string bloc(int i, double x, double y) {
    auto quatre = [](double c) {
        const std::string t = std::to_string(std::lround((c + 50) * 100));
        return std::string(4 - t.size(), '0') + t;
    };
    return std::to_string(i % 10) + std::to_string(i % 5) + std::to_string(i / 3 % 4) + "0" +
           quatre(x) + quatre(y);
}

// A picture of cols × rows shapes of every kind in a grid over the sheet: more than lie
// side by side on it once cols × rows passes a hundred or so.
std::string grille(int cols, int rows) {
    std::string r;
    for (int i = 0; i < cols * rows; ++i)
        r += bloc(i, -7 + 15.0 * (i % cols) / (cols - 1), -4.5 + 9.0 * (i / cols) / (rows - 1));
    return r + "#n#t#d";
}

struct Posee {
    std::string path;
    double x = 0, y = 0;
    bool jetee = false;
};

std::vector<Posee> feuille(const Json& d) {
    std::vector<Posee> out;
    const std::string parent = "Feuille/Formes/";
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind(parent, 0) != 0 || p.find('/', parent.size()) != std::string::npos ||
            !o["activeInHierarchy"].boolean())
            continue;
        out.push_back({p, o["position"][0].num(), o["position"][1].num(),
                       fieldsOf(d, p, "_forme")["dansLaPoubelle"].boolean()});
    }
    return out;
}

void toutesEnVue(const Json& d, std::size_t combien) {
    const std::vector<Posee> formes = feuille(d);
    EXPECT_EQ(formes.size(), combien) << "every shape is still on the sheet";
    for (const Posee& f : formes) {
        EXPECT_LE(std::abs(f.x), kBordX) << f.path << " at " << f.x << " " << f.y;
        EXPECT_LE(std::abs(f.y), kBordY) << f.path << " at " << f.x << " " << f.y;
    }
}

// A program run on a store holding `textes`, as an earlier run left it; the album's count
// says how many of them are saved pictures.
Json run(const std::vector<std::pair<std::string, std::string>>& textes,
         const std::string& script) {
    TempDir dir;
    {
        Prefs prefs((dir.path() / "data").string());
        int dessins = 0;
        for (const auto& [cle, valeur] : textes) {
            prefs.setString(cle, valeur);
            dessins += cle.rfind("dessin_", 0) == 0;
        }
        if (dessins > 0) prefs.setInt("dessinEnregistrer", dessins);
    }
    HeadlessRun h = runHeadless(dir, script, {"--skip-intro", "--seed", "1"});
    EXPECT_EQ(h.run.status, 0) << h.run.output;
    return h.dump ? *h.dump : Json();
}

// Drags of a child across the crowd towards the palette, stopping short of the throw-away
// edge: a press in the crowd, a slow drag, a release, half a second.
std::string glisseesVersLaGauche(int n) {
    std::mt19937 draw(1);
    std::uniform_real_distribution<double> depuisX(-5, 6), y(-4, 4), versX(-7, -5.5);
    std::string s;
    for (int i = 0; i < n; ++i) {
        const double x0 = depuisX(draw), y0 = y(draw), x1 = versX(draw), y1 = y(draw);
        s += glisse(x0, y0, x1, y1) + "frames 30\n";
    }
    return s;
}

// A picture holding more shapes than lie side by side pushed some out through the open left
// side as its shapes found room; so did a child's drags across a full sheet.
TEST(SceneCrowdedSheet, NoShapeRestsOutOfView) {
    const std::string plein = grille(15, 10), presque = grille(12, 10);
    struct Cas {
        const char* nom;
        std::vector<std::pair<std::string, std::string>> store;
        std::string script;
        std::size_t formes;
    };
    const Cas cas[] = {
        {"a full picture kept from the last run", {{"feuilleEnCours", plein}}, "wait 8\n", 150},
        {"a full picture reopened from the album",
         {{"dessin_1", plein}},
         "wait 1\ncall Fenetres album\nwait 1\n" + tap(-3.15, 2.8) + "wait 8\n",
         150},
        {"a child's drags across a nearly full sheet",
         {{"feuilleEnCours", presque}},
         "wait 4\n" + glisseesVersLaGauche(15) + "wait 5\n",
         120},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        toutesEnVue(run(c.store, c.script), c.formes);
    }
}

// A bar lying along the sheet, held by its right end and dragged to the left edge, lies where
// the finger takes it, its middle out of view, and is thrown away when let go there.
TEST(SceneCrowdedSheet, TheThrowAwayEdgeStillTakesWhatAFingerDragsThere) {
    const std::string barre = bloc(25, 0, 3) + "#n#t#d";
    std::ostringstream s;
    s << "wait 3\n" << glisse(1, 3, -8.7, 3, false) << "frames 10\n";
    TempDir dir;
    const std::string tenue = (dir.path() / "tenue.json").string();
    s << "dump " << tenue << "\nrelease\nwait 1\n";
    const Json fin = run({{"feuilleEnCours", barre}}, s.str());
    const std::vector<Posee> pendant = feuille(dumpAt(tenue));
    ASSERT_EQ(pendant.size(), 1u);
    EXPECT_NEAR(pendant[0].x, -8.7 - 1, 0.01) << "held by its end, past the edge";
    EXPECT_FALSE(pendant[0].jetee);
    EXPECT_TRUE(feuille(fin).empty()) << "thrown away";
}

} // namespace
} // namespace pavo::test
