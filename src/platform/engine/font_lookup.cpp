#include "platform/engine/font_lookup.h"

#include <fontconfig/fontconfig.h>

namespace pavo {

namespace {

// The string `object` of `pattern`, or empty; valid while `pattern` lives.
std::string stringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

} // namespace

// A configuration of its own rather than fontconfig's process-wide one: it is looked up once
// or twice at start, and what it holds is all freed again.
std::string fontFileOfFamily(const std::string& family) {
    if (family.empty()) return {};
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* wanted = config ? FcPatternCreate() : nullptr;
    std::string file;
    if (wanted) {
        FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
            if (stringOf(match, FC_FAMILY).find(family) != std::string::npos)
                file = stringOf(match, FC_FILE);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(wanted);
    }
    if (config) FcConfigDestroy(config);
    return file;
}

} // namespace pavo
