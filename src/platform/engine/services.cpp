/*
 * Names share outcomes and shortens UTF-8 text by one character.
 */
#include "platform/engine/services.h"

namespace pavo {

const char* shareOutcomeName(ShareOutcome outcome) {
    switch (outcome) {
    case ShareOutcome::NotDetermined:
        return "NotDetermined";
    case ShareOutcome::Shared:
        return "Shared";
    case ShareOutcome::NotShared:
        return "NotShared";
    }
    return "NotDetermined";
}

std::string sansDernierCaractere(const std::string& text) {
    if (text.empty()) return text;
    // Steps back over continuation bytes to the lead byte: "aé" is three bytes, `end` goes from 2
    // to 1, and "a" remains.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        --end;
    return text.substr(0, end);
}

} // namespace pavo
