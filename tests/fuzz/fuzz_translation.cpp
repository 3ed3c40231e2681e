// Any text given as a translation file: the parser answers pairs, never more than lines.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/log.h"
#include "translation/trad_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pavo::Log::setEcho(false);
    pavo::Log::clear();
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto pairs = pavo::TradManager::parse(text);
    if (pairs.size() > size + 1) __builtin_trap();
    return 0;
}
