#include "platform/image_io.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "platform/log.h"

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

// Packs a surface's rows into an image of the given channels.
Image packRows(const SDL_Surface* s, int channels) {
    Image img{s->w, s->h, channels, {}};
    std::size_t row = std::size_t(s->w) * std::size_t(channels);
    img.pixels.resize(row * std::size_t(s->h));
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&img.pixels[row * std::size_t(y)],
                    static_cast<const unsigned char*>(s->pixels) + y * s->pitch, row);
    return img;
}

// An SDL stream that writes into a growing byte vector, which SDL has none of.
struct Sink {
    std::vector<unsigned char>* out;
    std::size_t pos = 0;
};
Sink& sinkOf(SDL_RWops* rw) {
    return *static_cast<Sink*>(rw->hidden.unknown.data1);
}

Sint64 sinkSize(SDL_RWops* rw) {
    return Sint64(sinkOf(rw).out->size());
}
Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    Sink& s = sinkOf(rw);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? Sint64(s.pos)
                                          : Sint64(s.out->size());
    if (base + offset < 0) return SDL_SetError("seek before the start");
    s.pos = std::size_t(base + offset);
    return Sint64(s.pos);
}
std::size_t sinkRead(SDL_RWops*, void*, std::size_t, std::size_t) {
    return 0;
}
std::size_t sinkWrite(SDL_RWops* rw, const void* p, std::size_t size, std::size_t num) {
    Sink& s = sinkOf(rw);
    std::size_t n = size * num;
    if (s.pos + n > s.out->size()) s.out->resize(s.pos + n);
    std::memcpy(s.out->data() + s.pos, p, n);
    s.pos += n;
    return num;
}
int sinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

SDL_RWops* openSink(Sink& sink) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->size = sinkSize;
    rw->seek = sinkSeek;
    rw->read = sinkRead;
    rw->write = sinkWrite;
    rw->close = sinkClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    return rw;
}

bool wellFormed(const Image& img) {
    return img.width > 0 && img.height > 0 && (img.channels == 3 || img.channels == 4) &&
           img.pixels.size() ==
               std::size_t(img.width) * std::size_t(img.height) * std::size_t(img.channels);
}

// A surface over the image's own pixels (no copy); free it before the image changes.
SDL_Surface* surfaceOver(const Image& img) {
    Uint32 format = img.channels == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(img.pixels.data()),
                                              img.width, img.height, img.channels * 8,
                                              img.width * img.channels, format);
}

using Saver = int (*)(SDL_Surface*, SDL_RWops*, int quality);

std::optional<std::vector<unsigned char>> encode(const Image& img, const char* kind, Saver save,
                                                 int quality) {
    if (!wellFormed(img)) {
        Log::error(std::string("ImageIo: cannot encode ") + kind + ": pixels of " +
                   std::to_string(img.width) + "x" + std::to_string(img.height) + "x" +
                   std::to_string(img.channels) + " do not match");
        return std::nullopt;
    }
    SDL_Surface* s = surfaceOver(img);
    std::vector<unsigned char> out;
    Sink sink{&out};
    SDL_RWops* rw = s ? openSink(sink) : nullptr;
    int rc = rw ? save(s, rw, quality) : -1;
    if (rw) SDL_RWclose(rw);
    if (s) SDL_FreeSurface(s);
    if (rc != 0 || out.empty()) {
        Log::error(std::string("ImageIo: cannot encode ") + kind + ": " + IMG_GetError());
        return std::nullopt;
    }
    return out;
}

int savePngTo(SDL_Surface* s, SDL_RWops* rw, int) {
    return IMG_SavePNG_RW(s, rw, 0);
}

int saveJpegTo(SDL_Surface* s, SDL_RWops* rw, int quality) {
    // The JPEG writer wants plain RGB: drop the alpha first.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) return -1;
    int rc = IMG_SaveJPG_RW(rgb, rw, 0, quality);
    SDL_FreeSurface(rgb);
    return rc;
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
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(std::min<std::size_t>(size, INT32_MAX)));
    SDL_Surface* s = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (!rgba) {
        Log::warning("ImageIo: cannot decode " + std::string(name) + ": " + IMG_GetError());
        return std::nullopt;
    }
    Image img = packRows(rgba, 4);
    SDL_FreeSurface(rgba);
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
    return encode(image, "PNG", savePngTo, 0);
}

std::optional<std::vector<unsigned char>> ImageIo::encodeJpeg(const Image& image, int quality) {
    return encode(image, "JPEG", saveJpegTo, std::clamp(quality, 1, 100));
}

bool ImageIo::writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::string part = path + ".part";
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
