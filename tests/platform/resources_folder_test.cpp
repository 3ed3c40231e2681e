// Where the program finds its resources when no --resources is given: in the build tree,
// where an install puts them, or in the working folder, whatever folder it is started from.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/program/program.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

using test::TempDir;

TEST(ResourcesFolder, FoundBesideTheProgramInstalledOrInTheWorkingFolder) {
    struct Case {
        const char* layout;  // folders, separated by spaces, that hold a scene.xml
        const char* program; // the program's folder, "" when it is not known
        const char* working;
        const char* found; // relative to the temporary folder; "resources" when none
    } cases[] = {
        // A build tree: the program in build/, the resources beside build/.
        {"src/resources", "src/build", "/", "src/resources"},
        // The program's own folder is looked at before its parent.
        {"src/build/resources src/resources", "src/build", "/", "src/build/resources"},
        // Installed: PREFIX/bin/pavo and PREFIX/share/pavo/resources.
        {"usr/share/pavo/resources", "usr/bin", "/", "usr/share/pavo/resources"},
        // An installed program is not misled by a resources folder where it is started.
        {"usr/share/pavo/resources here/resources", "usr/bin", "here", "usr/share/pavo/resources"},
        // Without the program's folder, or with nothing near it, the working folder.
        {"here/resources", "", "here", "here/resources"},
        {"here/resources", "usr/bin", "here", "here/resources"},
        // A folder without a scene is not a resources folder.
        {"", "usr/bin", "here", "resources"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string layout = c.layout;
        for (std::size_t at = 0; at < layout.size();) {
            std::size_t end = layout.find(' ', at);
            if (end == std::string::npos) end = layout.size();
            dir.write(layout.substr(at, end - at) + "/scene.xml", "<Scene/>");
            at = end + 1;
        }
        std::filesystem::create_directories(dir.path() / "usr/bin");
        std::filesystem::create_directories(dir.path() / "src/build");
        std::filesystem::create_directories(dir.path() / "here");
        std::optional<std::string> program;
        if (*c.program) program = (dir.path() / c.program).string() + "/";
        std::string working = (dir.path() / c.working).string();
        std::string expected = std::string(c.found) == "resources"
                                   ? "resources"
                                   : std::filesystem::canonical(dir.path() / c.found).string();
        EXPECT_EQ(findResourcesFolder(program, working), expected)
            << c.layout << " / " << c.program;
    }
}

} // namespace
} // namespace pavo
