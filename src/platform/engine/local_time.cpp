#include "platform/engine/local_time.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/engine/parse.h"

namespace pavo {

namespace {

using namespace std::chrono;

// Hundredths of a second since 1970-01-01 00:00, the time read as if it were UTC: local
// times are only ever moved on here, so no time zone and no daylight-saving jump enters.
long long centisecondsOf(const LocalTime& t) {
    const sys_days d = year{t.year} / month{unsigned(t.month)} / day{unsigned(t.day)};
    const long long s =
        d.time_since_epoch().count() * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
    return s * 100 + t.centisecond;
}

LocalTime fromCentiseconds(long long cs) {
    const long long days = cs >= 0 ? cs / 8640000 : (cs - 8639999) / 8640000;
    long long rest = cs - days * 8640000;
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    LocalTime t;
    t.year = int(ymd.year());
    t.month = int(unsigned(ymd.month()));
    t.day = int(unsigned(ymd.day()));
    t.hour = int(rest / 360000);
    rest %= 360000;
    t.minute = int(rest / 6000);
    rest %= 6000;
    t.second = int(rest / 100);
    t.centisecond = int(rest % 100);
    return t;
}

bool validDate(int y, int m, int d) {
    if (m < 1 || m > 12 || d < 1 || d > 31) return false;
    return (year{y} / month{unsigned(m)} / day{unsigned(d)}).ok();
}

} // namespace

LocalTime afterSeconds(const LocalTime& time, long seconds) {
    if (seconds <= 0) return time;
    return fromCentiseconds(centisecondsOf(time) + seconds * 100LL);
}

LocalTime later(const LocalTime& t, double seconds) {
    if (!(seconds > 0)) return t;
    // A sum of frame times lands a hair below the hundredth it means: let it count.
    return fromCentiseconds(centisecondsOf(t) + (long long)std::floor(seconds * 100 + 1e-6));
}

LocalTime localTimeAt(std::time_t when) {
    std::tm t{};
    localtime_r(&when, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

bool readLocalTime(const char* text, LocalTime& t) {
    // Digits where the pattern has "d", the separators as they are, then ".ff" or nothing.
    static constexpr const char* kPattern = "dddd-dd-ddTdd:dd:dd";
    const std::size_t n = text ? std::strlen(text) : 0;
    if (n != 19 && n != 22) return false;
    std::string s(text, n);
    if (n == 22 && s[19] != '.') return false;
    for (std::size_t i = 0; i < n; ++i) {
        const char want = i < 19 ? kPattern[i] : (i == 19 ? '.' : 'd');
        const bool ok = want == 'd' ? std::isdigit((unsigned char)s[i]) != 0 : s[i] == want;
        if (!ok) return false;
    }
    // Only digits are left at these places: each reads as a number.
    auto at = [&](std::size_t from, std::size_t len) {
        int v = 0;
        parseNumber(std::string_view(s).substr(from, len), v);
        return v;
    };
    LocalTime r{
        at(0, 4), at(5, 2), at(8, 2), at(11, 2), at(14, 2), at(17, 2), n == 22 ? at(20, 2) : 0};
    if (r.year < 1 || !validDate(r.year, r.month, r.day) || r.hour > 23 || r.minute > 59 ||
        r.second > 59)
        return false;
    t = r;
    return true;
}

} // namespace pavo
