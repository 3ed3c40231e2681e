#pragma once

#include <cstdint>

namespace pavo {

/// Gives the memory freed since the last time back to the system, at most once every
/// `kEvery` milliseconds. A window frees in bursts: a picture's decoded pixels once it is
/// uploaded, a video's decoder once the intro ends. The C library keeps what was freed for
/// the next allocation, and over a day of play that is memory no one uses.
class HeapTrim {
public:
    static constexpr std::uint64_t kEvery = 20000;
    /// Called each frame with the time in milliseconds.
    void tick(std::uint64_t now);

private:
    std::uint64_t last_ = 0;
};

} // namespace pavo
