#pragma once

#include <vector>

namespace pavo {

/// `rgba` (w × h pixels, 4 bytes each, top row first) made smaller, to outW × outH pixels no
/// larger than it, each the average of the pixels it covers, counted by how much of them it
/// covers. Colours are weighed by their alpha, so that clear pixels (black or not) never
/// darken the edge of what they surround.
std::vector<unsigned char> shrinkRgba(const std::vector<unsigned char>& rgba, int w, int h,
                                      int outW, int outH);

} // namespace pavo
