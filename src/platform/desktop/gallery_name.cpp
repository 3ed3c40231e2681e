#include "platform/desktop/gallery_name.h"

#include <cstdio>

namespace pavo {

std::string galleryFileName(std::string_view base, const LocalTime& time) {
    // Photos have always been named on the 12-hour clock without AM/PM: 14:05 is "02".
    const int hour12 = (time.hour % 12 == 0) ? 12 : time.hour % 12;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "_%02d-%02d-%02d_%02d-%02d-%02d.jpg", hour12, time.minute,
                  time.second, time.day, time.month, time.year % 100);
    return std::string(base) + stamp;
}

} // namespace pavo
