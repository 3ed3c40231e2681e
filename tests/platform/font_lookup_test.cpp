/*
 * Looks up font files by family name and checks that an installed family resolves to an existing
 * file, while an unknown or empty name yields an empty string.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/font_lookup.h"

namespace pavo {
namespace {

// Andika and DejaVu Sans are installed with the program's dependencies.
TEST(FontLookup, AnInstalledFamilyGivesItsFileAndAnUnknownOneNone) {
    for (const char* family : {"Andika", "DejaVu Sans"}) {
        const std::string file = fontFileOfFamily(family);
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << family << ": " << file;
        // Six characters stop before the space in "DejaVu Sans", giving "DejaVu", and cover
        // "Andika" whole.
        const std::string first = std::string(family).substr(0, 6);
        EXPECT_NE(std::filesystem::path(file).filename().string().find(first), std::string::npos)
            << family << ": " << file;
    }
    EXPECT_EQ(fontFileOfFamily("Nothing Like This Family"), "") << "not the fallback face";
    EXPECT_EQ(fontFileOfFamily(""), "");
}

} // namespace
} // namespace pavo
