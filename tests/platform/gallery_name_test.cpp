/*
 * Checks that the gallery file name is the given base, then the time, then day-month-year with two
 * digits each, and ".jpg".
 */
#include <gtest/gtest.h>

#include "platform/desktop/gallery_name.h"

namespace pavo {
namespace {

TEST(GalleryName, TheSaverAddsItsTimeOnTheTwelveHourClock) {
    // Hours 0 and 12 both print as 12, and 14 as 02; no morning or afternoon mark follows.
    const std::vector<std::pair<LocalTime, std::string>> cases = {
        {{2026, 12, 24, 14, 5, 9}, "dessin_Pavo-26122402050937_02-05-09_24-12-26.jpg"},
        {{2026, 3, 7, 0, 0, 0}, "dessin_Pavo-26122402050937_12-00-00_07-03-26.jpg"},
        {{2000, 1, 1, 12, 30, 59}, "dessin_Pavo-26122402050937_12-30-59_01-01-00.jpg"},
        {{2031, 10, 31, 9, 41, 2}, "dessin_Pavo-26122402050937_09-41-02_31-10-31.jpg"},
        {{2031, 10, 31, 23, 59, 59}, "dessin_Pavo-26122402050937_11-59-59_31-10-31.jpg"},
    };
    for (const auto& [time, name] : cases)
        EXPECT_EQ(galleryFileName("dessin_Pavo-26122402050937", time), name) << name;
}

} // namespace
} // namespace pavo
