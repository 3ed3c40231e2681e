#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/run_program.h"

namespace pavo::test {
namespace {

namespace fs = std::filesystem;

// The shipped resources copied into `dir`/res with the first `from` in `file` made `to`,
// as a parent's edit or a broken download leaves them. The copy is a real one: the
// resource store refuses links that lead out of its folder.
std::string damagedResources(const TempDir& dir, const std::string& file, const std::string& from,
                             const std::string& to) {
    fs::path res = dir.path() / "res";
    fs::copy(fs::path(PAVO_SOURCE_DIR) / "resources", res, fs::copy_options::recursive);
    std::ifstream in(res / file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << file << " holds no " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    dir.write("res/" + file, text);
    return res.string();
}

bool logHas(const Json& dump, const std::string& part) {
    for (const Json& l : dump["log"].arr())
        if (l["text"].str().find(part) != std::string::npos) return true;
    return false;
}

// A child plays as usual on a scene or template holding numbers that are not numbers, or a
// template that contains itself: the run ends as any other, with a line saying what was
// wrong, and every object of the dump stands at a real place.
TEST(BadData, DamagedNumbersAndTemplatesNeitherCrashNorLeakIntoThePlay) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* logged; ///< a line the log must hold; none when nothing is wrong to say
    };
    const Case cases[] = {
        {"scene.xml", "orthographicSize=\"5\"", "orthographicSize=\"nan\"",
         "Camera.orthographicSize cannot read \"nan\""},
        {"scene.xml", "orthographicSize=\"5\"", "orthographicSize=\"-1e38\"",
         "the default view is used instead"},
        {"Forme.xml", "<Object name=\"Forme\"", "<Object name=\"Forme\" position=\"nan nan nan\"",
         "Forme: bad position \"nan nan nan\""},
        {"Forme.xml", "<Object name=\"Forme\"", "<Object name=\"Forme\" scale=\"1e39 1e30 1\"",
         "Forme: bad scale"},
        // Huge but finite: read as it is, and kept out of the physics by the physics.
        {"Forme.xml", "<Object name=\"Forme\"", "<Object name=\"Forme\" scale=\"1e30 1e30 1\"",
         nullptr},
        {"Forme.xml", "</Object>\n</Template>",
         "<Instance template=\"Forme\"/></Object></Template>",
         "Forme: the template instances itself; left out"},
    };
    // The first drag of the example: the sun, dragged up onto the sheet.
    std::string drag = "wait 3.5\npress -8.14 -2.38\nframes 3\n";
    for (int i = 1; i <= 6; ++i)
        drag += "move " + num(-8.14 + 0.69 * i) + " " + num(-2.38 + 0.8 * i) + "\nframes 3\n";
    drag += "release\nwait 2\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.to);
        TempDir dir;
        std::string res = damagedResources(dir, c.file, c.from, c.to);
        HeadlessRun h = runHeadless(dir, drag, {"--resources", res, "--seed", "3", "--skip-intro"});
        ASSERT_EQ(h.run.status, 0) << h.run.output;
        ASSERT_TRUE(h.dump);
        if (c.logged) {
            EXPECT_TRUE(logHas(*h.dump, c.logged));
        }
        int placed = 0;
        for (const Json& o : (*h.dump)["objects"].arr()) {
            const Json& p = o["position"];
            bool real = !p[0].isNull() && !p[1].isNull() && !p[2].isNull();
            EXPECT_TRUE(real) << o["path"].str();
            placed += real;
        }
        EXPECT_GT(placed, 100) << "the scene was built";
    }
}

} // namespace
} // namespace pavo::test
