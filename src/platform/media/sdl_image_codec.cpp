/*
 * Turns PNG or JPEG bytes into four-channel RGBA images and images back into such bytes, all in
 * memory. Decoding wraps the input in a read-only SDL stream, loads a surface, converts it to
 * RGBA32 and packs its rows. Both encoders go through `encode`, which lays a surface over the
 * image's own pixels and passes a saver function a stream that appends to a vector. Failures come
 * back as an empty optional with SDL's text in `why`.
 */
#include "platform/engine/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pavo {

namespace {

// Packs a surface's rows into an image of the given channels.
Image packRows(const SDL_Surface* s, int channels) {
    Image img{s->w, s->h, channels, {}};
    std::size_t row = std::size_t(s->w) * std::size_t(channels);
    img.pixels.resize(row * std::size_t(s->h));
    // Row by row, because a surface's `pitch` may be wider than its pixels: 5 RGB pixels take 15
    // bytes but can sit on a pitch of 16, and the image keeps no padding.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&img.pixels[row * std::size_t(y)],
                    static_cast<const unsigned char*>(s->pixels) + y * s->pitch, row);
    return img;
}

// An SDL stream that writes into a growing byte vector, which SDL has none of.
struct Sink {
    // Borrowed, not owned: the vector and this Sink must both outlive the stream.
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
    // A position past the end is accepted; the next write then fills the gap with zeros.
    s.pos = std::size_t(base + offset);
    return Sint64(s.pos);
}
std::size_t sinkRead(SDL_RWops*, void*, std::size_t, std::size_t) {
    return 0;
}
std::size_t sinkWrite(SDL_RWops* rw, const void* p, std::size_t size, std::size_t num) {
    Sink& s = sinkOf(rw);
    std::size_t n = size * num;
    // Writing after a seek back overwrites in place and grows the vector only by what sticks out:
    // 8 bytes at position 96 of 100 make it 104.
    if (s.pos + n > s.out->size()) s.out->resize(s.pos + n);
    std::memcpy(s.out->data() + s.pos, p, n);
    s.pos += n;
    return num;
}
int sinkClose(SDL_RWops* rw) {
    // Frees the stream alone; the Sink and its bytes stay with the caller, so `encode` can still
    // return them.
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

// A surface over the image's own pixels (no copy); free it before the image changes.
SDL_Surface* surfaceOver(const Image& img) {
    Uint32 format = img.channels == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(img.pixels.data()),
                                              img.width, img.height, img.channels * 8,
                                              img.width * img.channels, format);
}

using Saver = int (*)(SDL_Surface*, SDL_RWops*, int quality);

std::optional<std::vector<unsigned char>> encode(const Image& img, Saver save, int quality,
                                                 std::string& why) {
    SDL_Surface* s = surfaceOver(img);
    std::vector<unsigned char> out;
    Sink sink{&out};
    SDL_RWops* rw = s ? openSink(sink) : nullptr;
    // A missing surface or stream counts as a failed save, so all cases share the cleanup and
    // error path below.
    int rc = rw ? save(s, rw, quality) : -1;
    if (rw) SDL_RWclose(rw);
    if (s) SDL_FreeSurface(s);
    if (rc != 0 || out.empty()) {
        why = IMG_GetError();
        return std::nullopt;
    }
    return out;
}

int savePngTo(SDL_Surface* s, SDL_RWops* rw, int) {
    // The 0 leaves the stream open, since `encode` closes it itself; closing it here too would
    // free it twice.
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

std::optional<Image> sdlDecodeImage(const unsigned char* data, std::size_t size, const char* type,
                                    std::string& why) {
    // SDL takes the length as an int, hence the cap at INT32_MAX.
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(std::min<std::size_t>(size, INT32_MAX)));
    // The loader of that one format: the library's typed loader goes by its own guess of
    // the format and would read a JPEG that holds an SVG drawing as that drawing.
    SDL_Surface* s = nullptr;
    if (rw) {
        // Any `type` other than "PNG" is read as JPEG.
        s = std::strcmp(type, "PNG") == 0 ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
        SDL_RWclose(rw);
    }
    // RGBA32 means the byte order R, G, B, A on any machine, which gives `packRows` its 4 bytes a
    // pixel whatever format the file had.
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (!rgba) {
        why = IMG_GetError();
        return std::nullopt;
    }
    Image img = packRows(rgba, 4);
    SDL_FreeSurface(rgba);
    return img;
}

std::optional<std::vector<unsigned char>> sdlEncodePng(const Image& image, std::string& why) {
    return encode(image, savePngTo, 0, why);
}

std::optional<std::vector<unsigned char>> sdlEncodeJpeg(const Image& image, int quality,
                                                        std::string& why) {
    return encode(image, saveJpegTo, quality, why);
}

} // namespace pavo
