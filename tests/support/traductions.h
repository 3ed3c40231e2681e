#pragma once

#include <string>

namespace pavo::test {

/// The text of `cle` in the shipped translation file of `langue` ("FRENCH", "ENGLISH"), as
/// the program reads it; a test failure, and an empty text, when the file has no such key.
std::string traduction(const std::string& langue, const std::string& cle);

} // namespace pavo::test
