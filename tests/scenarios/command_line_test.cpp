/*
 * Runs the program with different command lines and checks its exit status, what it prints and
 * what it leaves on disk. The help output and the man page go through the same option extractor,
 * so the two can be compared as sets. The last test also reads the dump's log, to tell a line that
 * was never written from one that was only kept off the terminal. Each test works in temporary
 * folders of its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "support/run_program.h"

namespace pavo::test {
namespace {

// Every option the text names ("-h", "--data-dir"), roff's escaped "\-" read as "-".
std::set<std::string> optionsNamed(std::string text) {
    // Must come before the search: left escaped, "\-\-data\-dir" would be read as two options,
    // "-data" and "-dir".
    for (std::size_t at; (at = text.find("\\-")) != std::string::npos;)
        text.replace(at, 2, "-");
    std::set<std::string> found;
    // An option counts only at the start or after a character that is neither a hyphen nor part of
    // a word, so "two-finger" does not yield "-finger". Group 2 leaves that character out.
    static const std::regex option(R"((^|[^-\w])(--?[a-z][a-z-]*))");
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
        found.insert((*it)[2]);
    return found;
}

std::string manPage() {
    // A file that cannot be opened gives an empty string, which the caller's check for an empty
    // set catches.
    std::ifstream in(std::string(PAVO_SOURCE_DIR) + "/man/pavo.6");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CommandLine, TheManPageAndTheHelpNameTheSameOptions) {
    TempDir dir;
    ProgramRun help = runProgram({"--help"}, dir);
    ASSERT_EQ(help.status, 0) << help.output;
    const std::set<std::string> inHelp = optionsNamed(help.output);
    const std::set<std::string> inMan = optionsNamed(manPage());
    ASSERT_FALSE(inMan.empty()) << "no man page";
    // The two comparisons below would both pass if an option were absent from both texts; this
    // list catches that.
    for (const char* option : {"-h", "--help", "--version", "--fullscreen", "--windowed", "--mute",
                               "--lang", "--verbose", "--headless", "--data-dir"})
        EXPECT_TRUE(inHelp.count(option)) << option << " is not in --help";
    for (const std::string& o : inHelp)
        EXPECT_TRUE(inMan.count(o)) << o << " is in --help, not in the man page";
    for (const std::string& o : inMan)
        EXPECT_TRUE(inHelp.count(o)) << o << " is in the man page, not in --help";
    // Each option --help names is one the program takes.
    for (const std::string& o : inHelp) {
        if (o == "-h" || o == "--help" || o == "--version") continue;
        // The option goes last, so one that needs a value finds none and must be refused with
        // "missing value for" and its name.
        ProgramRun r = runProgram({"--headless", "--frames", "0", o}, dir);
        if (r.status == 0) continue; // a switch: the run went through
        EXPECT_NE(r.output.find("missing value for " + o), std::string::npos) << r.output;
    }
}

TEST(CommandLine, VersionAndHelpPrintAndStop) {
    TempDir dir;
    ProgramRun version = runProgram({"--version"}, dir);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "pavo " PAVO_VERSION "\n");
    // The quotes around the version make the whole of it match, not just its beginning.
    EXPECT_NE(manPage().find("\"pavo " PAVO_VERSION "\""), std::string::npos)
        << "the man page names another version";
    const std::string dump = (dir.path() / "d.json").string();
    // "-h" comes after options that ask for a run and a dump, and must still win over them.
    ProgramRun h = runProgram({"--headless", "--frames", "1", "--dump", dump, "-h"}, dir);
    EXPECT_EQ(h.status, 0);
    EXPECT_EQ(h.output.rfind("usage: pavo", 0), 0u) << h.output;
    EXPECT_FALSE(std::filesystem::exists(dump)) << "help ran the program";
}

TEST(CommandLine, AnOptionThatCannotBeReadGivesOneLineAndStatusTwo) {
    TempDir dir;
    // The argument given, then the text its error line must hold.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"--bogus", "--bogus"},
        {"--lang=klingon", "--lang: klingon"},
        {"--size=0x0", "--size: 0x0"},
        {"stray", "stray"},
    };
    for (const auto& [bad, named] : cases) {
        ProgramRun r = runProgram({"--headless", bad}, dir);
        EXPECT_EQ(r.status, 2) << bad;
        // Exactly one newline: the usage text must not follow the error.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_NE(r.output.find(named), std::string::npos) << r.output;
    }
}

// A family's terminal sees warnings and errors only; --verbose adds the info lines. The
// dump's log has every line either way.
TEST(CommandLine, InfoLinesReachTheTerminalOnlyWhenVerbose) {
    for (bool verbose : {false, true}) {
        TempDir dir;
        std::vector<std::string> extra = {"--lang", "FRENCH"};
        if (verbose) extra.push_back("--verbose");
        HeadlessRun h = runHeadless(dir, "call Nobody ping\nframes 2\n", extra);
        ASSERT_EQ(h.run.status, 0) << h.run.output;
        ASSERT_TRUE(h.dump);
        int infos = 0;
        // Counted in the quiet run too, so that a silent terminal means the lines were held back,
        // not missing.
        for (const Json& l : (*h.dump)["log"].arr())
            infos += l["level"].str() == "info";
        EXPECT_GT(infos, 0) << "the scene writes info lines as it starts";
        // Checks both ways: info lines must show when verbose and must not otherwise.
        EXPECT_EQ(h.run.output.find("[info]") != std::string::npos, verbose) << h.run.output;
        EXPECT_NE(h.run.output.find("[error] call: no active object Nobody"), std::string::npos)
            << h.run.output;
    }
}

} // namespace
} // namespace pavo::test
