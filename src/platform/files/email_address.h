#pragma once

#include <string_view>

namespace pavo {

/// Whether `address` is a plain e-mail address that may be handed to another program as it
/// is: a local part of letters, digits and ". _ + -", an "@", then at least two labels of
/// letters, digits and "-" joined by dots, the last of two letters or more; no dot or dash
/// at either end of a part, no two dots together, 254 bytes at most. Everything a mail
/// address may hold beyond that (quotes, "?", "&", "%", "#", spaces, a leading "-") is
/// refused: a composer reads its address as a mailto link or an option, where those
/// characters would add headers, recipients or options the parent never typed.
bool isPlainEmailAddress(std::string_view address);

} // namespace pavo
