/*
 * Checks shrinkRgba() on tiny pictures by comparing every byte of the result, so rounding is fixed
 * along with the averaging. Data that does not fit the stated size must give an empty result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/shrink.h"

namespace pavo {
namespace {

using Pixels = std::vector<unsigned char>;

// Each case: a picture, the size it is made, and what it becomes.
TEST(Shrink, EachPixelIsTheAverageOfWhatItCoversWeighedByAlpha) {
    struct Case {
        const char* what;
        int w, h;
        Pixels in;
        int outW, outH;
        Pixels out;
    };
    const Pixels red{255, 0, 0, 255}, blue{0, 0, 255, 255}, clearBlack{0, 0, 0, 0};
    auto row = [](std::initializer_list<Pixels> px) {
        Pixels r;
        for (const Pixels& p : px)
            r.insert(r.end(), p.begin(), p.end());
        return r;
    };
    // Red beside clear black keeps its 255 of red because the clear pixel has no weight, while
    // alpha 255 / 2 = 127.5 rounds to 128. With three pixels made two, each result covers 1.5
    // pixels: the second takes half a red and a whole blue, so 255 / 3 = 85 red and 170 blue.
    const Case cases[] = {
        {"the same size is the same picture", 2, 1, row({red, blue}), 2, 1, row({red, blue})},
        {"two opaque pixels average", 2, 1, row({red, blue}), 1, 1, {128, 0, 128, 255}},
        {"a clear black neighbour does not darken",
         2,
         1,
         row({red, clearBlack}),
         1,
         1,
         {255, 0, 0, 128}},
        {"all clear stays clear",
         2,
         2,
         row({clearBlack, clearBlack, clearBlack, clearBlack}),
         1,
         1,
         {0, 0, 0, 0}},
        // Three pixels into two: the middle one is shared half and half.
        {"a pixel across the boundary is shared", 3, 1, row({red, red, blue}), 2, 1,
         row({{255, 0, 0, 255}, {85, 0, 170, 255}})},
        {"down as across", 1, 2, row({red, blue}), 1, 1, {128, 0, 128, 255}},
        {"never larger", 2, 1, row({red, blue}), 5, 3, row({red, blue})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shrinkRgba(c.in, c.w, c.h, c.outW, c.outH), c.out);
    }
}

TEST(Shrink, PixelsThatDoNotMatchTheSizeGiveNothing) {
    // Two by two pixels need 16 bytes, not 12. An empty picture does match 0 × 0, yet there is
    // nothing to average.
    EXPECT_TRUE(shrinkRgba(Pixels(12, 255), 2, 2, 1, 1).empty());
    EXPECT_TRUE(shrinkRgba({}, 0, 0, 1, 1).empty());
}

} // namespace
} // namespace pavo
