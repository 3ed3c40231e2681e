#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/image_io.h"
#include "platform/engine/log.h"

namespace pavo {
namespace {

// Bytes that begin as a JPEG and go on as an SVG drawing, which the picture library also
// reads when it finds "<svg" anywhere near the start: they are a broken JPEG. Read as an
// SVG they would get past the size check made on the JPEG's header, at whatever size the
// drawing asks for.
TEST(SdlImageCodec, BytesThatBeginAsAJpegAreReadAsAJpegOnly) {
    const std::string text = "\xFF\xD8\xFF"
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                             "<rect width=\"8\" height=\"8\" fill=\"red\"/></svg>";
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    Log::clear();
    EXPECT_FALSE(ImageIo::decode(bytes, "mixed"));
    EXPECT_EQ(Log::lines().size(), 1u);
}

} // namespace
} // namespace pavo
