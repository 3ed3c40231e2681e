#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pavo {

/// A decoded image kept in memory as RGBA pixels; a renderer uploads it when it first
/// draws it. Made by the resource store or from pixels.
class Texture {
public:
    /// `rgba` holds w × h pixels, 4 bytes each, top row first.
    Texture(int w, int h, std::vector<unsigned char> rgba, std::string path = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return w_; }
    int height() const { return h_; }
    const std::string& path() const { return path_; }
    const std::vector<unsigned char>& pixels() const { return rgba_; }
    /// Every pixel has full alpha: the picture may be drawn without blending.
    bool opaque() const { return opaque_; }
    /// No pixel has any alpha: drawing the picture changes nothing on the screen.
    bool invisible() const { return invisible_; }

    /// The backend's own copy of the picture (an uploaded texture); owned by the backend
    /// through `setBackendData`, released with the texture.
    void* backendData() const { return backend_; }
    void setBackendData(void* data, void (*release)(void*));

private:
    int w_, h_;
    std::vector<unsigned char> rgba_;
    std::string path_;
    bool opaque_ = false;
    bool invisible_ = false;
    void* backend_ = nullptr;
    void (*release_)(void*) = nullptr;
};

} // namespace pavo
