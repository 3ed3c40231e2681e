#pragma once

#include <string>

namespace pavo {

/// The file of the installed font of `family` ("Andika"), as fontconfig matches it; empty
/// when fontconfig's best match is another family (it always offers some fallback face).
std::string fontFileOfFamily(const std::string& family);

} // namespace pavo
