// Any bytes given as a picture: pixels that match their size, or none with a log line.
#include <cstddef>
#include <cstdint>

#include "platform/engine/image_io.h"
#include "platform/engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pavo::Log::setEcho(false);
    pavo::Log::clear();
    auto image = pavo::ImageIo::decode(data, size, "fuzz");
    if (image) {
        const std::size_t expected =
            std::size_t(image->width) * std::size_t(image->height) * std::size_t(image->channels);
        if (image->width <= 0 || image->height <= 0 || image->pixels.size() != expected)
            __builtin_trap();
    } else if (pavo::Log::lines().empty()) {
        __builtin_trap(); // a refusal says why
    }
    return 0;
}
