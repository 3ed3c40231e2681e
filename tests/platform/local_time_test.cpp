#include <gtest/gtest.h>

#include "platform/local_time.h"
#include "platform/recording_services.h"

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

// A test's clock starts at a fixed moment of its year and moves on in whole seconds only as
// the run says, so that a name made from it never depends on the day the test runs.
TEST(LocalTime, TheFixedCalendarMovesOnlyAsTheRunSays) {
    FixedCalendar calendar(2031);
    EXPECT_EQ(calendar.now(), (LocalTime{2031, 3, 15, 14, 5, 9}));
    calendar.setElapsed(0.99);
    EXPECT_EQ(calendar.now(), (LocalTime{2031, 3, 15, 14, 5, 9}));
    calendar.setElapsed(61.5);
    EXPECT_EQ(calendar.now(), (LocalTime{2031, 3, 15, 14, 6, 10}));
    EXPECT_EQ(calendar.year(), 2031);
}

} // namespace
} // namespace pavo
