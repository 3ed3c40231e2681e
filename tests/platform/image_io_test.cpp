#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/image_io.h"
#include "platform/engine/log.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

struct ImageIoTest : ::testing::Test {
    bool logged(const std::string& part) const {
        for (auto& l : Log::lines())
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
};

// Smooth gradients with a hard edge, the kind of picture a capture of the sheet holds;
// every channel, alpha included, differs from pixel to pixel.
Image pattern(int w, int h, int channels) {
    Image img{w, h, channels, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool inside = x > w / 3 && x < 2 * w / 3 && y > h / 3 && y < 2 * h / 3;
            img.pixels.push_back((unsigned char)(x * 255 / (w - 1)));
            img.pixels.push_back((unsigned char)(y * 255 / (h - 1)));
            img.pixels.push_back(inside ? 30 : 220);
            if (channels == 4) img.pixels.push_back((unsigned char)((x + y) * 255 / (w + h - 2)));
        }
    return img;
}

// The RGBA pixels that `img` (RGB or RGBA) decodes to.
std::vector<unsigned char> asRgba(const Image& img) {
    if (img.channels == 4) return img.pixels;
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i < img.pixels.size(); i += 3)
        out.insert(out.end(), {img.pixels[i], img.pixels[i + 1], img.pixels[i + 2], 255});
    return out;
}

TEST_F(ImageIoTest, PngRoundTripIsExact) {
    for (int channels : {3, 4}) {
        Image img = pattern(37, 21, channels); // odd sizes catch row padding mistakes
        auto bytes = ImageIo::encodePng(img);
        ASSERT_TRUE(bytes) << channels;
        auto back = ImageIo::decode(*bytes, "round trip");
        ASSERT_TRUE(back) << channels;
        EXPECT_EQ(back->width, 37);
        EXPECT_EQ(back->height, 21);
        EXPECT_EQ(back->channels, 4);
        EXPECT_EQ(back->pixels, asRgba(img)) << channels << " channels";
    }
}

TEST_F(ImageIoTest, JpegRoundTripIsCloseAndQualityMatters) {
    Image img = pattern(64, 48, 3);
    auto good = ImageIo::encodeJpeg(img, 95);
    auto poor = ImageIo::encodeJpeg(img, 10);
    ASSERT_TRUE(good && poor);
    EXPECT_LT(poor->size(), good->size()) << "a lower quality makes a smaller file";
    auto back = ImageIo::decode(*good, "jpeg");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width, 64);
    ASSERT_EQ(back->height, 48);
    std::vector<unsigned char> want = asRgba(img);
    double total = 0;
    int far = 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
        if (i % 4 == 3) {
            EXPECT_EQ(back->pixels[i], 255) << "JPEG has no alpha: opaque";
            continue;
        }
        int d = std::abs(int(back->pixels[i]) - int(want[i]));
        total += d;
        far += d > 40;
    }
    EXPECT_LT(total / (want.size() * 3 / 4), 3.0) << "mean error per channel";
    // Colour is kept at half resolution, so only pixels at the hard edge stray far.
    EXPECT_LT(far, int(want.size() / 4 / 20)) << "under 5% of the pixels";
}

TEST_F(ImageIoTest, JpegDropsAlphaOfRgbaPixels) {
    Image img = pattern(16, 16, 4);
    auto bytes = ImageIo::encodeJpeg(img, 90);
    ASSERT_TRUE(bytes);
    auto back = ImageIo::decode(*bytes, "jpeg");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels[3], 255);
}

