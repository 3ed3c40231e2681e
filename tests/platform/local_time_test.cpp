#include <gtest/gtest.h>

#include "platform/desktop/recording_services.h"
#include "platform/engine/local_time.h"

namespace pavo {
namespace {

TEST(LocalTime, SecondsCarryOverIntoTheCalendar) {
    struct Case {
        LocalTime from;
        long seconds;
        LocalTime to;
    };
    const Case cases[] = {
        {{2026, 3, 15, 14, 5, 9}, 0, {2026, 3, 15, 14, 5, 9}},
        {{2026, 3, 15, 14, 5, 9}, 51, {2026, 3, 15, 14, 6, 0}},
        {{2026, 12, 31, 23, 59, 59}, 1, {2027, 1, 1, 0, 0, 0}},
        {{2028, 2, 28, 23, 0, 0}, 3600, {2028, 2, 29, 0, 0, 0}}, // a leap year
        {{2027, 2, 28, 23, 0, 0}, 3600, {2027, 3, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        LocalTime t = afterSeconds(c.from, c.seconds);
        EXPECT_EQ(t, c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day << " + "
                           << c.seconds << " s gave " << t.year << "-" << t.month << "-" << t.day
                           << " " << t.hour << ":" << t.minute << ":" << t.second;
    }
}

// The same to the hundredth, as the save's time stamps need it.
TEST(LocalTime, HundredthsCarryOverToo) {
    struct Case {
        LocalTime from;
        double seconds;
        LocalTime to;
    };
    const Case cases[] = {
        {{2024, 3, 15, 14, 5, 31, 7}, 1.2, {2024, 3, 15, 14, 5, 32, 27}},
        {{2024, 12, 31, 23, 59, 59, 50}, 0.7, {2025, 1, 1, 0, 0, 0, 20}},
        {{2024, 4, 30, 12, 0, 0, 0}, 86400 * 2, {2024, 5, 2, 12, 0, 0, 0}},
        {{2024, 4, 30, 12, 0, 0, 0}, 0, {2024, 4, 30, 12, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(later(c.from, c.seconds), c.to) << c.seconds << " s after " << c.from.day;
}

TEST(LocalTime, ReadsTheCommandLineForm) {
    LocalTime t;
    ASSERT_TRUE(readLocalTime("2024-02-29T23:59:59", t));
    EXPECT_EQ(t, (LocalTime{2024, 2, 29, 23, 59, 59, 0}));
    ASSERT_TRUE(readLocalTime("2031-10-01T00:00:00.99", t));
    EXPECT_EQ(t, (LocalTime{2031, 10, 1, 0, 0, 0, 99}));
    for (const char* bad :
         {"", "2024-02-30T10:00:00", "2024-02-29T10:60:00", "2024-02-29", "2024-02-29T10:00:00.",
          "2024-02-29T10:00:00.123", "+024-02-29T10:00:00"}) {
        EXPECT_FALSE(readLocalTime(bad, t)) << bad;
        EXPECT_EQ(t, (LocalTime{2031, 10, 1, 0, 0, 0, 99})) << "left as it was after " << bad;
    }
}

// A test's clock starts at a fixed moment of its year and moves on only as the run says,
// to the hundredth, so that a name made from it never depends on the day the test runs.
// A time set is the time from then on.
TEST(LocalTime, TheFixedCalendarMovesOnlyAsTheRunSays) {
    FixedCalendar calendar(2031);
    EXPECT_EQ(calendar.now(), (LocalTime{2031, 3, 15, 14, 5, 9}));
    calendar.setElapsed(0.99);
    EXPECT_EQ(calendar.now(), (LocalTime{2031, 3, 15, 14, 5, 9, 99}));
    calendar.setElapsed(61.5);
    EXPECT_EQ(calendar.now(), (LocalTime{2031, 3, 15, 14, 6, 10, 50}));
    EXPECT_EQ(calendar.year(), 2031);
    calendar.set({2024, 3, 15, 23, 59, 59, 50});
    EXPECT_EQ(calendar.now(), (LocalTime{2024, 3, 15, 23, 59, 59, 50}));
    calendar.setElapsed(62.25);
    EXPECT_EQ(calendar.now(), (LocalTime{2024, 3, 16, 0, 0, 0, 25}));
    EXPECT_EQ(calendar.year(), 2031) << "the year stays the one it was given";
}

} // namespace
} // namespace pavo
