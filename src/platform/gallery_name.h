#pragma once

#include <string>
#include <string_view>

namespace pavo {

/// A local date and time of day to the second, as a clock read it.
struct LocalTime {
    int year = 2000; ///< four digits
    int month = 1;   ///< 1..12
    int day = 1;     ///< 1..31
    int hour = 0;    ///< 0..23, on the 24-hour clock
    int minute = 0;  ///< 0..59
    int second = 0;  ///< 0..59
};

/// The gallery's file name for a photo: `base` + "_" + the time as "hh-mm-ss_dd-MM-yy"
/// (hour on the 12-hour clock, 01..12, no AM/PM) + ".jpg".
std::string galleryFileName(std::string_view base, const LocalTime& time);

} // namespace pavo
