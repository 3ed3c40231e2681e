// Any text given as a saved drawing's record: the fields and the shapes that parse.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "album/dessin_lu.h"
#include "platform/engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pavo::Log::setEcho(false);
    pavo::Log::clear();
    std::string_view record(reinterpret_cast<const char*>(data), size);
    pavo::DessinLu lu = pavo::DessinLu::lis(record);
    if (lu.formes.size() > size / pavo::BlocForme::kLongueur) __builtin_trap();
    for (const pavo::BlocForme& b : lu.formes)
        if (b.couleurInt < 0 || b.couleurInt > 4 || b.rotationInt < 0 || b.rotationInt > 3)
            __builtin_trap();
    pavo::DessinLu::lisLesFormes(record);
    return 0;
}
