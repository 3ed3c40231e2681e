#pragma once

#include <string>

namespace pavo {

/// `text` (UTF-8) in capitals: ASCII letters, the accented Latin letters of French
/// ("é" → "É", "ç" → "Ç") and "œ"; every other character is kept as it is.
std::string enMajuscules(const std::string& text);

} // namespace pavo
