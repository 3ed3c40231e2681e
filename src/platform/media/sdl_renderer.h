#pragma once

#include <SDL.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/renderer.h"
#include "platform/engine/texture.h"

namespace pavo {

struct Atlas;
class Camera;
class Sprite;
class Scene;
class TextLabel;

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
    /// this renderer does; null when it cannot be uploaded (logged once). `detail` is the
    /// share of the picture's width and height the copy needs at least (a window's GPU
    /// renderer holds its pictures with the detail it shows them, see `detailFor`); a copy
    /// with less is made again.
    /// `cell`: the cell of a sprite sheet the texture is drawn from (empty: the whole
    /// picture), of which a window holds the part that shows; `whole`: held whole all the same.
    SDL_Texture* textureFor(const std::shared_ptr<Texture>& t, float detail = 1,
                            PixelRect cell = {}, bool whole = false);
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
    /// Whether what cannot show is left out (quads wholly outside the picture, wholly
    /// transparent pictures, the clear margins of the part of a picture drawn) and opaque
    /// pictures are drawn without blending: on by default; off only to measure what it
    /// saves. Same picture either way, except that a picture cut to what shows is sampled
    /// again: a pixel may show the texel next to the one it showed.
    void setSkipHidden(bool on) { skipHidden_ = on; }

