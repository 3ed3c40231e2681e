#include "platform/engine/texture.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/engine/log.h"

namespace pavo {

namespace {

// The first and last set bits of a row within [x0, x1), or {-1, -1} when none is set.
std::pair<int, int> setBitsBetween(const std::uint64_t* row, int x0, int x1) {
    int first = -1, last = -1;
    for (int w = x0 / 64; w * 64 < x1; ++w) {
        std::uint64_t bits = row[w];
        if (w * 64 < x0) bits &= ~std::uint64_t(0) << (x0 - w * 64);
        if (x1 < w * 64 + 64) bits &= ~(~std::uint64_t(0) << (x1 - w * 64));
        if (!bits) continue;
        if (first < 0) first = w * 64 + std::countr_zero(bits);
        last = w * 64 + 63 - std::countl_zero(bits);
    }
    return {first, last};
}

} // namespace

Texture::Texture(int w, int h, std::vector<unsigned char> rgba, std::string path)
    : w_(w), h_(h), rgba_(std::move(rgba)), path_(std::move(path)) {
    // Read once here, so that the renderer can skip blending or the whole draw without
    // looking at the pixels again (they may be gone by then).
    bool anyClear = false, anySeen = false;
    for (std::size_t i = 3; i < rgba_.size(); i += 4) {
        anyClear = anyClear || rgba_[i] != 255;
        anySeen = anySeen || rgba_[i] != 0;
        if (anyClear && anySeen) break;
    }
    opaque_ = !rgba_.empty() && !anyClear;
    invisible_ = !rgba_.empty() && !anySeen;
    // A partly clear picture keeps where it shows, so that the renderer can leave its clear
    // margins out of every draw (a drawing's cell is two thirds margin).
    if (opaque_ || invisible_ || rgba_.size() != std::size_t(w_) * std::size_t(h_) * 4) return;
    seenWords_ = (w_ + 63) / 64;
    seen_.assign(std::size_t(seenWords_) * std::size_t(h_), 0);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (rgba_[(std::size_t(y) * std::size_t(w_) + std::size_t(x)) * 4 + 3] != 0)
                seen_[std::size_t(y) * std::size_t(seenWords_) + std::size_t(x / 64)] |=
                    std::uint64_t(1) << (x % 64);
}

PixelRect Texture::visibleBox(PixelRect within) const {
    const int x0 = std::max(within.x, 0), y0 = std::max(within.y, 0);
    const int x1 = std::min(within.x + within.w, w_), y1 = std::min(within.y + within.h, h_);
    if (x0 >= x1 || y0 >= y1 || invisible_) return {};
    // Nothing known of its alpha (opaque, or pixels that did not match the size): all of it.
    if (seen_.empty()) return {x0, y0, x1 - x0, y1 - y0};
    int left = x1, right = -1, top = -1, bottom = -1;
    for (int y = y0; y < y1; ++y) {
        auto [first, last] =
            setBitsBetween(&seen_[std::size_t(y) * std::size_t(seenWords_)], x0, x1);
        if (first < 0) continue;
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

Texture::~Texture() {
    if (backend_ && release_) release_(backend_);
}

const std::vector<unsigned char>& Texture::pixels() {
    if (!dropped_) return rgba_;
    dropped_ = false;
    rgba_ = source_ ? source_() : std::vector<unsigned char>();
    // The file may have changed since it was first read: a picture of another size would
    // not match the size that everything was laid out with.
    if (rgba_.size() != std::size_t(w_) * std::size_t(h_) * 4) {
        Log::warning("texture \"" + path_ + "\": its pixels cannot be read again");
        rgba_.clear();
    }
    return rgba_;
}

bool Texture::dropPixels() {
    if (!source_ || dropped_) return false;
    std::vector<unsigned char>().swap(rgba_); // clear() would keep the allocation
    dropped_ = true;
    return true;
}

void Texture::setBackendData(void* data, void (*release)(void*)) {
    if (backend_ && release_) release_(backend_);
    backend_ = data;
    release_ = release;
}

} // namespace pavo
