// Any text given as a headless script: the parser answers commands or one error line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = pavo::parseScript(text);
    if (auto* commands = std::get_if<std::vector<pavo::ScriptCommand>>(&parsed)) {
        // Every count the parser lets through is one a loop can run to.
        for (const pavo::ScriptCommand& c : *commands)
            if (c.count < 0) __builtin_trap();
    }
    return 0;
}
