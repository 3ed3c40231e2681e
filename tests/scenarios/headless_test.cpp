#include <gtest/gtest.h>

#include <fstream>

#include "support/run_program.h"

namespace pavo::test {
namespace {

// Width and height from a PNG file's header.
std::pair<int, int> pngSize(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), 24);
    // A file that is missing or shorter than 24 bytes fails the read and gives {0, 0}, which no
    // expected size matches.
    if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    auto be = [&](int at) {
        return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
    };
    // The 8-byte signature, the 4-byte chunk length and the 4-byte chunk type come first, so the
    // width starts at byte 16 and the height at 20. Both are big-endian: bytes 0, 0, 5, 0 give 5
    // << 8 = 1280.
    return {be(16), be(20)};
}

TEST(Headless, WritesADumpWithTheCameraAndAScreenshot) {
    TempDir dir;
    std::string dump = (dir.path() / "d.json").string(), shot = (dir.path() / "s.png").string();
    ProgramRun r = runProgram({"--headless", "--data-dir", dir.str() + "/data", "--frames", "10",
                               "--dump", dump, "--screenshot", shot},
                              dir);
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(dump);
    std::stringstream s;
    s << in.rdbuf();
    auto j = Json::parse(s.str());
    ASSERT_TRUE(j) << "the dump is JSON";
    EXPECT_EQ((*j)["frame"].num(), 10);
    // Headless time advances by a sixtieth of a second per frame rather than by the clock, so ten
    // frames give about 0.1667 however fast the machine is.
    EXPECT_NEAR((*j)["time"].num(), 10.0 / 60, 1e-6);
    EXPECT_EQ((*j)["screen"][0].num(), 1280);
    const Json& cam = objectAt(*j, "Main Camera");
    ASSERT_TRUE(cam.isObject());
    EXPECT_TRUE(cam["active"].boolean());
    EXPECT_EQ(cam["position"][2].num(), -10);
    EXPECT_EQ(cam["components"][0]["type"].str(), "Camera");
    EXPECT_TRUE(fieldsOf(*j, "Main Camera", "Camera").has("orthographicSize"));
    for (const char* k : {"prefs", "sounds", "log", "services"})
        EXPECT_TRUE((*j).has(k)) << k;
    EXPECT_EQ(pngSize(shot), std::make_pair(1280, 720));

    // The shipped dictionary is loaded and prepared one entry a frame.
    const Json& dico = fieldsOf(*j, "Dictionnaire", "Dictionnaire");
    ASSERT_TRUE(dico.isObject());
    // Ten frames have handled ten entries, so the loading flag must still be set; a run long
    // enough to finish the dictionary would break this check.
    EXPECT_TRUE(dico["chargement_en_cours"].boolean());
    EXPECT_EQ(dico["numero"].num(), 10);
}

TEST(Headless, ACallThatNobodyAnswersIsLoggedAndTheRunGoesOn) {
    TempDir dir;
    HeadlessRun h = runHeadless(dir, "call \"Main Camera\" personneNeRepond 3\n"
                                     "call Nobody ping\n"
                                     "frames 5\n");
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    // 1 + 1 + 5 = 7: the count also shows that neither failed call ended the script early.
    EXPECT_EQ((*h.dump)["frame"].num(), 7) << "each call runs a frame, then five more";
    int errors = 0;
    for (const Json& l : (*h.dump)["log"].arr())
        if (l["level"].str() == "error") {
            // Each error must name one of the two bad calls, and the total must be two, so an
            // unrelated error fails the test as well.
            ++errors;
            EXPECT_TRUE(l["text"].str().find("personneNeRepond") != std::string::npos ||
                        l["text"].str().find("Nobody") != std::string::npos)
                << l["text"].str();
        }
    EXPECT_EQ(errors, 2);
}

// A closed object is opened by its path as code opens it: the gate's error line is hidden
// once the scene starts. A name that finds nothing is logged and the run goes on.
TEST(Headless, ActivateOpensAnInactiveObjectByItsPath) {
    TempDir dir;
    std::string avant = (dir.path() / "avant.json").string();
    HeadlessRun h = runHeadless(dir, "frames 2\ndump " + avant +
                                         "\n"
                                         "activate ParentalGate/MessageErreur\n"
                                         "activate Nobody\n"
                                         "frames 1\n");
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    // The dump taken before the activation proves the object starts hidden; without it, the later
    // check would pass even if activate did nothing.
    EXPECT_FALSE(
        objectAt(dumpAt(avant), "ParentalGate/MessageErreur")["activeInHierarchy"].boolean());
    // 2 + 1 + 1 + 1 = 5: the dump command itself takes no frame, and the activate that finds
    // nothing still takes its own.
    EXPECT_EQ((*h.dump)["frame"].num(), 5) << "each activate runs a frame";
    EXPECT_TRUE(objectAt(*h.dump, "ParentalGate/MessageErreur")["activeInHierarchy"].boolean());
    bool logged = false;
    for (const Json& l : (*h.dump)["log"].arr())
        logged = logged || (l["level"].str() == "error" &&
                            l["text"].str().find("Nobody") != std::string::npos);
    EXPECT_TRUE(logged);
}

