#pragma once

#include <ctime>

namespace pavo {

/// A local date and time of day, as a clock read it.
struct LocalTime {
    int year = 2000;     ///< four digits
    int month = 1;       ///< 1..12
    int day = 1;         ///< 1..31
    int hour = 0;        ///< 0..23, on the 24-hour clock
    int minute = 0;      ///< 0..59
    int second = 0;      ///< 0..59
    int centisecond = 0; ///< hundredths of a second, 0..99

    bool operator==(const LocalTime&) const = default;
};

/// `time` moved on by `seconds` (0 or more) on the calendar: minutes, hours, days, months
/// and years carry over. Local time is taken as it reads, without daylight-saving jumps.
LocalTime afterSeconds(const LocalTime& time, long seconds);

/// `t` moved on by `seconds` (0 or more) as `afterSeconds` does, to the hundredth; the
/// hundredths below the last are dropped.
LocalTime later(const LocalTime& t, double seconds);

/// The local time of the device at `when`, to the second.
LocalTime localTimeAt(std::time_t when);

/// Reads "YYYY-MM-DDTHH:MM:SS" with an optional ".ff" (hundredths); false, leaving `t` as
/// it was, for anything else or a date the calendar does not have.
bool readLocalTime(const char* text, LocalTime& t);

} // namespace pavo
