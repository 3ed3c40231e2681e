#pragma once

#include <string>
#include <string_view>

#include "platform/engine/local_time.h"

namespace pavo {

/// The gallery's file name for a photo: `base` + "_" + the time as "hh-mm-ss_dd-MM-yy"
/// (hour on the 12-hour clock, 01..12, no AM/PM) + ".jpg".
std::string galleryFileName(std::string_view base, const LocalTime& time);

} // namespace pavo
