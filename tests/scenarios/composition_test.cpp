// The heart of the toy through the program itself: the real scene and resources, driven by
// scripts, read back from the dump.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "dictionary/records.h"
#include "support/run_program.h"

namespace pavo::test {
namespace {

constexpr double kLeftEdge = -8.8889; // the screen's left edge: 10 units high at 16:9

struct Point {
    double x = 0, y = 0;
};

// One shape of the dump, with what the tests read of it.
struct Shape {
    std::string path, name, kind;
    Point at;
    double rotation = 0, scale = 0, slot = 0;
    int turn = 0, colour = 0, layer = 0;
    bool inPalette = false;
};

std::vector<Shape> shapesUnder(const Json& dump, const std::string& parent) {
    std::vector<Shape> out;
    for (const Json& o : dump["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind(parent + "/", 0) != 0 || p.find('/', parent.size() + 1) != std::string::npos)
            continue;
        const Json& f = fieldsOf(dump, p, "_forme");
        if (!f.isObject()) continue;
        Shape s{p,
                o["name"].str(),
                f["forme"].str(),
                {o["position"][0].num(), o["position"][1].num()},
                o["rotation"].num(),
                o["localScale"][0].num(),
                f["positionYDansLeMenu"].num(),
                int(f["rotationInt"].num()),
                int(f["couleurInt"].num()),
                int(o["layer"].num()),
                f["dansLeMenu"].boolean()};
        out.push_back(s);
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.slot < b.slot; });
    return out;
}
// The palette's shapes in column order from the bottom, as the palette lists them.
std::vector<Shape> palette(const Json& d) {
    std::vector<Shape> all = shapesUnder(d, "Menu/Menu_forme"), out;
    std::string names = fieldsOf(d, "Menu/Menu_forme", "_formeMenu")["formesDuMenu"].str() + ";";
    for (std::size_t at = 0, semi; (semi = names.find(';', at)) != std::string::npos;
         at = semi + 1) {
        std::string name = names.substr(at, semi - at);
        name.erase(0, name.find_first_not_of(' '));
        for (auto& s : all)
            if (s.name == name) out.push_back(s);
    }
    return out;
}
std::vector<Shape> sheet(const Json& d) {
    return shapesUnder(d, "Feuille/Formes");
}

const Shape* named(const std::vector<Shape>& list, const std::string& name) {
    for (auto& s : list)
        if (s.name == name) return &s;
    return nullptr;
}

// A press on `from`, a slow drag (3 frames a step, so that it is no tap) to `to`, a release.
std::string drag(Point from, Point to, int steps = 6) {
    std::string s = "press " + num(from.x) + " " + num(from.y) + "\nframes 3\n";
    for (int i = 1; i <= steps; ++i) {
        double t = double(i) / steps;
        s += "move " + num(from.x + (to.x - from.x) * t) + " " + num(from.y + (to.y - from.y) * t) +
             "\nframes 3\n";
    }
    return s + "release\n";
}

// The first start fills the palette once the intro has played (at once, headless).
const std::string kFill = "wait 2.5\n";

// Runs a script and returns its dump, failing the test when the run fails.
Json run(const std::string& script, const std::vector<std::string>& extra = {}) {
    return dumpOfRun(script, extra);
}

// The first palette shape of `kind` after the palette is filled.
Shape inPalette(const std::string& kind) {
    Json d = run(kFill);
    for (auto& s : palette(d))
        if (s.kind == kind && s.at.y > -3 && s.at.y < 4) return s; // above the hat
    ADD_FAILURE() << "no " << kind << " in view";
    return {};
}

// The shipped dictionary, to know what each key must show without copying it here.
const FormeXML* entry(const std::string& key) {
    static std::optional<RootXML> dico = [] {
        std::ifstream in(std::string(PAVO_SOURCE_DIR) + "/resources/dictionnaire.xml");
        std::stringstream s;
        s << in.rdbuf();
        return RootXML::LoadFromText(s.str());
    }();
    if (!dico) return nullptr;
    for (auto& f : dico->Formes)
        if (f.nom == key) return &f;
    return nullptr;
}

const Json* objectNamedUnder(const Json& dump, const std::string& prefix) {
    for (const Json& o : dump["objects"].arr())
        if (o["path"].str().rfind(prefix, 0) == 0) return &o;
    return nullptr;
}

int soundsOf(const Json& dump, const std::string& clip) {
    int n = 0;
    for (const Json& s : dump["sounds"].arr())
        n += s["clip"].str() == clip;
    return n;
}

TEST(ScenePalette, FillsWithTwentyShapesPoppingInOneAfterAnother) {
    // 0.25 s in: the first three have started growing, the fourth starts at 0.3 s.
    Json early = run("frames 15\n");
    std::vector<Shape> col = palette(early);
    ASSERT_EQ(col.size(), 20u);
    const char* kinds[] = {"Rond",    "Poire",  "Triangle", "Demirond", "Barre",
                           "Losange", "Courbe", "Tunnel",   "Ellipse",  "Rectangle"};
    for (std::size_t i = 0; i < col.size(); ++i)
        EXPECT_EQ(col[i].kind, kinds[i % 10]) << i;
    EXPECT_GT(col[0].scale, col[1].scale);
    EXPECT_GT(col[2].scale, 0);
    EXPECT_EQ(col[3].scale, 0);
    EXPECT_EQ(col[19].scale, 0);
    Json later = run(kFill);
    for (auto& s : palette(later))
        EXPECT_NEAR(s.scale, s.kind == "Tunnel" ? 1.275 : 1.5, 1e-4);
}

TEST(ScenePalette, AShapeDraggedPastTheBandLandsOnTheSheetAndIsReplaced) {
    Shape circle = inPalette("Rond");
    Json d = run(kFill + drag(circle.at, {-3, 2}) + "wait 1\n");
    std::vector<Shape> onSheet = sheet(d);
    ASSERT_EQ(onSheet.size(), 1u);
    EXPECT_EQ(onSheet[0].kind, "Rond");
    EXPECT_EQ(onSheet[0].layer, 9);
    EXPECT_FALSE(onSheet[0].inPalette);
    EXPECT_NEAR(onSheet[0].at.x, -3, 0.05);
    EXPECT_NEAR(onSheet[0].scale, 2.5, 1e-4);
    std::vector<Shape> col = palette(d);
    ASSERT_EQ(col.size(), 20u);
    EXPECT_EQ(col.back().kind, "Rond") << "the new shape of its kind is at the top of the column";
    EXPECT_EQ(named(col, circle.name), nullptr);
    EXPECT_EQ(soundsOf(d, "Sons/forme_sort1") + soundsOf(d, "Sons/forme_sort2") +
                  soundsOf(d, "Sons/forme_sort3"),
              1);
}

// A shape on the sheet, then what a gesture on it does.
struct SceneGesture : ::testing::Test {
    void SetUp() override {
        circle = inPalette("Rond");
        // Long enough for the palette to come back after the drag.
        setup = kFill + drag(circle.at, {-2, 2.5}) + "wait 2\n";
    }
    Shape circle;
    std::string setup;
    const Point at{-2, 2.5};
};

TEST_F(SceneGesture, AQuickTapTurnsAQuarterTurnSmoothly) {
    Json before = run(setup);
    int turn = sheet(before)[0].turn;
    std::string tap = "press -2 2.5\nrelease\n";
    Json soon = run(setup + tap + "frames 1\n");
    Json done = run(setup + tap + "wait 1\n");
    EXPECT_EQ(sheet(soon)[0].turn, (turn + 1) % 4);
    double moved = std::fabs(sheet(soon)[0].rotation - sheet(before)[0].rotation);
    EXPECT_GT(moved, 1);
    EXPECT_LT(moved, 89) << "the turn is smooth, not a jump";
    EXPECT_NEAR(std::fmod(sheet(done)[0].rotation - sheet(before)[0].rotation + 360, 360), 90, 0.5);
}

TEST_F(SceneGesture, HoldingStillChangesTheColourTwiceAndDoesNotTurn) {
    Json before = run(setup);
    Json after = run(setup + "press -2 2.5\nwait 1.2\nrelease\nwait 1\n");
    Shape a = sheet(before)[0], b = sheet(after)[0];
    EXPECT_EQ(b.colour, (a.colour + 2) % 5);
    EXPECT_EQ(b.turn, a.turn);
    EXPECT_EQ(soundsOf(after, "Sons/forme_couleur"), 2);
}

TEST_F(SceneGesture, HoldingSlidesThePaletteAwayAndTheReleaseBringsItBack) {
    auto menuX = [](const Json& d) { return objectAt(d, "Menu")["position"][0].num(); };
    auto trash = [](const Json& d) { return objectAt(d, "Place_poubelle/Poubelle"); };
    double rest = menuX(run(setup));
    Json away = run(setup + "press -2 2.5\nwait 0.45\nwait 0.4\n");
    EXPECT_NEAR(menuX(away), rest - 2, 1e-3);
    EXPECT_TRUE(trash(away)["active"].boolean());
    EXPECT_NEAR(trash(away)["localPosition"][1].num(), 0, 1e-3);
    std::string release = "press -2 2.5\nwait 0.45\nrelease\n";
    Json waiting = run(setup + release + "wait 1.4\n");
    EXPECT_NEAR(menuX(waiting), rest - 2, 1e-3) << "the palette waits 1.5 s before it comes back";
    Json back = run(setup + release + "wait 2\n");
    EXPECT_NEAR(menuX(back), rest, 1e-3);
    EXPECT_NEAR(trash(back)["localPosition"][1].num(), -2, 1e-3);
}

TEST_F(SceneGesture, ADropAtTheLeftEdgeThrowsTheShapeAway) {
    std::string toEdge = setup + drag(at, {kLeftEdge + 0.7, 0});
    Json soon = run(toEdge + "frames 2\n");
    ASSERT_EQ(sheet(soon).size(), 1u) << "it shrinks away for half a second";
    EXPECT_EQ(soundsOf(soon, "Sons/forme_poubelle"), 1);
    Json gone = run(toEdge + "wait 0.6\n");
    EXPECT_TRUE(sheet(gone).empty());
    Json kept = run(setup + drag(at, {kLeftEdge + 1.3, 0}) + "wait 0.6\n");
    EXPECT_EQ(sheet(kept).size(), 1u) << "1.3 units from the edge is on the sheet";
}

TEST(ScenePalette, AVerticalDragInTheBandScrollsTheColumnWithItsTick) {
    Shape circle = inPalette("Rond");
    auto columnY = [](const Json& d) {
        return objectAt(d, "Menu/Menu_forme")["position"][1].num();
    };
    Json before = run(kFill);
    std::string scroll = "press " + num(circle.at.x) + " " + num(circle.at.y) + "\n";
    for (int i = 1; i <= 60; ++i)
        scroll += "move " + num(circle.at.x) + " " + num(circle.at.y - 3.0 * i / 60) + "\n";
    Json after = run(kFill + scroll + "release\nframes 1\n");
    EXPECT_NEAR(columnY(after), columnY(before) - 3, 0.06);
    EXPECT_GE(soundsOf(after, "Sons/menu_tic"), 2);
    EXPECT_TRUE(sheet(after).empty()) << "a vertical pull does not take the shape out";
    // Every shape stays inside the wrap thresholds: those past one jumped to the other end.
    double h = fieldsOf(after, "Menu/Menu_forme", "_formeMenu")["hauteurDuMenu"].num();
    for (auto& s : palette(after)) {
        EXPECT_LE(s.at.y, h / 1.73 + 1e-3) << s.name;
        EXPECT_GE(s.at.y, -h / 2.4 - 1e-3) << s.name;
    }
}

// The wheel, or a two-finger swipe on a touchpad in fractions of a notch, scrolls the column
// when the pointer is over the band, one tick of travel a notch; elsewhere it does nothing.
TEST(ScenePalette, TheWheelOverTheBandScrollsTheColumn) {
    struct Case {
        const char* what;
        double x;
        std::vector<double> notches;
        double moved; // world units the column moves up
        int ticks;    // at least
    };
    const std::vector<Case> cases = {
        {"towards oneself", kLeftEdge + 1, {-3}, 2.1, 1},
        {"away, notch by notch", kLeftEdge + 1, {1, 1}, -1.4, 2},
        {"a swipe in fractions", kLeftEdge + 1, {0.25, 0.25, 0.25, 0.25}, -0.7, 1},
        {"over the sheet", kLeftEdge + 5, {-3}, 0, 0},
    };
    auto columnY = [](const Json& d) {
        return objectAt(d, "Menu/Menu_forme")["position"][1].num();
    };
    const Json before = run(kFill);
    for (const Case& c : cases) {
        std::string script = kFill + "move " + num(c.x) + " 0\n";
        for (double n : c.notches)
            script += "wheel " + num(n) + "\n";
        const Json after = run(script + "frames 1\n");
        EXPECT_NEAR(columnY(after), columnY(before) + c.moved, 1e-3) << c.what;
        const int ticks = soundsOf(after, "Sons/menu_tic");
        EXPECT_GE(ticks, c.ticks) << c.what;
        EXPECT_EQ(ticks > 0, c.ticks > 0) << c.what;
        EXPECT_TRUE(sheet(after).empty()) << c.what;
        if (c.moved == 0) continue;
        double h = fieldsOf(after, "Menu/Menu_forme", "_formeMenu")["hauteurDuMenu"].num();
        for (auto& s : palette(after)) {
            EXPECT_LE(s.at.y, h / 1.73 + 1e-3) << c.what << " " << s.name;
            EXPECT_GE(s.at.y, -h / 2.4 - 1e-3) << c.what << " " << s.name;
        }
    }
}

// ---- recognition ---------------------------------------------------------------------

struct Drop {
    const char* place;
    Point to;
};

TEST(SceneRecognition, ACircleAboveIsTheSunAndBelowTheBall) {
    Shape circle = inPalette("Rond");
    for (Drop drop : {Drop{"Haut", {-1, 3}}, Drop{"Bas", {-1, -3}}}) {
        std::string key = std::string("Rond-Jaune-") + drop.place + "-Grand-0";
        const FormeXML* e = entry(key);
        ASSERT_TRUE(e && e->png && e->son) << key;
        std::string dropped = kFill + drag(circle.at, drop.to);
        // The drawing comes 0.4 s after the release, not before.
        Json waiting = run(dropped + "wait 0.35\n");
        const Json* bare = objectNamedUnder(waiting, sheet(waiting)[0].path + "/d_");
        ASSERT_NE(bare, nullptr);
        EXPECT_EQ((*bare)["texture"].str(), "Divers_png/vide") << key;
        Json shown = run(dropped + "wait 0.45\n");
        Shape s = sheet(shown)[0];
        EXPECT_GT(s.scale, 1.2) << "the shape pops back from 1.2 as its drawing appears";
        EXPECT_LT(s.scale, 2.5);
        const Json* dessin = objectNamedUnder(shown, s.path + "/d_");
        ASSERT_NE(dessin, nullptr) << key;
        EXPECT_EQ((*dessin)["texture"].str(), "Dessin_png/" + *e->png);
        EXPECT_EQ(soundsOf(shown, "Sons/" + *e->son), 1) << key;
        for (const Json& snd : shown["sounds"].arr())
            if (snd["clip"].str() == "Sons/" + *e->son) {
                EXPECT_NEAR(snd["position"][0].num(), s.at.x, 0.05);
                EXPECT_NEAR(snd["position"][1].num(), s.at.y, 0.05);
            }
        // At rest: the animation ended on cell 15 and the bonus drawings are laid out.
        Json rest = run(dropped + "wait 2\n");
        Shape r = sheet(rest)[0];
        const Json* last = objectNamedUnder(rest, r.path + "/d_");
        ASSERT_NE(last, nullptr);
        EXPECT_NEAR((*last)["textureOffset"][0].num(), 0.75, 1e-4) << key;
        EXPECT_NEAR((*last)["textureOffset"][1].num(), 0, 1e-4) << key;
        EXPECT_NEAR(r.scale, 2.5, 1e-4);
        int bonus = 0;
        for (const Json& o : rest["objects"].arr())
            bonus += o["path"].str().rfind(r.path + "/dessinsBonus/", 0) == 0;
        EXPECT_EQ(bonus, int(e->DessinsBonus.size())) << key;
    }
}

// A tap 0.1 s after the drop drops it again (a circle turned is still a circle).
TEST(SceneRecognition, ASecondDropWithinTheWaitShowsOnce) {
    Shape circle = inPalette("Rond");
    const FormeXML* e = entry("Rond-Jaune-Haut-Grand-0");
    ASSERT_TRUE(e && e->son);
    Json d = run(kFill + drag(circle.at, {-1, 3}) + "frames 6\npress -1 3\nrelease\nwait 1.5\n");
    EXPECT_EQ(soundsOf(d, "Sons/" + *e->son), 1);
}

// ---- orientation ---------------------------------------------------------------------

TEST(SceneOrientation, EachTurnTurnsTheInterfaceAndTheDrawingsFollowTheNewUp) {
    Shape circle = inPalette("Rond");
    std::string dropped = kFill + drag(circle.at, {-3, 2}) + "wait 1.5\n";
    const char* places[] = {"Haut", "Bas", "Bas", "Haut"}; // a shape up and to the left
    for (int o = 0; o < 4; ++o) {
        std::string turn = o == 0 ? "orient 1\nwait 1\norient 0\n" : "orient " + num(o) + "\n";
        Json mid = run(dropped + turn + "frames 12\n");
        Json d = run(dropped + turn + "wait 2\n");
        double angle = -90.0 * o;
        auto rot = [](const Json& j, const char* p) { return objectAt(j, p)["rotation"].num(); };
        auto same = [](double a, double b) { return std::fabs(std::remainder(a - b, 360)) < 0.01; };
        EXPECT_TRUE(same(rot(d, "Place_poubelle/Poubelle"), angle))
            << o << " " << rot(d, "Place_poubelle/Poubelle");
        EXPECT_TRUE(same(rot(d, "Feuille/Ligne_horizon"), angle)) << o;
        EXPECT_TRUE(same(rot(d, "Fenetres"), angle)) << o;
        if (o != 0) {
            EXPECT_FALSE(same(rot(mid, "Feuille/Ligne_horizon"), angle)) << "0.4 s tweens";
        }
        Shape s = sheet(d)[0];
        std::string key = "Rond-Jaune-" + std::string(places[o]) + "-Grand-0";
        const Json& manager = fieldsOf(d, s.path, "_formeDessinManager");
        EXPECT_EQ(manager["nom"].str(), key) << o;
        const Json* dessin = objectNamedUnder(d, s.path + "/d_");
        ASSERT_NE(dessin, nullptr) << o;
        EXPECT_TRUE(same((*dessin)["rotation"].num(), angle)) << "upright for the new up, " << o;
    }
}

TEST(SceneOrientation, FlatAndTheSameOrientationAgainDoNothing) {
    Shape circle = inPalette("Rond");
    std::string dropped = kFill + drag(circle.at, {-3, 2}) + "wait 1.5\n";
    Json d = run(dropped + "orient flat\nframes 2\norient 0\nframes 2\n");
    EXPECT_EQ(fieldsOf(d, "Main Camera", "_orientationEcran")["orientationInt"].num(), 0);
    // The drawing's name may be said meanwhile; its voice is no new recognition.
    auto sansVoix = [](const Json& dump) {
        int n = 0;
        for (const Json& s : dump["sounds"].arr())
            n += s["clip"].str().rfind("Sons/Voix/", 0) != 0;
        return n;
    };
    int sounds = sansVoix(d);
    Json later = run(dropped + "orient flat\nframes 2\norient 0\nwait 1\n");
    EXPECT_EQ(sansVoix(later), sounds) << "no shape was recognised again";
}

// ---- presses that reach the shape under the finger ----------------------------------------

// A shape high on the sheet, or at the right edge turned to portrait, lies deep; a press
// still reaches it (the sheet's bounding boxes never take one), and its depth stays in front
// of the paper and behind the dialogs' veils.
TEST(ScenePress, AShapeHighUpOrAtTheEdgeStillTakesItsTap) {
    Shape circle = inPalette("Rond");
    struct Case {
        Point at;
        const char* orient;
    };
    for (const Case& c : {Case{{-1, 4.2}, "0"}, Case{{7.8, 0}, "3"}, Case{{7.8, 0}, "1"}}) {
        SCOPED_TRACE(std::string("orientation ") + c.orient);
        std::string dropped =
            kFill + drag(circle.at, c.at) + "wait 2\norient " + c.orient + "\nwait 2\n";
        Json before = run(dropped);
        ASSERT_EQ(sheet(before).size(), 1u);
        double z = objectAt(before, sheet(before)[0].path)["position"][2].num();
        EXPECT_GT(z, -4.5) << "behind every veil";
        EXPECT_LT(z, 6.5) << "in front of the paper";
        Shape s = sheet(before)[0];
        Json after =
            run(dropped + "press " + num(s.at.x) + " " + num(s.at.y) + "\nrelease\n" + "wait 1\n");
        EXPECT_EQ(sheet(after)[0].turn, (s.turn + 1) % 4) << "the tap reached the shape";
    }
}

// A thin or hollow palette shape is taken by a press beside its thin outline or in its
// hollow: its press area is at least a unit across. (A 4:3 screen shows more of the column.)
TEST(ScenePress, ThinAndHollowShapesAreTakenByAPressOnTheirPicture) {
    const std::vector<std::string> tall{"--size", "800x600"};
    std::vector<Shape> column = palette(run(kFill, tall));
    for (const char* kind : {"Barre", "Tunnel", "Courbe"}) { // the ellipse is as thin as the bar
        SCOPED_TRACE(kind);
        auto s = std::find_if(column.begin(), column.end(), [&](const Shape& c) {
            return c.kind == kind && c.at.y > -4 && c.at.y < 5.5;
        });
        ASSERT_NE(s, column.end()) << "no " << kind << " in view";
        // Beside a thin shape across its thin side; a hollow one at the centre of its box.
        const bool fine = std::string(kind) == "Barre";
        const double dx = fine && s->turn % 2 ? 0.2 : 0, dy = fine && s->turn % 2 == 0 ? 0.2 : 0;
        Point beside{s->at.x + dx, s->at.y + dy};
        Json d = run(kFill + drag(beside, {-3, beside.y}) + "wait 1\n", tall);
        std::vector<Shape> onSheet = sheet(d);
        ASSERT_EQ(onSheet.size(), 1u) << "the press missed the " << kind;
        EXPECT_EQ(onSheet[0].kind, kind);
    }
}
} // namespace
} // namespace pavo::test
