#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pavo {

// Every reading of numbers and vectors from text in the engine. The scene file's
// transforms, the settings and the dispatched arguments have each always accepted their
// own syntax, and data written for one of them relies on it; they stay three readings,
// but side by side here so that the differences are seen. None of them refuses "inf" or
// "nan".

/// `s` without the spaces, tabs and new lines around it.
std::string_view trimText(std::string_view s);

/// The parts of `s` between `sep`s, each trimmed; none for a blank `s`.
std::vector<std::string_view> splitText(std::string_view s, char sep);

/// A setting's number: all of `s` but the blanks around it, in plain decimal syntax (no
/// "+", no hexadecimal, nothing out of range). False when it is not one; `v` may then hold
/// what was read before the fault.
bool parseNumber(std::string_view s, float& v);
/// The same for a whole number.
bool parseNumber(std::string_view s, int& v);

/// Exactly `n` setting numbers separated by spaces; false otherwise, after writing what
/// was read.
bool parseNumbers(std::string_view s, float* out, int n);

/// Exactly `n` numbers as C's `strtof` reads them (white space before each, "+" and
/// hexadecimal allowed, a value out of range turning to infinity), then only spaces: the
/// scene file's position, rotation and scale. False otherwise, after writing what was read.
bool parseLooseNumbers(const char* text, float* out, int n);

/// The number at the start of `s` as `std::stod` reads it (white space first, anything
/// after): a dispatched text argument taken as a number. None when no number starts
/// there or it is out of range.
std::optional<double> parseLeadingNumber(const std::string& s);

} // namespace pavo