    /// One SDL call of a frame, as `recordInto` keeps it: a clear, a copy or a batch of
    /// textured triangles, with the texture's tint and blending at that moment.
    struct DrawCall {
        enum class Kind { Clear, Copy, Geometry } kind;
        SDL_Texture* texture = nullptr;
        SDL_Color color{255, 255, 255, 255}; ///< clear colour, or the copy's tint
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Rect src{};
        SDL_FRect dst{};
        double degrees = 0;
        SDL_FPoint centre{}; ///< what the copy turns about, from the corner of `dst`
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    /// Keeps every SDL call of the following frames in `calls` (null: stop), so that a
    /// benchmark can make the very same calls with plain SDL. The textures named stay
    /// valid while this renderer and the scene's pictures do.
    void recordInto(std::vector<DrawCall>* calls) { record_ = calls; }
    /// A frame's pixels are made only when something reads them (a capture, a screenshot):
    /// until then its SDL calls are kept, and a new frame forgets them. Everything else a
    /// frame does (pictures loaded and uploaded, what is left out) happens as it is drawn.
    /// Headless runs take this: most of their frames are never looked at.
    void drawOnlyWhenRead(bool on) { deferred_ = on; }
    /// Pictures uploaded with the detail they are shown with, as a window's GPU renderer
    /// holds them (see `detailFor`); tests turn it on for the software renderer.
    void fitDetail(bool on) { fitDetail_ = on; }
    /// Partly clear pictures held by a window as only the parts of them that show, laid
    /// together in a smaller picture (see `Atlas`): on where pictures fit the detail shown
    /// and are drawn as triangles; tests turn it off to compare.
    void packParts(bool on) { packParts_ = on; }
    /// A window: the next frame is drawn and shown even when it would look the same as
    /// the last one shown (the window was uncovered, a video drew over it).
    void redrawNext() { redraw_ = true; }
    /// A window, after each frame and its end-of-frame work: decodes and uploads the picture
    /// the frame found hidden behind an opaque one filling the view (the intro's cover), one
    /// a frame, so that taking the cover away shows it at once. The frame is shown first.
    void prepareHidden();

private:
    /// How world points land on the picture being drawn.
    struct View {
        const Camera* camera;
        float w, h;     ///< picture size, pixels
        float xStretch; ///< the screen's aspect over the picture's view aspect
        bool turned;    ///< the view shows turned a quarter, on a screen taller than wide
        /// Where a viewport point falls in the picture, pixels from its top left.
        SDL_FPoint pixel(Vec3 vp) const;
        /// The picture's pixels along the view's width and along its height.
        float acrossPixels() const { return turned ? h : w * xStretch; }
        float downPixels() const { return turned ? w : h; }
    };
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window);
    void draw(Scene& scene, int w, int h, float aspect);
    void drawSprite(Sprite& s, const View& v);
    bool coversView(Sprite& s, const View& v);
    void drawLabel(TextLabel& l, const View& v);
    /// False when `pic` is held as its parts and none holds all the quad shows.
    bool pushQuad(SDL_Texture* tex, const Texture* pic, const Affine& m, Vec2 size, Vec2 uvScale,
                  Vec2 uvOffset, Color c, const View& v, bool opaque);
    bool placeInParts(SDL_Vertex (&q)[4], const Texture& pic) const;
    static PixelRect cellOf(const Sprite& s, const Texture& t);
    bool copyTurned(SDL_Texture* tex, const Texture* margins, const SDL_Vertex (&q)[4],
                    bool opaque);
    bool outside(const SDL_Vertex (&q)[4], const View& v) const;
    bool within(const SDL_Vertex (&q)[4], const View& v) const;
    bool looksAsShown(Scene& scene, int w, int h);
    void presentTo(Scene& scene, int w, int h);
    void flush();
    void perform(DrawCall call);
    void run(const DrawCall& call);
    void runGeometry(SDL_Texture* tex, SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices,
                     const std::vector<int>& indices);
    /// The calls kept for the frame, made now.
    void makePending();
    bool readCurrent(std::vector<unsigned char>& rgb, int w, int h);
    bool ensureFrameTarget();
    /// `detail`: the share of the picture's width and height uploaded (1: whole). With
    /// `parts`, only the parts of `cell` that show are uploaded when that saves enough, and
    /// `parts` tells where they lie.
    SDL_Texture* upload(Texture& t, float detail, Atlas* parts, PixelRect cell);
    float detailFor(Sprite& s, const Texture& t, const View& v) const;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;         ///< headless: the picture drawn into, owned
    SDL_Window* window_;           ///< window: not owned
    SDL_Texture* frame_ = nullptr; ///< window: the frame of a capture, kept for reading back
    bool drawn_ = false;
    bool frameReadable_ = false; ///< window: the last frame went through `frame_`
    bool warnedNoCamera_ = false;
    bool software_ = false; ///< SDL's software renderer, with its own quirks and costs
    bool turnedCopies_ = false;
    bool smooth_ = false;
    bool skipHidden_ = true;
    bool fitDetail_ = false; ///< pictures uploaded with the detail the window shows
    bool packParts_ = true;  ///< with `fitDetail_`: partly clear pictures held as their parts
    bool capturing_ = false; ///< drawing a capture (`renderToTarget`)
    bool deferred_ = false;  ///< see `drawOnlyWhenRead`
    std::vector<DrawCall> pending_;
    std::vector<std::shared_ptr<Texture>> keptAlive_; ///< the textures `pending_` names
    std::vector<DrawCall>* record_ = nullptr;
    /// One quad as it would be sent: what a window compares to tell whether a frame would
    /// look as the one it shows.
    struct Quad {
        SDL_Texture* texture;
        SDL_Vertex corners[4];
        bool opaque;
        friend bool operator==(const Quad& a, const Quad& b) {
            return a.texture == b.texture && a.opaque == b.opaque &&
                   std::memcmp(a.corners, b.corners, sizeof a.corners) == 0;
        }
    };
    bool listing_ = false; ///< the quads go to `listed_` instead of SDL
    std::vector<Quad> listed_, shown_;
    Color listedBackground_{}, shownBackground_{};
    int shownW_ = 0, shownH_ = 0;
    bool redraw_ = true;
    std::vector<std::weak_ptr<Texture>> uploaded_;
    Sprite* hidden_ = nullptr; ///< found by the frame's drawing; valid until the next frame
    View hiddenView_{};        ///< the view the hidden picture was found in
    std::size_t pruneAt_ = 64;
    // The quads waiting to go out in one geometry call, all with the same texture.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchOpaque_ = false; ///< every quad of the batch covers what lies under it
};

} // namespace pavo
