#pragma once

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

} // namespace pavo
