#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/renderer.h"

namespace pavo {

class Camera;
class Sprite;
class TextLabel;
class Texture;

/// The renderer on SDL2's 2D renderer: either a window's renderer or SDL's software
/// renderer drawing into an RGB888 surface for headless runs. Textures are uploaded on
/// first draw; the renderer takes its copies back when it goes, so textures may outlive it.
class SdlRenderer : public Renderer {
public:
    /// A software renderer drawing into a `width` × `height` surface of its own; null,
    /// with a log line, when SDL cannot make it.
    static std::unique_ptr<SdlRenderer> offscreen(int width, int height);
    /// The renderer of `window` (accelerated when possible, else software), which must
    /// outlive it; each `render` presents the frame. Null, with a log line, on failure.
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void render(Scene& scene) override;
    bool readPixels(std::vector<unsigned char>& rgb, int& w, int& h) override;
    bool renderToTarget(Scene& scene, int w, int h, std::vector<unsigned char>& rgb,
                        float aspect = 0) override;

    /// The SDL renderer, for the backend's own drawing (video frames) and benchmarks.
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    /// The size of the frame in pixels.
    int width() const;
    int height() const;
    /// This renderer's copy of `t`, uploaded on first use and released when `t` dies or
    /// this renderer does; null when it cannot be uploaded (logged once).
    SDL_Texture* textureFor(const std::shared_ptr<Texture>& t);
    /// The bytes of the pictures this renderer holds uploaded for textures still alive
    /// (4 a pixel), for the memory benchmark.
    std::size_t uploadedBytes() const;
    /// Whether quads that are turned rectangles over whole texels are drawn as turned
    /// copies rather than textured triangles: on by default on the software renderer,
    /// where copies are several times faster. Same picture either way, up to rounding.
    void setTurnedCopies(bool on) { turnedCopies_ = on; }
    bool turnedCopies() const { return turnedCopies_; }
    /// Whether pictures are scaled smoothly rather than to the nearest pixel: on in a
    /// window, off headless, where a replay of a window's session turns it on to draw as
    /// the window did. Set before the first frame: it holds for textures uploaded after.
    void setSmoothScaling(bool on) { smooth_ = on; }
    bool smoothScaling() const { return smooth_; }

private:
    /// How world points land on the picture being drawn.
    struct View {
        const Camera* camera;
        float w, h;     ///< picture size, pixels
        float xStretch; ///< the screen's aspect over the picture's view aspect
    };
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window);
    void draw(Scene& scene, int w, int h, float aspect);
    void drawSprite(Sprite& s, const View& v);
    bool coversView(Sprite& s, const View& v);
    void prepareHidden();
    void drawLabel(TextLabel& l, const View& v);
    void pushQuad(SDL_Texture* tex, const Affine& m, Vec2 size, Vec2 uvScale, Vec2 uvOffset,
                  Color c, const View& v);
    bool copyTurned(SDL_Texture* tex, const SDL_Vertex (&q)[4]);
    void flush();
    bool readCurrent(std::vector<unsigned char>& rgb, int w, int h);
    bool ensureFrameTarget();
    SDL_Texture* upload(Texture& t);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;         ///< headless: the picture drawn into, owned
    SDL_Window* window_;           ///< window: not owned
    SDL_Texture* frame_ = nullptr; ///< window: the last frame, kept for reading back
    bool drawn_ = false;
    bool warnedNoCamera_ = false;
    bool software_ = false; ///< SDL's software renderer, with its own quirks and costs
    bool turnedCopies_ = false;
    bool smooth_ = false;
    std::vector<std::weak_ptr<Texture>> uploaded_;
    Sprite* hidden_ = nullptr; ///< found by the frame's drawing; valid until its end
    std::size_t pruneAt_ = 64;
    // The quads waiting to go out in one geometry call, all with the same texture.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
};

} // namespace pavo