TEST(Headless, ScriptsAndArgumentsThatCannotBeReadFailWithOneLine) {
    TempDir dir;
    // The second line gives press one coordinate where it needs two, and the message has to point
    // at that line.
    HeadlessRun bad = runHeadless(dir, "frames 2\npress 1\n");
    EXPECT_NE(bad.run.status, 0);
    EXPECT_NE(bad.run.output.find("line 2"), std::string::npos) << bad.run.output;

    ProgramRun arg = runProgram({"--headless", "--size", "huge"}, dir);
    EXPECT_NE(arg.status, 0);
    EXPECT_NE(arg.output.find("--size"), std::string::npos) << arg.output;

    // A script that cannot be read is no empty script: a folder given by mistake included.
    std::filesystem::create_directory(dir.path() / "folder");
    // A folder can often be opened as a stream and fails only when read, so it takes a different
    // path from a missing file; both must end in status 2.
    for (const char* script : {"folder", "missing.txt"}) {
        SCOPED_TRACE(script);
        std::string path = (dir.path() / script).string();
        ProgramRun r = runProgram({"--headless", "--script", path, "--frames", "1"}, dir);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.output.find("cannot read the script " + path), std::string::npos) << r.output;
    }
}

// A script past 64 MB, a file or a device that never ends, is refused with one line and
// status 2 rather than read into memory without end; one just under the bound is read.
TEST(Headless, AScriptLargerThanTheBoundIsRefusedWithOneLine) {
    TempDir dir;
    const std::size_t bound = 64u << 20;
    const std::string big = (dir.path() / "big.txt").string();
    {
        std::ofstream out(big, std::ios::binary);
        const std::string comments(1u << 20, '#');
        for (std::size_t i = 0; i < bound / comments.size(); ++i)
            out << comments;
        out << "\n";
    }
    for (const std::string& script : {big, std::string("/dev/zero"), std::string("/dev/urandom")}) {
        SCOPED_TRACE(script);
        ProgramRun r = runProgram({"--headless", "--script", script, "--frames", "1"}, dir);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.output, "cannot read the script " + script + ": larger than 64 MB\n");
    }
    std::filesystem::resize_file(big, bound);
    ProgramRun r = runProgram({"--headless", "--script", big, "--frames", "1"}, dir);
    EXPECT_EQ(r.status, 0) << r.output;
}

// The README's example does what the README says: three shapes dragged onto the sheet
// above and below the horizon, each a drawing, and a screenshot before and after a turn.
TEST(Headless, TheExampleMakesThreeDrawingsAboveAndBelowAndTurns) {
    TempDir dir;
    std::ifstream in(std::string(PAVO_SOURCE_DIR) + "/examples/trois_dessins.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    // A missing example would also read as empty text, so the test stops here rather than running
    // a script that does nothing.
    ASSERT_FALSE(script.empty());
    // Its screenshots go to the test's folder rather than the working one.
    for (std::size_t at = 0; (at = script.find("shot ", at)) != std::string::npos; at += 5)
        script.insert(at + 5, dir.str() + "/");
    HeadlessRun h = runHeadless(dir, script, {"--skip-intro", "--seed", "3"});
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    int formes = 0, dessus = 0, dessous = 0;
    for (const Json& o : (*h.dump)["objects"].arr()) {
        const std::string& p = o["path"].str();
        // The prefix is 15 characters long, so a slash found from index 15 on means a deeper
        // object: "Feuille/Formes/x" is counted, "Feuille/Formes/x/d_1" is not.
        if (p.rfind("Feuille/Formes/", 0) != 0 || p.find('/', 15) != std::string::npos) continue;
        ++formes;
        (o["position"][1].num() > 0 ? dessus : dessous) += 1;
        // A shape counts as a drawing once an active object whose path starts with "d_" lies under
        // it; an inactive one is not enough.
        bool dessin = false;
        for (const Json& e : (*h.dump)["objects"].arr())
            dessin = dessin ||
                     (e["path"].str().rfind(p + "/d_", 0) == 0 && e["activeInHierarchy"].boolean());
        EXPECT_TRUE(dessin) << p << " became no drawing";
    }
    EXPECT_EQ(formes, 3);
    // With three shapes in total, these two bounds accept a split of one and two either way round.
    // A height of exactly 0 counts as below.
    EXPECT_GE(dessus, 1);
    EXPECT_GE(dessous, 1);
    for (const char* shot : {"trois_dessins_avant.png", "trois_dessins_apres.png"})
        EXPECT_EQ(pngSize(dir.path() / shot), std::make_pair(1280, 720)) << shot;
}

} // namespace
} // namespace pavo::test
