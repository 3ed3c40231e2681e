#include "platform/texture.h"

#include "platform/log.h"

namespace pavo {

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
