#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/local_time.h"
#include "platform/recording_services.h"

namespace pavo {
namespace {

TEST(LocalTime, MovesOnAcrossMidnightMonthsAndYears) {
    struct Case {
        LocalTime from;
        double seconds;
        LocalTime to;
    };
    const Case cases[] = {
        {{2024, 3, 15, 14, 5, 31, 7}, 1.2, {2024, 3, 15, 14, 5, 32, 27}},
        {{2024, 12, 31, 23, 59, 59, 50}, 0.7, {2025, 1, 1, 0, 0, 0, 20}},
        {{2024, 2, 28, 23, 0, 0, 0}, 3600, {2024, 2, 29, 0, 0, 0, 0}},
        {{2023, 2, 28, 23, 0, 0, 0}, 3600, {2023, 3, 1, 0, 0, 0, 0}},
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

// Headless runs hand their scene clock to the fixed calendar: the time moves on with the
// frames and not with the day the run happens on.
TEST(LocalTime, AFixedCalendarRunsOnlyWithTheClockItFollows) {
    FixedCalendar calendar(2031);
    EXPECT_EQ(calendar.now(), (LocalTime{2031, 1, 1, 12, 0, 0, 0}));
    Clock clock;
    clock.time = 0.5;
    calendar.follow(&clock);
    calendar.set({2024, 3, 15, 23, 59, 59, 50});
    EXPECT_EQ(calendar.now().second, 59) << "the time set is the time now";
    clock.time = 1.25;
    EXPECT_EQ(calendar.now(), (LocalTime{2024, 3, 16, 0, 0, 0, 25}));
    EXPECT_EQ(calendar.year(), 2031) << "the year stays the one it was given";
    calendar.follow(nullptr);
    clock.time = 9;
    EXPECT_EQ(calendar.now(), (LocalTime{2024, 3, 16, 0, 0, 0, 25})) << "standing still again";
}

} // namespace
} // namespace pavo
