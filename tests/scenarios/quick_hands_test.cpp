// A child's quick hands through the program itself: presses that come faster than the
// animations they start, on the shipped scene, read back from the dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "support/run_program.h"
#include "support/view.h"

namespace pavo::test {
namespace {

struct Point {
    double x = 0, y = 0;
};

std::string at(Point p) {
    return num(p.x) + " " + num(p.y) + "\n";
}

std::string tap(Point p) {
    return "press " + at(p) + "release\n";
}

// A press on `from`, a drag to `to` in `steps` moves `gap` frames apart, a release.
std::string drag(Point from, Point to, int steps, int gap) {
    std::string s = "press " + at(from);
    for (int i = 1; i <= steps; ++i) {
        double t = double(i) / steps;
        s += "move " + at({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        if (gap > 0) s += "frames " + std::to_string(gap) + "\n";
    }
    return s + "release\n";
}

Point positionOf(const Json& o) {
    return {o["position"][0].num(), o["position"][1].num()};
}

// The first start fills the palette once the intro has played (at once, headless).
const std::string kFill = "wait 2.5\n";

Json run(const std::string& script, const std::vector<std::string>& extra = {}) {
    return dumpOfRun(script, extra);
}

// One run of the steps one after the other, with the dump after each step.
std::vector<Json> snapshots(const std::vector<std::string>& steps,
                            const std::vector<std::string>& extra = {}) {
    TempDir dir;
    std::string script;
    for (std::size_t i = 0; i < steps.size(); ++i)
        script += steps[i] + "dump " + (dir.path() / (std::to_string(i) + ".json")).string() + "\n";
    HeadlessRun h = runHeadless(dir, script, extra);
    EXPECT_EQ(h.run.status, 0) << h.run.output;
    std::vector<Json> out;
    for (std::size_t i = 0; i < steps.size(); ++i)
        out.push_back(dumpAt(dir.path() / (std::to_string(i) + ".json")));
    return out;
}

// ---- what the dump says --------------------------------------------------------------

std::vector<const Json*> shapesOnTheSheet(const Json& dump) {
    std::vector<const Json*> out;
    for (const Json& o : dump["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind("Feuille/Formes/", 0) == 0 && p.find('/', 15) == std::string::npos)
            out.push_back(&o);
    }
    return out;
}

bool hasEnabled(const Json& object, const std::string& type) {
    for (const Json& c : object["components"].arr())
        if (c["type"].str() == type && c["enabled"].boolean()) return true;
    return false;
}

const char* const kMenuButtons[] = {"nouveau", "enregistrer", "aide", "apropos", "langue"};

// What the dump shows against what its flags say, one line per disagreement: the main
// menu's buttons and the palette are on screen exactly when the flags say so, the palette's
// frame stands where its flag says, every shape on the sheet can be pressed and is in view.
std::vector<std::string> disagreements(const Json& d) {
    std::vector<std::string> out;
    const View view = viewOf(d);
    const Json& hat = fieldsOf(d, "Chapeau/Bouton_principal", "_boutonPrincipal");
    const bool hidden = hat["tout_est_cacher"].boolean();
    const bool menuShown = hat["menu_principal_ouvert"].boolean() && !hidden;
    for (const char* b : kMenuButtons) {
        const Json& o = objectAt(d, std::string("Menu_principal/") + b);
        bool shown =
            o["activeInHierarchy"].boolean() && view.holds(positionOf(o).x, positionOf(o).y);
        if (shown != menuShown)
            out.push_back(std::string("menu button ") + b + (shown ? " shown" : " not shown"));
    }
    // The column scrolls along y and slides away along x.
    double column = positionOf(objectAt(d, "Menu/Menu_forme")).x;
    bool paletteShown = std::abs(column) <= view.halfW;
    if (paletteShown != (!menuShown && !hidden))
        out.push_back(paletteShown ? "palette shown" : "palette not shown");
    const Json& frame = fieldsOf(d, "Menu", "_menu");
    double rest = std::stod(frame["startPosition"].str()); // "x y z"
    double slid = frame["menuCacher"].boolean() ? frame["decalage_transition"].num() : 0;
    if (std::abs(positionOf(objectAt(d, "Menu")).x - (rest - slid)) > 1e-3)
        out.push_back("palette frame not where menuCacher says");
    // While the about window shows, the sheet waits out of view with its shapes on it.
    const Point sheet = positionOf(objectAt(d, "Feuille"));
    for (const Json* s : shapesOnTheSheet(d)) {
        const std::string& name = (*s)["name"].str();
        Point p = positionOf(*s);
        if (!hasEnabled(*s, "PolygonCollider")) out.push_back(name + " without its collider");
        if (!view.holds(p.x - sheet.x, p.y - sheet.y)) out.push_back(name + " off the view");
    }
    return out;
}

std::string lines(const std::vector<std::string>& v) {
    std::string s;
    for (auto& l : v)
        s += l + "\n";
    return s;
}

// The places a child presses, as the filled scene has them.
struct Places {
    Point hat, circle, paletteColumn;
    std::vector<Point> paletteShapes; ///< those in view, above the hat
};
Places placesOf(const Json& d) {
    Places p{positionOf(objectAt(d, "Chapeau/Bouton_principal")),
             {},
             positionOf(objectAt(d, "Menu/Menu_forme")),
             {}};
    for (const Json& o : d["objects"].arr()) {
        const std::string& path = o["path"].str();
        Point at = positionOf(o);
        if (path.rfind("Menu/Menu_forme/+", 0) != 0 || path.find('/', 16) != std::string::npos ||
            at.y < -3 || at.y > 4)
            continue;
        p.paletteShapes.push_back(at);
        if (path.rfind("Menu/Menu_forme/+Rond", 0) == 0) p.circle = at;
    }
    return p;
}
const Places& places() {
    static const Places p = placesOf(run(kFill));
    return p;
}

// ---- the cases -----------------------------------------------------------------------

// A circle taken out of the palette and dropped at (-2, 2.5); its drawing then waits 0.4 s.
std::string dropped() {
    return kFill + drag(places().circle, {-2, 2.5}, 4, 3);
}
const std::string kFlickToTheTrash = drag({-2, 2.5}, {-8.3, 0}, 2, 0);

TEST(SceneQuickHands, AThrownShapeIsGoneHalfASecondLater) {
    struct Case {
        const char* name;
        std::string throwIt;
    };
    const Case cases[] = {
        {"flicked to the trash while its drawing is pending", "frames 6\n" + kFlickToTheTrash},
        {"redrawn by a turn of the device while it shrinks",
         "wait 1\n" + kFlickToTheTrash + "frames 2\norient 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Json> d =
            snapshots({dropped() + c.throwIt + "frames 2\n", "frames 30\n", "wait 2\n"});
        ASSERT_EQ(shapesOnTheSheet(d[0]).size(), 1u) << "it shrinks away";
        EXPECT_FALSE(hasEnabled(*shapesOnTheSheet(d[0])[0], "PolygonCollider"))
            << "a thrown shape no longer takes presses";
        for (std::size_t later : {1, 2}) {
            EXPECT_TRUE(shapesOnTheSheet(d[later]).empty()) << later;
            EXPECT_EQ(fieldsOf(d[later], "Menu/Menu_forme", "_formeMenu")["formes"].str(), "")
                << later;
        }
    }
}

TEST(SceneQuickHands, TheMenuShowsWhatItsFlagSaysAfterQuickPressesOfTheHat) {
    struct Case {
        const char* name;
        std::string presses;
        bool open;
    };
    const Point hat = places().hat;
    const Case cases[] = {
        {"a double tap, presses 3 frames apart", tap(hat) + "frames 1\n" + tap(hat), false},
        {"a double tap from the open menu", tap(hat) + "wait 1\n" + tap(hat) + tap(hat), true},
        {"three taps", tap(hat) + tap(hat) + "frames 1\n" + tap(hat), true},
        {"a tap as the buttons come in", tap(hat) + "frames 12\n" + tap(hat), false},
        {"the Menu key and a tap", "key Menu\nframes 2\n" + tap(hat), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json d = run(kFill + c.presses + "wait 1\n");
        EXPECT_EQ(
            fieldsOf(d, "Chapeau/Bouton_principal", "_boutonPrincipal")["menu_principal_ouvert"]
                .boolean(),
            c.open);
        EXPECT_EQ(lines(disagreements(d)), "");
    }
    // Opened again as its buttons slide out: none of them goes out on the way back in.
    Json d =
        run(kFill + tap(hat) + "wait 1\n" + tap(hat) + "frames 14\n" + tap(hat) + "frames 6\n");
    for (const char* b : kMenuButtons)
        EXPECT_TRUE(objectAt(d, std::string("Menu_principal/") + b)["active"].boolean()) << b;
}

// The gate is reached from the rating page that every fourth launch opens: the data
// folder after three launches, copied for each fourth launch.
struct ThreeLaunches {
    TempDir dir;
    ThreeLaunches() {
        for (int i = 0; i < 3; ++i)
            runHeadless(dir, "frames 2\n");
    }
    Json fourth(const std::string& script) const {
        TempDir copy;
        std::filesystem::copy(dir.path() / "data", copy.path() / "data",
                              std::filesystem::copy_options::recursive);
        HeadlessRun h = runHeadless(copy, script);
        EXPECT_EQ(h.run.status, 0) << h.run.output;
        return h.dump ? *h.dump : Json();
    }
};

TEST(SceneQuickHands, EveryQuickPressOfAGateDigitTypesIt) {
    ThreeLaunches before;
    Json page = before.fourth("wait 1.5\n");
    const std::string shown =
        "wait 1.5\n" +
        tap(positionOf(objectAt(page, "Fenetres/FenetreApropos/Pages/Page4/BoutonNoter"))) +
        "wait 0.5\n";
    std::map<char, Point> digits;
    Json gate = before.fourth(shown);
    for (const Json& o : gate["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind("ParentalGate/Boutons/", 0) == 0 && p.size() > 6 &&
            p.compare(p.size() - 6, 6, "/Texte") == 0 && o["text"].str().size() == 1)
            digits[o["text"].str()[0]] = positionOf(o);
    }
    ASSERT_EQ(digits.size(), 10u);
    std::string year;
    for (char c : std::string("1977"))
        year += tap(digits[c]); // each press comes the frame after the last release
    // The digits are all in before the check that comes 0.5 s after the fourth.
    std::string typed = before.dir.str() + "/typed.json";
    Json d = before.fourth(shown + year + "frames 12\ndump " + typed + "\nwait 1\n");
    EXPECT_EQ(objectAt(dumpAt(typed), "ParentalGate/Date")["text"].str(), "1977");
    int calls = 0;
    for (const Json& c : d["services"].arr())
        calls += c["service"].str() == "UrlOpener.open";
    EXPECT_EQ(calls, 1) << "the year typed quickly opens the link";
}

TEST(SceneQuickHands, ADrawingComesOnTheFirstFrameAfterMoreThanFourTenthsOfASecond) {
    auto texture = [](const Json& d) {
        for (const Json& o : d["objects"].arr()) {
            const std::string& p = o["path"].str();
            if (p.rfind("Feuille/Formes/+Rond", 0) == 0 && p.find("/d_") != std::string::npos)
                return o["texture"].str();
        }
        return std::string("no drawing object");
    };
    // The drop is the release's frame; 24 frames later is exactly 0.4 s.
    std::vector<Json> d = snapshots({dropped() + "frames 24\n", "frames 1\n"});
    EXPECT_EQ(texture(d[0]), "Divers_png/vide");
    EXPECT_EQ(texture(d[1]).rfind("Dessin_png/", 0), 0u) << texture(d[1]);
}

// ---- fast hands at random --------------------------------------------------------------

// Bursts of quick presses, releases, drags and turns drawn from a fixed seed, each followed
// by a rest long enough for every animation and wait to end (the palette comes back 1.7 s
// after a release).
class FastHands {
public:
    explicit FastHands(unsigned seed) : r_(seed) {}

    std::string burst() {
        std::string s;
        for (int n = 1 + pick(6); n > 0; --n) {
            s += gesture();
            if (int gap = pick(4)) s += "frames " + std::to_string(gap) + "\n";
        }
        return s;
    }

private:
    std::string gesture() {
        switch (pick(10)) {
        case 0:
            return tap(target());
        case 1: {
            Point p = target();
            return tap(p) + tap(p);
        }
        case 2:
        case 9: { // out of the palette, twice as often as the rest
            Point to = onTheSheet();
            shapes_.push_back(to);
            const auto& palette = places().paletteShapes;
            return drag(palette[std::size_t(pick(int(palette.size())))], to, 1 + pick(3), pick(3));
        }
        case 3: { // across the sheet
            Point& s = aShape();
            Point from = s;
            s = onTheSheet();
            return drag(from, s, 1 + pick(3), pick(3));
        }
        case 4: { // to the trash
            Point from = aShape();
            std::erase_if(shapes_, [&](Point p) { return p.x == from.x && p.y == from.y; });
            return drag(from, {-8.3, uniform(-4, 4)}, 1 + pick(2), 0);
        }
        case 5:
            return "press " + at(aShape()) + "frames " + std::to_string(10 + pick(30)) +
                   "\nrelease\n";
        case 6:
            return "orient " + std::to_string(pick(4)) + "\n";
        case 7: { // a turn of the device while a shape is held
            Point& s = aShape();
            Point from = s;
            s = onTheSheet();
            return "press " + at(from) + "move " + at({(from.x + s.x) / 2, (from.y + s.y) / 2}) +
                   "orient " + std::to_string(pick(4)) + "\nmove " + at(s) + "release\n";
        }
        default:
            return "key Menu\n";
        }
    }
    Point target() {
        const Point hat = places().hat;
        switch (pick(5)) {
        case 0:
            return hat;
        case 1:
            return {hat.x, hat.y + 1.7 * (pick(5) + 1)}; // where a menu button stands
        case 2:
            return {places().paletteColumn.x, uniform(-3.5, 4.5)};
        case 3:
            return aShape();
        default:
            return onTheSheet();
        }
    }
    // A unit inside the view: a shape held by its side follows the finger off centre.
    Point onTheSheet() { return {uniform(-6.5, 7.8), uniform(-4, 4)}; }
    // Where the hands last left a shape, roughly: the shape sits where it was taken.
    Point& aShape() {
        if (shapes_.empty()) shapes_.push_back(onTheSheet());
        return shapes_[std::size_t(pick(int(shapes_.size())))];
    }
    // From the generator's raw output, not a distribution, so that every standard library
    // draws the same hands from the same seed.
    int pick(int n) { return int(r_() % std::uint32_t(n)); }
    double uniform(double a, double b) { return a + (b - a) * double(r_()) / double(r_.max()); }

    std::mt19937 r_;
    std::vector<Point> shapes_;
};

TEST(SceneQuickHands, AfterEveryBurstOfFastHandsTheScreenAgreesWithItsFlags) {
    FastHands hands(20240517);
    std::vector<std::string> steps{kFill};
    for (int b = 0; b < 12; ++b)
        steps.push_back(hands.burst() + "wait 2\n");
    std::vector<Json> dumps = snapshots(steps, {"--size", "1280x720"});
    int shapesSeen = 0;
    for (std::size_t b = 1; b < dumps.size(); ++b) {
        EXPECT_EQ(lines(disagreements(dumps[b])), "") << "after burst " << b;
        shapesSeen += int(shapesOnTheSheet(dumps[b]).size());
    }
    EXPECT_GT(shapesSeen, 0) << "the hands put shapes on the sheet";
}

} // namespace
} // namespace pavo::test
