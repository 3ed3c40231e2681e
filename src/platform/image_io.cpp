#include "platform/image_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "platform/log.h"
#include "platform/sdl/sdl_image_codec.h"

namespace pavo {

namespace {

// Bigger pictures than this are refused before the decoder sees them: a file from
// outside must not make us allocate gigabytes or spin inside the decoder.
constexpr unsigned kMaxSide = 16384;

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

unsigned bigEndian32(const unsigned char* p) {
    return unsigned(p[0]) << 24 | unsigned(p[1]) << 16 | unsigned(p[2]) << 8 | unsigned(p[3]);
}

// The decoder's type for these bytes, or null with the reason why they are refused.
const char* sniff(const unsigned char* d, std::size_t n, std::string& why) {
    if (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) return "JPG";
    if (n < 8 || std::memcmp(d, kPngSignature, 8) != 0) {
        why = "not a PNG or JPEG image";
        return nullptr;
    }
    if (n < 24 || std::memcmp(d + 12, "IHDR", 4) != 0) {
        why = "PNG without a header chunk";
        return nullptr;
    }
    unsigned w = bigEndian32(d + 16), h = bigEndian32(d + 20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
        why = "PNG of " + std::to_string(w) + "x" + std::to_string(h) + " pixels";
        return nullptr;
    }
    return "PNG";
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
    // In the same folder, so that the rename stays on one disk and replaces in one step;
    // hidden and named by the process, so that a leftover after a crash stays out of
    // the way of a gallery or file manager and two writers never share one.
    const std::filesystem::path target(path);
    const std::string part = (target.parent_path() / ("." + target.filename().string() + "." +
                                                      std::to_string(getpid()) + ".part"))
                                 .string();
    FILE* f = std::fopen(part.c_str(), "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() &&
              std::fflush(f) == 0 && fsync(fileno(f)) == 0;
    if (f && std::fclose(f) != 0) ok = false;
    if (ok && std::rename(part.c_str(), path.c_str()) == 0) return true;
    Log::error("ImageIo: cannot write " + path + ": " + std::strerror(errno));
    std::remove(part.c_str());
    return false;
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