TEST_F(ImageIoTest, BytesThatAreNotAPictureAreRefusedWithTheirName) {
    const unsigned char sig[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<unsigned char> truncated(sig, sig + 8);
    // A well-formed start whose header claims a picture of 100000 × 100000 pixels.
    std::vector<unsigned char> huge(sig, sig + 8);
    const unsigned char header[] = {0, 0, 0,    13,   'I', 'H', 'D',  'R',
                                    0, 1, 0x86, 0xA0, 0,   1,   0x86, 0xA0};
    huge.insert(huge.end(), header, header + sizeof header);
    Image img = pattern(8, 8, 3);
    std::vector<unsigned char> cut = *ImageIo::encodePng(img);
    cut.resize(cut.size() / 2);
    std::vector<unsigned char> jpegStart = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0};
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"signature only", truncated},
        {"huge header", huge},
        {"half a png", cut},
        {"jpeg start only", jpegStart},
    };
    for (const Case& c : cases) {
        Log::clear();
        EXPECT_FALSE(ImageIo::decode(c.bytes, c.name)) << c.name;
        EXPECT_EQ(Log::lines().size(), 1u) << c.name;
        EXPECT_TRUE(logged(c.name)) << c.name;
    }
}

// The PNG checksum of a chunk's type and data.
std::uint32_t crc32(const unsigned char* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back((unsigned char)(v >> shift));
}

// `png` with a whole chunk of `type` and `data` put right after its header chunk.
std::vector<unsigned char> withChunk(std::vector<unsigned char> png, const char* type,
                                     std::vector<unsigned char> data) {
    std::vector<unsigned char> chunk;
    put32(chunk, std::uint32_t(data.size()));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    put32(chunk, crc32(chunk.data() + 4, chunk.size() - 4));
    png.insert(png.begin() + 33, chunk.begin(), chunk.end()); // signature 8, header 25
    return png;
}

// Cut short inside an ancillary chunk, a PNG made the decoder spin for minutes; cut
// anywhere, or with a chunk that claims more than the file holds, it is refused at once.
TEST_F(ImageIoTest, PngsCutShortOrWithBrokenChunksAreRefusedBeforeDecoding) {
    const std::vector<unsigned char> png = *ImageIo::encodePng(pattern(8, 8, 4));
    const struct {
        const char* type;
        std::vector<unsigned char> data;
    } chunks[] = {
        {"bKGD", {0, 10, 0, 20, 0, 30}},
        {"gAMA", {0, 0, 0xB1, 0x8F}},
        {"tIME", {0x07, 0xE8, 3, 15, 14, 5, 31}},
    };
    for (const auto& c : chunks) {
        SCOPED_TRACE(c.type);
        std::vector<unsigned char> whole = withChunk(png, c.type, c.data);
        ASSERT_TRUE(ImageIo::decode(whole, "whole")) << "the chunk itself is fine";
        for (std::size_t cut : {std::size_t(33 + 6), std::size_t(33 + 10), std::size_t(33 + 12),
                                whole.size() - 12, whole.size() - 1}) {
            SCOPED_TRACE(cut);
            std::vector<unsigned char> bytes(whole.begin(), whole.begin() + long(cut));
            Log::clear();
            EXPECT_FALSE(ImageIo::decode(bytes, "cut.png"));
            EXPECT_TRUE(logged("cannot decode cut.png: PNG cut short"));
        }
    }
    std::vector<unsigned char> lying = withChunk(png, "tEXt", {'a', 0, 'b'});
    lying[33] = 0xFF; // the chunk's length: 4 GB
    std::vector<unsigned char> noHeader = png;
    std::copy_n("IHDX", 4, noHeader.begin() + 12);
    for (const auto& [bytes, why] :
         {std::pair{lying, "PNG cut short"}, std::pair{noHeader, "PNG without a header chunk"}}) {
        Log::clear();
        EXPECT_FALSE(ImageIo::decode(bytes, "bad.png"));
        EXPECT_TRUE(logged(why)) << why;
    }
}

