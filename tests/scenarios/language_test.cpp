/*
 * Runs the program headless once per set of locale variables and compares the language in the
 * dumped preferences with the one that set should give.
 */
#include <gtest/gtest.h>

#include "support/run_program.h"

namespace pavo::test {
namespace {

// The language a first start takes from the desktop's variables, as the program keeps it.
TEST(SystemLanguage, AFirstStartSpeaksTheLanguageTheDesktopAsksFor) {
    struct Case {
        std::vector<std::string> env;
        const char* language;
    };
    // LC_ALL and LC_MESSAGES outrank LANG. LANGUAGE is a list tried in order: de:fr gives French,
    // and de alone falls back to LANG. With LANG=C the list is ignored, hence English.
    const std::vector<Case> cases = {
        {{"LANG=C.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}, "FRENCH"},
        {{"LANG=fr_FR.UTF-8"}, "FRENCH"},
        {{"LANG=fr_FR.UTF-8", "LC_ALL=en_GB.UTF-8"}, "ENGLISH"},
        {{"LANG=en_GB.UTF-8", "LANGUAGE=fr:en"}, "FRENCH"},
        {{"LANG=en_GB.UTF-8", "LANGUAGE=de:fr"}, "FRENCH"},
        {{"LANG=fr_FR.UTF-8", "LANGUAGE=de:en"}, "ENGLISH"},
        {{"LANG=fr_FR.UTF-8", "LANGUAGE=de"}, "FRENCH"},
        {{"LANG=C", "LANGUAGE=fr"}, "ENGLISH"},
        {{"LANG=fr_FR.UTF-8", "LC_MESSAGES=C"}, "ENGLISH"},
        {{}, "ENGLISH"},
    };
    for (const Case& c : cases) {
        // A new directory for each case keeps every run a first start, with no language saved by
        // the previous one.
        TempDir dir;
        std::vector<std::string> env = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                        "SDL_PREFERRED_LOCALES"};
        env.insert(env.end(), c.env.begin(), c.env.end());
        const std::string dump = (dir.path() / "d.json").string();
        ProgramRun r = runProgram(
            {"--headless", "--data-dir", dir.str() + "/data", "--frames", "2", "--dump", dump}, dir,
            env);
        std::string what;
        for (const std::string& v : c.env)
            what += v + " ";
        // A failed run ends the whole test before its dump is read; a wrong language lets the
        // remaining cases run.
        ASSERT_EQ(r.status, 0) << what << r.output;
        EXPECT_EQ(dumpAt(dump)["prefs"]["language"].str(), c.language) << what;
    }
}

} // namespace
} // namespace pavo::test
