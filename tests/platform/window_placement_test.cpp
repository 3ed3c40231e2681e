/*
 * Checks how the window's opening size and full-screen state are chosen from three sources: the
 * placement kept in Prefs, the command line and the screen area. Placements go in through
 * rememberPlacement and come out through openingPlacement, with a temporary directory as the store
 * between them.
 */
#include <gtest/gtest.h>

#include "platform/program/window_placement.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

TEST(WindowPlacements, TheWindowOpensAsLeftAndFitsTheScreen) {
    struct Case {
        const char* what;
        std::optional<WindowPlacement> left; // kept by the last run
        std::vector<const char*> args;
        int areaW, areaH;
        WindowPlacement opens;
    };
    // With nothing kept, 1280 × 720 shrinks to nine tenths of the area: 1024 × 0.9 gives 921, and
    // 921.6 × 9 / 16 gives 518. A kept size shrinks only to the full area, in proportion: 1000 ×
    // 1366 / 1900 gives 718.
    const std::vector<Case> cases = {
        {"first start, roomy screen", std::nullopt, {}, 1920, 1050, {1280, 720, false}},
        {"first start, small screen", std::nullopt, {}, 1024, 700, {921, 518, false}},
        {"first start, narrow portrait", std::nullopt, {}, 720, 1240, {648, 364, false}},
        {"left resized", WindowPlacement{1000, 800, false}, {}, 1920, 1050, {1000, 800, false}},
        {"left larger than this screen",
         WindowPlacement{1900, 1000, false},
         {},
         1366,
         720,
         {1366, 718, false}},
        {"left full screen", WindowPlacement{900, 600, true}, {}, 1920, 1050, {900, 600, true}},
        {"--windowed wins",
         WindowPlacement{900, 600, true},
         {"--windowed"},
         1920,
         1050,
         {900, 600, false}},
        {"--fullscreen wins",
         WindowPlacement{900, 600, false},
         {"--fullscreen"},
         1920,
         1050,
         {900, 600, true}},
        {"--size is taken as it is",
         WindowPlacement{900, 600, false},
         {"--size", "1600x900"},
         1024,
         700,
         {1600, 900, false}},
        {"no area known", std::nullopt, {}, 0, 0, {1280, 720, false}},
    };
    for (const Case& c : cases) {
        // A new directory for each case keeps one case's placement from reaching the next.
        test::TempDir dir;
        Prefs prefs(dir.str());
        if (c.left) rememberPlacement(prefs, *c.left);
        std::vector<const char*> argv = {"pavo"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        auto parsed = parseOptions(int(argv.size()), argv.data());
        // The std::get below would throw if parsing had given anything but Options.
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << c.what;
        const WindowPlacement p =
            openingPlacement(std::get<Options>(parsed), prefs, c.areaW, c.areaH);
        EXPECT_EQ(p.width, c.opens.width) << c.what;
        EXPECT_EQ(p.height, c.opens.height) << c.what;
        EXPECT_EQ(p.fullscreen, c.opens.fullscreen) << c.what;
    }
}

TEST(WindowPlacements, WhatIsRememberedOutlivesTheStore) {
    test::TempDir dir;
    {
        // The inner scope destroys this store before another opens the same directory.
        Prefs prefs(dir.str());
        rememberPlacement(prefs, {1111, 555, true});
        // The zero size must not replace 1111 × 555.
        rememberPlacement(prefs, {0, 0, true}); // full screen with no windowed size seen
    }
    Prefs again(dir.str());
    EXPECT_EQ(openingPlacement(Options{}, again, 1920, 1080), (WindowPlacement{1111, 555, true}));
}

} // namespace
} // namespace pavo
