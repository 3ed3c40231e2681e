#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pavo {

/// A rectangle of a picture's pixels: x and y from its top left corner, w × h pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(PixelRect, PixelRect) = default;
};

/// A decoded image kept in memory as RGBA pixels; a renderer uploads it when it first
/// draws it. Made by the resource store or from pixels.
class Texture {
public:
    /// Gives the pixels again (w × h × 4 bytes) after they were dropped; empty when it
    /// cannot.
    using PixelSource = std::function<std::vector<unsigned char>()>;

    /// `rgba` holds w × h pixels, 4 bytes each, top row first.
    Texture(int w, int h, std::vector<unsigned char> rgba, std::string path = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return w_; }
    int height() const { return h_; }
    const std::string& path() const { return path_; }
    /// Every pixel has full alpha (as it was made): the picture may be drawn without
    /// blending.
    bool opaque() const { return opaque_; }
    /// No pixel has any alpha: drawing the picture changes nothing on the screen.
    bool invisible() const { return invisible_; }
    /// The smallest rectangle inside `within` (clipped to the picture) that holds every pixel
    /// of it with any alpha; empty when none has. Read from the pixels the texture was made
    /// with, so it holds after they are dropped.
    PixelRect visibleBox(PixelRect within) const;
    /// The pixels, read again from the source when they were dropped; empty when that
    /// fails. Valid until the next `dropPixels`.
    const std::vector<unsigned char>& pixels();
    /// The bytes of pixels held in memory now (0 once dropped).
    std::size_t heldBytes() const { return rgba_.capacity(); }

    /// Where the pixels can be read again; without one, they are never dropped.
    void setSource(PixelSource source) { source_ = std::move(source); }
    /// Frees the pixels when a source can give them back (a renderer has its own copy);
    /// true when they were freed.
    bool dropPixels();

    /// The backend's own copy of the picture (an uploaded texture); owned by the backend
    /// through `setBackendData`, released with the texture.
    void* backendData() const { return backend_; }
    void setBackendData(void* data, void (*release)(void*));

private:
    int w_, h_;
    std::vector<unsigned char> rgba_;
    std::string path_;
    PixelSource source_;
    bool dropped_ = false;
    bool opaque_ = false;
    bool invisible_ = false;
    /// One bit a pixel, set where it has any alpha, rows of `seenWords_` words; kept only
    /// for pictures that are partly clear, the others answer without it.
    std::vector<std::uint64_t> seen_;
    int seenWords_ = 0;
    void* backend_ = nullptr;
    void (*release_)(void*) = nullptr;
};

} // namespace pavo
