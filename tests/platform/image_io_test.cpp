#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/image_io.h"
#include "platform/log.h"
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
