#include "platform/texture.h"

namespace pavo {

Texture::Texture(int w, int h, std::vector<unsigned char> rgba, std::string path)
    : w_(w), h_(h), rgba_(std::move(rgba)), path_(std::move(path)) {}

Texture::~Texture() {
    if (backend_ && release_) release_(backend_);
}

void Texture::setBackendData(void* data, void (*release)(void*)) {
    if (backend_ && release_) release_(backend_);
    backend_ = data;
    release_ = release;
}

} // namespace pavo