// A picture's size is read from its header, PNG and JPEG alike, and one that would decode
// to more than a picture may take is refused before a byte of it is decoded: a 336-byte
// JPEG claiming 65000 x 65000 pixels once grew the process to 21 GB.
TEST_F(ImageIoTest, PicturesTooBigForTheirHeaderAreRefusedBeforeDecoding) {
    std::vector<unsigned char> jpeg = *ImageIo::encodeJpeg(pattern(8, 8, 3));
    ASSERT_TRUE(ImageIo::decode(jpeg, "small.jpg"));
    std::size_t sof = 2;
    while (sof + 4 < jpeg.size() && !(jpeg[sof] == 0xFF && jpeg[sof + 1] == 0xC0))
        sof += 2 + std::size_t(jpeg[sof + 2] << 8 | jpeg[sof + 3]);
    ASSERT_LT(sof + 9, jpeg.size()) << "the encoder writes a baseline frame header";
    struct Case {
        unsigned w, h;
        const char* logged;
    };
    const Case jpegs[] = {
        {65000, 65000, "JPEG of 65000x65000 pixels"},
        {20000, 1, "JPEG of 20000x1 pixels"},     // longer than any side may be
        {3000, 3000, "JPEG of 3000x3000 pixels"}, // 36 MB once decoded
    };
    for (const Case& c : jpegs) {
        std::vector<unsigned char> bytes = jpeg;
        bytes[sof + 5] = (unsigned char)(c.h >> 8);
        bytes[sof + 6] = (unsigned char)c.h;
        bytes[sof + 7] = (unsigned char)(c.w >> 8);
        bytes[sof + 8] = (unsigned char)c.w;
        Log::clear();
        EXPECT_FALSE(ImageIo::decode(bytes, "big.jpg")) << c.logged;
        EXPECT_TRUE(logged(c.logged)) << c.logged;
    }
    // A real PNG of nothing but black compresses to little and would decode to 34 MB.
    Image black{2900, 2900, 3, std::vector<unsigned char>(2900u * 2900u * 3u, 0)};
    std::vector<unsigned char> png = *ImageIo::encodePng(black);
    EXPECT_LT(png.size(), 200'000u);
    Log::clear();
    EXPECT_FALSE(ImageIo::decode(png, "black.png"));
    EXPECT_TRUE(logged("PNG of 2900x2900 pixels"));
    // The largest picture we ship is well within the limit.
    std::optional<Image> sheet =
        ImageIo::load(std::string(PAVO_SOURCE_DIR) + "/resources/Divers_png/feuille.png");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->width * sheet->height, 1780 * 1000);
}

TEST_F(ImageIoTest, PixelsThatDoNotMatchTheirSizeAreNotEncoded) {
    const Image cases[] = {
        {4, 4, 3, std::vector<unsigned char>(47)},
        {4, 4, 2, std::vector<unsigned char>(32)},
        {0, 4, 3, {}},
    };
    for (const Image& img : cases) {
        Log::clear();
        EXPECT_FALSE(ImageIo::encodePng(img));
        EXPECT_FALSE(ImageIo::encodeJpeg(img));
        EXPECT_EQ(Log::lines().size(), 2u);
    }
}

TEST_F(ImageIoTest, SavedFilesReadBackAndLeaveNoPartialFile) {
    test::TempDir dir;
    Image img = pattern(20, 10, 3);
    std::string png = dir.str() + "/shot.png", jpg = dir.str() + "/shot.jpg";
    ASSERT_TRUE(ImageIo::savePng(png, img));
    ASSERT_TRUE(ImageIo::saveJpeg(jpg, img, 80));
    auto back = ImageIo::load(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, asRgba(img));
    auto backJpeg = ImageIo::load(jpg);
    ASSERT_TRUE(backJpeg);
    EXPECT_EQ(backJpeg->width, 20);
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        files += e.is_regular_file();
    EXPECT_EQ(files, 2) << "the temporary files were renamed";

    EXPECT_FALSE(ImageIo::savePng(dir.str() + "/no/such/folder/x.png", img));
    EXPECT_TRUE(logged("no/such/folder/x.png"));
    EXPECT_FALSE(ImageIo::load(dir.str() + "/missing.png"));
    EXPECT_TRUE(logged("missing.png"));
}

} // namespace
} // namespace pavo
