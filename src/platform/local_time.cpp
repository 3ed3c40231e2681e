#include "platform/local_time.h"

namespace pavo {

LocalTime afterSeconds(const LocalTime& time, long seconds) {
    // Counted on the UTC calendar, which has no daylight-saving jumps: the result reads as
    // the same wall clock moved on, which is all a test clock needs.
    std::tm t{};
    t.tm_year = time.year - 1900;
    t.tm_mon = time.month - 1;
    t.tm_mday = time.day;
    t.tm_hour = time.hour;
    t.tm_min = time.minute;
    t.tm_sec = time.second;
    std::time_t moved = timegm(&t) + seconds;
    std::tm out{};
    gmtime_r(&moved, &out);
    return {out.tm_year + 1900, out.tm_mon + 1, out.tm_mday, out.tm_hour, out.tm_min, out.tm_sec};
}

LocalTime localTimeAt(std::time_t when) {
    std::tm t{};
    localtime_r(&when, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

} // namespace pavo
