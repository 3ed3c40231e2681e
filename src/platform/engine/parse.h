#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pavo {

// Every reading of numbers and vectors from text in the engine: the scene file, the
// settings, the dispatched arguments, the command line and the script all come here. The
// scene file's transforms, the settings and the dispatched arguments have each always
// accepted their own syntax, and data written for one of them relies on it; they stay
// three readings, side by side so that the differences are seen. What they share is that
// none lets "nan", "inf" or a value beyond the type's range through: such a number would
// travel on into the transforms and the physics, where nothing can be done with it.

/// `s` without the spaces, tabs and new lines around it.
std::string_view trimText(std::string_view s);

/// The parts of `s` between `sep`s, each trimmed; none for a blank `s`.
std::vector<std::string_view> splitText(std::string_view s, char sep);

/// A setting's number: all of `s` but the blanks around it, in plain decimal syntax (no
/// "+", no hexadecimal, nothing out of range, nothing infinite). False when it is not one;
/// `v` is then left as it was.
bool parseNumber(std::string_view s, float& v);
/// The same for a double, as the script reads its numbers.
bool parseNumber(std::string_view s, double& v);
/// The same for a whole number.
bool parseNumber(std::string_view s, int& v);
bool parseNumber(std::string_view s, long& v);
bool parseNumber(std::string_view s, std::uint32_t& v);

/// Exactly `n` setting numbers separated by spaces; false otherwise, after writing what
/// was read.
bool parseNumbers(std::string_view s, float* out, int n);

/// Exactly `n` numbers as C's `strtof` reads them (white space before each, "+" and
/// hexadecimal allowed), then only spaces: the scene file's position, rotation and scale.
/// A number out of a float's range, "inf" or "nan" is refused. False otherwise, after
/// writing what was read.
bool parseLooseNumbers(const char* text, float* out, int n);

/// The number at the start of `s` as `std::stod` reads it (white space first, anything
/// after): a dispatched text argument taken as a number. None when no number starts
/// there, it is out of range, or it is "inf" or "nan".
std::optional<double> parseLeadingNumber(const std::string& s);

} // namespace pavo
