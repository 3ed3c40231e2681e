// Any bytes as the preference store's file: the store opens it (or answers from memory
// with a log line), then what a start reads of it (the launch counter, the sheet in
// progress, the saved pictures, the whole store as the dump writes it), a save, a delete
// and a second opening. The counters stay within their bounds and the dump's text is UTF-8.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "album/dessin_enregistrer.h"
#include "album/dessin_lu.h"
#include "app/intro.h"
#include "platform/engine/log.h"
#include "platform/files/json.h"
#include "platform/files/prefs.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Well-formed UTF-8 as the standard's table of byte sequences gives it.
bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = (unsigned char)s[i];
        std::size_t n = c < 0x80                 ? 1
                        : c >= 0xC2 && c <= 0xDF ? 2
                        : c >= 0xE0 && c <= 0xEF ? 3
                        : c >= 0xF0 && c <= 0xF4 ? 4
                                                 : 0;
        if (n == 0 || i + n > s.size()) return false;
        if (n > 1) {
            const unsigned char b = (unsigned char)s[i + 1];
            const unsigned char lo = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
            const unsigned char hi = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
            if (b < lo || b > hi) return false;
            for (std::size_t k = 2; k < n; ++k)
                if (((unsigned char)s[i + k] & 0xC0) != 0x80) return false;
        }
        i += n;
    }
    return true;
}

// What a start reads, as the program reads it.
void readAsAStart(pavo::Prefs& prefs) {
    using pavo::DessinEnregistrer;
    const int parties = prefs.getCount(pavo::_intro::kNombreDePartie, pavo::_intro::kPartiesAuPlus);
    if (parties < 0 || parties > pavo::_intro::kPartiesAuPlus) __builtin_trap();
    prefs.setInt(pavo::_intro::kNombreDePartie, parties + 1);
    if (pavo::DessinLu::lis(prefs.getString("feuilleEnCours")).formes.size() >
        pavo::DessinLu::kFormesAuPlus)
        __builtin_trap();
    const int n = DessinEnregistrer::compteur(prefs);
    if (n < 0 || n > DessinEnregistrer::kDessinsAuPlus) __builtin_trap();
    // The album reads from the newest down; a few are enough to reach every reader.
    for (int k = n; k >= 1 && k > n - 8; --k)
        DessinEnregistrer::lis(prefs, k);
    pavo::JsonWriter j;
    j.beginObject();
    for (const auto& [key, value] : prefs.all()) {
        j.key(key);
        if (const auto* s = std::get_if<std::string>(&value))
            j.value(*s);
        else
            j.value(std::get<long long>(value));
    }
    j.endObject();
    if (!isUtf8(j.str())) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (pavo::Log::setEcho(false), true);
    (void)quiet;
    pavo::Log::clear();
    pavo::test::TempDir dir;
    std::ofstream(dir.path() / "prefs.sqlite", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    int saved = 0;
    {
        pavo::Prefs prefs(dir.str());
        readAsAStart(prefs);
        const std::vector<pavo::FormeAEnregistrer> formes = {{"Forme", 3, 1, 2, -1, 1.25f, -3.5f}};
        saved = pavo::DessinEnregistrer::enregistreDansLesPlayerPrefs(prefs, "", "",
                                                                      "24031502453107", formes);
        if (saved > pavo::DessinEnregistrer::kDessinsAuPlus) __builtin_trap();
        if (saved > 0) pavo::DessinEnregistrer::supprime(prefs, saved);
    }
    pavo::Prefs again(dir.str());
    readAsAStart(again);
    return 0;
}
