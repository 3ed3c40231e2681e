/*
 * Asks fontconfig for the installed font nearest to a family name and gives its file path, or an
 * empty string when there is no match of that family.
 */
#include "platform/font_lookup.h"

#include <fontconfig/fontconfig.h>

namespace pavo {

namespace {

// The string `object` of `pattern`, or empty; valid while `pattern` lives.
std::string stringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
    // Copied out, as the pattern owns the characters and fontFileOfFamily destroys it.
    return reinterpret_cast<const char*>(value);
}

} // namespace

std::string fontFileOfFamily(const std::string& family) {
    if (family.empty()) return {};
    FcPattern* wanted = FcPatternCreate();
    if (!wanted) return {};
    FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (!match) return {};
    std::string file;
    // FcFontMatch falls back to another family when the wanted one is absent, so the name is
    // checked: "DejaVu" accepts "DejaVu Sans", but letter case must agree.
    if (stringOf(match, FC_FAMILY).find(family) != std::string::npos)
        file = stringOf(match, FC_FILE);
    FcPatternDestroy(match);
    return file;
}

} // namespace pavo
