#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace pavo {

/// Writes `size` bytes to `path` as what is there allows: a regular file, or nothing yet,
/// is replaced through a temporary file renamed over it, so that a killed writer never
/// leaves a broken file (a link to a regular file keeps its link, and its target is
/// replaced); a FIFO or a character device (`/dev/stdout` on a pipe, `/dev/null`) is
/// written in place; anything else (a folder, a disk, a dangling link) is left alone.
/// False with one log line naming the path when the bytes were not all written.
bool writeFileSafely(const std::string& path, const void* data, std::size_t size);

/// Removes from `folder` the temporary files that `writeFileSafely` leaves when its process
/// is killed mid-write: regular files named ".NAME.PID.part" (PID all digits) last changed
/// more than `olderThan` ago, so that a write under way is never touched. Nothing else is
/// removed, and the folder is not searched below. Returns how many went; each is logged.
int removeLeftoverParts(const std::string& folder,
                        std::chrono::seconds olderThan = std::chrono::minutes(1));

} // namespace pavo
