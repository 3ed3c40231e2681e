// A monkey on the shipped scene: seeded random presses, drags, releases, keys and turns of
// the device, burst after burst on one data folder, each burst one run of the program.
// After each burst the run must have ended cleanly with only expected warnings, every
// position must be finite, every shape on the sheet inside the view, nothing may have left
// the app without a pass of the parental gate, and the preference store must still read.
// PAVO_MONKEY_SEEDS and PAVO_MONKEY_EVENTS give a longer run (tools/monkey.sh).
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "album/dessin_lu.h"
#include "album/feuille_en_cours.h"
#include "platform/engine/log.h"
#include "platform/files/prefs.h"
#include "support/run_program.h"

namespace pavo::test {
namespace {

constexpr int kBurst = 400; // events in one run of the program

// The warnings and errors a child's play may give, each a case the program handles: none
// so far. A line added here says why that line is expected.
const std::vector<std::regex>& expectedWarnings() {
    static const std::vector<std::regex> r = {};
    return r;
}

// Draws from the raw engine only, so that a seed makes the same events with any library.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}
    int below(int n) { return int(engine_() % std::uint32_t(n)); }
    double between(double lo, double hi) { return lo + (hi - lo) * (engine_() / 4294967296.0); }

private:
    std::mt19937 engine_;
};

// One burst of events as script lines. Points cover the view in every orientation.
std::string burst(Draw& d, int events) {
    std::ostringstream s;
    s << "wait 1.5\n";
    auto point = [&] { // x drawn before y, whatever order the compiler evaluates in
        const double x = d.between(-9, 9);
        return num(x) + " " + num(d.between(-9, 9));
    };
    for (int done = 0; done < events;) {
        const int pick = d.below(100);
        if (pick < 40) { // a drag: a press, moves, a release
            s << "press " << point() << "\n";
            const int moves = 1 + d.below(8);
            for (int i = 0; i < moves; ++i)
                s << "move " << point() << "\n";
            s << "release\n";
            done += moves + 2;
        } else if (pick < 70) {
            s << "press " << point() << "\nrelease\n";
            done += 2;
        } else if (pick < 78) {
            s << "press " << point() << "\nframes " << 10 + d.below(40) << "\nrelease\n";
            done += 3;
        } else if (pick < 84) {
            s << "key Menu\n";
            ++done;
        } else if (pick < 89) {
            s << "key Space\n";
            ++done;
        } else if (pick < 90) {
            s << "key Back\n"; // the goodbye: the run usually ends here
            ++done;
        } else if (pick < 96) {
            const int o = d.below(5);
            s << "orient " << (o == 4 ? std::string("flat") : std::to_string(o)) << "\n";
            ++done;
        } else {
            s << "frames " << 1 + d.below(15) << "\n";
            ++done;
        }
    }
    s << "release\nwait 1\n";
    return s.str();
}

int fromEnvironment(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

bool finite(const Json& v) {
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!std::isfinite(v[i].num())) return false;
    return true;
}

// Whether world point (x, y) lies in the camera's view of the design area: 17.78 × 10 at
// the camera's place, turned with it.
bool inView(const Json& camera, double x, double y) {
    const double a = -camera["rotation"].num() * M_PI / 180;
    x -= camera["position"][0].num();
    y -= camera["position"][1].num();
    const double cx = x * std::cos(a) - y * std::sin(a), cy = x * std::sin(a) + y * std::cos(a);
    return std::abs(cx) <= 17.78 / 2 + 1e-3 && std::abs(cy) <= 5 + 1e-3;
}

bool onSheet(const std::string& path) {
    const std::string sheet = "Feuille/Formes/";
    return path.rfind(sheet, 0) == 0 && path.find('/', sheet.size()) == std::string::npos;
}

int shapesOnSheet(const Json& dump) {
    int n = 0;
    for (const Json& o : dump["objects"].arr())
        n += onSheet(o["path"].str()) && o["activeInHierarchy"].boolean();
    return n;
}

void checkObjects(const Json& dump, const std::string& where) {
    const Json& camera = objectAt(dump, "Main Camera");
    ASSERT_FALSE(camera.isNull()) << where;
    // The sheet waits out of view, whole, while the about window shows: its shapes are
    // seen where they lie on it, from its place at the origin.
    const Json& sheet = objectAt(dump, "Feuille");
    ASSERT_FALSE(sheet.isNull()) << where;
    const double awayX = sheet["position"][0].num(), awayY = sheet["position"][1].num();
    for (const Json& o : dump["objects"].arr()) {
        for (const char* k : {"position", "localPosition", "localScale"})
            EXPECT_TRUE(finite(o[k])) << where << ": " << o["path"].str() << " " << k;
        EXPECT_TRUE(std::isfinite(o["rotation"].num())) << where << ": " << o["path"].str();
        const std::string& path = o["path"].str();
        if (onSheet(path) && o["activeInHierarchy"].boolean()) {
            EXPECT_TRUE(
                inView(camera, o["position"][0].num() - awayX, o["position"][1].num() - awayY))
                << where << ": " << path << " at " << o["position"][0].num() << " "
                << o["position"][1].num();
        }
    }
}

void checkLog(const Json& dump, const std::string& where) {
    for (const Json& l : dump["log"].arr()) {
        if (l["level"].str() == "info") continue;
        bool expected = false;
        for (const std::regex& r : expectedWarnings())
            expected = expected || std::regex_search(l["text"].str(), r);
        EXPECT_TRUE(expected) << where << ": " << l["level"].str() << " " << l["text"].str();
    }
}

// An address opened, a share or a send intent counts only after the gate let a parent by.
void checkGate(const Json& dump, const std::string& where) {
    double passed = -1;
    for (const Json& l : dump["log"].arr())
        if (passed < 0 && l["text"].str().rfind("open: true", 0) == 0) passed = l["frame"].num();
    for (const Json& c : dump["services"].arr()) {
        const std::string& s = c["service"].str();
        const bool outward = s == "ShareSheet.share" || s == "AndroidBridge.startActivity" ||
                             (s == "UrlOpener.open" && c["args"][1].str() == "opened");
        if (outward) {
            EXPECT_TRUE(passed >= 0 && passed <= c["frame"].num())
                << where << ": " << s << " at frame " << c["frame"].num() << " without the gate";
        }
    }
}

// The store the run left reads back, whole, as the run last saw it. Opened read-only, so
// that the check leaves it as it is; that opening says so in a warning line of its own.
void checkPrefs(const TempDir& dir, const Json& dump, const std::string& where) {
    const std::size_t before = Log::lines().size();
    Prefs prefs((dir.path() / "data").string(), Prefs::Access::ReadOnly);
    for (std::size_t i = before; i < Log::lines().size(); ++i)
        if (Log::lines()[i].level == LogLevel::Error)
            ADD_FAILURE() << where << ": the store logs " << Log::lines()[i].text;
    auto all = prefs.all();
    // The sheet in progress is written once more as the program ends, after its dump: it
    // must read back as a whole sheet, every block of it, rather than equal the dump.
    const std::string enCours(_feuilleEnCours::kCle);
    auto kept =
        std::find_if(all.begin(), all.end(), [&](const auto& e) { return e.first == enCours; });
    if (kept != all.end()) {
        const std::string* record = std::get_if<std::string>(&kept->second);
        ASSERT_TRUE(record) << where;
        const DessinLu lu = DessinLu::lis(*record);
        EXPECT_EQ(lu.formes.size() * BlocForme::kLongueur, lu.formesString.size())
            << where << ": " << *record;
        all.erase(kept);
    }
    EXPECT_EQ(all.size(), dump["prefs"].size() - (dump["prefs"].has(enCours) ? 1 : 0)) << where;
    for (const auto& [key, value] : all) {
        if (const auto* i = std::get_if<long long>(&value))
            EXPECT_EQ(double(*i), dump["prefs"][key].num()) << where << ": " << key;
        else
            EXPECT_EQ(std::get<std::string>(value), dump["prefs"][key].str())
                << where << ": " << key;
    }
}

TEST(Monkey, RandomPlayOnTheShippedSceneStaysSound) {
    const int seeds = fromEnvironment("PAVO_MONKEY_SEEDS", 3);
    const int events = fromEnvironment("PAVO_MONKEY_EVENTS", 2000);
    int shapesSeen = 0; // so that a monkey whose presses reach nothing cannot pass
    for (int seed = 1; seed <= seeds; ++seed) {
        TempDir dir;
        Draw draw{std::uint32_t(seed)};
        for (int done = 0, n = 0; done < events; done += kBurst, ++n) {
            const std::string where =
                "seed " + std::to_string(seed) + " burst " + std::to_string(n);
            const std::string script = burst(draw, std::min(kBurst, events - done));
            HeadlessRun h = runHeadless(
                dir, script, {"--seed", std::to_string(seed * 1000 + n), "--size", "640x360"});
            ASSERT_EQ(h.run.status, 0) << where << "\n" << h.run.output;
            for (const char* report : {"Sanitizer", "runtime error"})
                ASSERT_EQ(h.run.output.find(report), std::string::npos) << where << h.run.output;
            ASSERT_TRUE(h.dump) << where;
            checkObjects(*h.dump, where);
            checkLog(*h.dump, where);
            checkGate(*h.dump, where);
            checkPrefs(dir, *h.dump, where);
            shapesSeen += shapesOnSheet(*h.dump);
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << where << ": the script was\n" << script;
                return;
            }
        }
    }
    EXPECT_GT(shapesSeen, 0) << "no burst left a shape on the sheet";
}

} // namespace
} // namespace pavo::test
