// Any text given as the shape dictionary: a document or none, with at most a log line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dictionary/records.h"
#include "platform/engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pavo::Log::setEcho(false);
    pavo::Log::clear();
    auto root =
        pavo::RootXML::LoadFromText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!root && pavo::Log::lines().empty()) __builtin_trap(); // a refusal says why
    return 0;
}
