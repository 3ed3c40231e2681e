#include "platform/engine/image_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "platform/engine/file_write.h"
#include "platform/engine/image_codec.h"
#include "platform/engine/log.h"

namespace pavo {

namespace {

// Bigger pictures than this are refused before the decoder sees them: a file from
// outside must not make us allocate gigabytes or spin inside the decoder.
constexpr unsigned kMaxSide = 16384;
// What one picture may take once decoded, four bytes a pixel. The largest we ship, the
// sheet (1780 x 1000), takes 7 MB; four times that leaves room for bigger art, while a small
// file claiming a huge picture (a 1 MB PNG of 16384 x 16384 zeros decodes to 1 GB) is
// refused from its header alone.
constexpr std::uint64_t kMaxDecodedBytes = 32u * 1024u * 1024u;

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

unsigned bigEndian32(const unsigned char* p) {
    return unsigned(p[0]) << 24 | unsigned(p[1]) << 16 | unsigned(p[2]) << 8 | unsigned(p[3]);
}
unsigned bigEndian16(const unsigned char* p) {
    return unsigned(p[0]) << 8 | unsigned(p[1]);
}

// Whether a picture of w x h may be decoded; `why` says why not.
bool sizeAllowed(const char* kind, unsigned w, unsigned h, std::string& why) {
    const std::uint64_t bytes = std::uint64_t(w) * h * 4;
    if (w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && bytes <= kMaxDecodedBytes) return true;
    why = std::string(kind) + " of " + std::to_string(w) + "x" + std::to_string(h) + " pixels";
    return false;
}

// The decoder reads a PNG chunk by chunk and, on a file cut short inside one, can spin for
// minutes: every chunk must lie whole inside the bytes, the header first and the end
// marker last. The checksums are left to the decoder.
bool pngWhole(const unsigned char* d, std::size_t n, std::string& why) {
    std::size_t at = 8;
    bool first = true;
    while (n - at >= 12) {
        const std::uint64_t length = bigEndian32(d + at);
        const unsigned char* type = d + at + 4;
        if (length > 0x7FFFFFFFu || length > n - at - 12) break;
        if (first && (std::memcmp(type, "IHDR", 4) != 0 || length != 13)) {
            why = "PNG without a header chunk";
            return false;
        }
        first = false;
        at += 12 + std::size_t(length);
        if (std::memcmp(type, "IEND", 4) == 0) return true;
    }
    why = first ? "PNG without a header chunk" : "PNG cut short";
    return false;
}

// A JPEG's size is in its frame header (SOFn), after any number of other segments.
bool jpegSize(const unsigned char* d, std::size_t n, unsigned& w, unsigned& h) {
    std::size_t at = 2;
    while (at + 4 <= n) {
        if (d[at] != 0xFF) return false;
        const unsigned char marker = d[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const unsigned length = bigEndian16(d + at + 2);
        // Every SOFn but the DHT (C4), JPG (C8) and DAC (CC) markers that share the range.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8 || at + 9 > n) return false;
            h = bigEndian16(d + at + 5);
            w = bigEndian16(d + at + 7);
            return true;
        }
        if (marker == 0xD9 || marker == 0xDA || length < 2) return false; // no frame before data
        at += 2 + length;
    }
    return false;
}

// The decoder's type for these bytes, or null with the reason why they are refused.
const char* sniff(const unsigned char* d, std::size_t n, std::string& why) {
    if (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) {
        unsigned w = 0, h = 0;
        if (!jpegSize(d, n, w, h)) {
            why = "JPEG without a frame header";
            return nullptr;
        }
        return sizeAllowed("JPEG", w, h, why) ? "JPG" : nullptr;
    }
    if (n < 8 || std::memcmp(d, kPngSignature, 8) != 0) {
        why = "not a PNG or JPEG image";
        return nullptr;
    }
    if (!pngWhole(d, n, why)) return nullptr;
    return sizeAllowed("PNG", bigEndian32(d + 16), bigEndian32(d + 20), why) ? "PNG" : nullptr;
}

bool wellFormed(const Image& img) {
    return img.width > 0 && img.height > 0 && (img.channels == 3 || img.channels == 4) &&
           img.pixels.size() ==
               std::size_t(img.width) * std::size_t(img.height) * std::size_t(img.channels);
}

using Encoder = std::optional<std::vector<unsigned char>> (*)(const Image&, int, std::string&);

// Checks the pixels before the encoder sees them, and names the kind in every failure.
std::optional<std::vector<unsigned char>> encode(const Image& img, const char* kind,
                                                 Encoder encoder, int quality) {
    if (!wellFormed(img)) {
        Log::error(std::string("ImageIo: cannot encode ") + kind + ": pixels of " +
                   std::to_string(img.width) + "x" + std::to_string(img.height) + "x" +
                   std::to_string(img.channels) + " do not match");
        return std::nullopt;
    }
    std::string why;
    auto out = encoder(img, quality, why);
    if (!out) Log::error(std::string("ImageIo: cannot encode ") + kind + ": " + why);
    return out;
}

std::optional<std::vector<unsigned char>> encodePngWith(const Image& img, int, std::string& why) {
    return sdlEncodePng(img, why);
}

} // namespace

std::optional<Image> ImageIo::decode(const unsigned char* data, std::size_t size,
                                     std::string_view name) {
    std::string why;
    const char* type = data ? sniff(data, size, why) : nullptr;
    if (!type) {
        Log::warning("ImageIo: cannot decode " + std::string(name) + ": " +
                     (data ? why : std::string("no data")));
        return std::nullopt;
    }
    std::optional<Image> img = sdlDecodeImage(data, size, type, why);
    if (!img) Log::warning("ImageIo: cannot decode " + std::string(name) + ": " + why);
    return img;
}

std::optional<Image> ImageIo::decode(const std::vector<unsigned char>& bytes,
                                     std::string_view name) {
    return decode(bytes.data(), bytes.size(), name);
}

std::optional<Image> ImageIo::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::warning("ImageIo: cannot read " + path);
        return std::nullopt;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    return decode(bytes, path);
}

std::optional<std::vector<unsigned char>> ImageIo::encodePng(const Image& image) {
    return encode(image, "PNG", encodePngWith, 0);
}

std::optional<std::vector<unsigned char>> ImageIo::encodeJpeg(const Image& image, int quality) {
    return encode(image, "JPEG", sdlEncodeJpeg, std::clamp(quality, 1, 100));
}

bool ImageIo::writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    return writeFileSafely(path, bytes.data(), bytes.size());
}

bool ImageIo::savePng(const std::string& path, const Image& image) {
    auto bytes = encodePng(image);
    return bytes && writeFile(path, *bytes);
}

bool ImageIo::saveJpeg(const std::string& path, const Image& image, int quality) {
    auto bytes = encodeJpeg(image, quality);
    return bytes && writeFile(path, *bytes);
}

} // namespace pavo
