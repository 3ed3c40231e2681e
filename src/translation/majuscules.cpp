#include "translation/majuscules.h"

namespace pavo {

std::string enMajuscules(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = char(c - 'a' + 'A');
        } else if ((c == 0xC3 || c == 0xC5) && i + 1 < out.size()) {
            unsigned char d = static_cast<unsigned char>(out[i + 1]);
            // U+00E0..U+00FE are their capitals' code points plus 0x20, except ÷ (U+00F7);
            // œ (U+0153) is Œ (U+0152) plus one.
            if (c == 0xC3 && d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = char(d - 0x20);
            if (c == 0xC5 && d == 0x93) out[i + 1] = char(0x92);
            ++i;
        }
    }
    return out;
}

} // namespace pavo
