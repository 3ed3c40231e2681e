#include "platform/media/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/atlas.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shrink.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "platform/engine/texture.h"

namespace pavo {

namespace {

// Larger rasters than this are drawn stretched: a huge label must not eat the memory.
constexpr int kMaxLinePixels = 512;
constexpr int kMaxTargetSide = 16384;

// What a texture keeps of its upload: the SDL texture and the renderer it belongs to.
struct Upload {
    SDL_Renderer* owner;
    SDL_Texture* texture; ///< null when the upload failed, so that it is not retried
    float detail;         ///< the share of the picture's pixels across (and down) it holds
    PixelRect cell;       ///< the cell of a sprite sheet its parts were cut from
    bool whole;           ///< held whole: a quad showed more than one of its parts
    Atlas atlas;          ///< its parts that show, when it holds only those
};

// A window's pictures are uploaded with the detail it shows of them, with this much room
// for a pop or a larger view, in steps of an eighth so that they are seldom made again.
constexpr float kDetailRoom = 1.25f;
constexpr float kDetailStep = 8;

void releaseUpload(void* data) {
    auto* u = static_cast<Upload*>(data);
    if (u->texture) SDL_DestroyTexture(u->texture);
    delete u;
}

Uint8 channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Brings a UV range that lies within one repeat of the texture back into 0..1, as a
// repeating texture would sample it: a mirrored cell at a negative offset still shows.
void unwrap(float& a, float& b) {
    constexpr float eps = 1e-4f;
    float k = std::floor(std::min(a, b) + eps);
    if (std::max(a, b) - k <= 1 + eps) {
        a -= k;
        b -= k;
    }
    a = std::clamp(a, 0.f, 1.f);
    b = std::clamp(b, 0.f, 1.f);
}

// Where a fraction `s` of the way along the quad's bottom side and `t` up its left side
// lands on the screen; the quad is a parallelogram, as every affine view of a rectangle is.
SDL_FPoint along(const SDL_Vertex (&q)[4], float s, float t) {
    const SDL_FPoint o = q[0].position, a = q[1].position, b = q[3].position;
    return {o.x + s * (a.x - o.x) + t * (b.x - o.x), o.y + s * (a.y - o.y) + t * (b.y - o.y)};
}

// One side of a quad in texels: the texel coordinates at its start and end give the
// fractions of the side where the edges `lo` and `hi` of a box lie, the smaller first,
// with the texel coordinate at each.
struct Span {
    float from, to; ///< fractions of the side, from <= to
    float texFrom, texTo;
};
Span spanOf(float start, float end, float lo, float hi) {
    if (start == end) return {0, 1, start, end};
    lo = std::max(lo, std::min(start, end));
    hi = std::min(hi, std::max(start, end));
    float a = (lo - start) / (end - start), b = (hi - start) / (end - start);
    return a <= b ? Span{a, b, lo, hi} : Span{b, a, hi, lo};
}

// The clear margins of the part of a picture a quad shows would only cost the blending of
// nothing: the quad shrinks to the box of texels that have any alpha, plus one texel so
// that smooth scaling still fades into the clear edge as it did. Its corners move along
// its own sides by the texels cut, so every texel left lands where it did, up to the
// rounding of the corners to pixels. False when nothing of the part shows.
bool trimToVisible(SDL_Vertex (&q)[4], const Texture& pic) {
    const float tw = float(pic.width()), th = float(pic.height());
    const float a0 = q[0].tex_coord.x * tw, a1 = q[1].tex_coord.x * tw;
    const float b0 = q[0].tex_coord.y * th, b1 = q[3].tex_coord.y * th;
    const int x0 = int(std::floor(std::min(a0, a1) + 1e-3f));
    const int x1 = int(std::ceil(std::max(a0, a1) - 1e-3f));
    const int y0 = int(std::floor(std::min(b0, b1) + 1e-3f));
    const int y1 = int(std::ceil(std::max(b0, b1) - 1e-3f));
    const PixelRect within{x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
    const PixelRect box = pic.visibleBox(within);
    if (box.empty()) return false;
    const PixelRect part = shownPart(box, within);
    if (part == within) return true;
    const int left = part.x, top = part.y, right = part.x + part.w, bottom = part.y + part.h;
    const Span across = spanOf(a0, a1, float(left), float(right));
    const Span up = spanOf(b0, b1, float(top), float(bottom));
    const SDL_Vertex old[4] = {q[0], q[1], q[2], q[3]};
    const float ss[4] = {across.from, across.to, across.to, across.from};
    const float ts[4] = {up.from, up.from, up.to, up.to};
    const float us[4] = {across.texFrom, across.texTo, across.texTo, across.texFrom};
    const float vs[4] = {up.texFrom, up.texFrom, up.texTo, up.texTo};
    for (int i = 0; i < 4; ++i)
        q[i] = {along(old, ss[i], ts[i]), old[i].color, {us[i] / tw, vs[i] / th}};
    return true;
}

// A run of pixels of a scaled copy and the texels it is cut to: pixels [pixel0, pixel1) show
// texels [texel0, texel1).
struct Run {
    int pixel0, pixel1, texel0, texel1;
};

// Where to cut a run of `pixels` that SDL's nearest scaling fills from a run of `texels`, so
// that the cut run still shows texels `from` to before `to`. SDL takes for each pixel the
// texel under its centre, stepping in 16.16 fixed point; a cut run starts again half a step
// into its first texel. The cut falls, within a few pixels of the clear margin, where the
// whole run also lies half a step into a texel, so that both runs step in the same phase.
Run cutRun(int texels, int pixels, int from, int to) {
    const std::int64_t step = (std::int64_t(texels) << 16) / pixels;
    if (step == 0) return {0, pixels, 0, texels};
    auto at = [&](int k) { return step / 2 + k * step; }; // pixel k's centre, in texels 16.16
    auto first = [&](int texel) {
        const std::int64_t need = (std::int64_t(texel) << 16) - step / 2;
        return need <= 0 ? 0 : int(std::min<std::int64_t>((need + step - 1) / step, pixels));
    };
    auto miss = [&](int k) { return std::abs((at(k) & 0xffff) - step / 2); };
    constexpr int kSearch = 4;
    const int start = first(from), end = to >= texels ? pixels : first(to);
    int k0 = start, k1 = end;
    for (int k = start - 1; k >= std::max(0, start - kSearch); --k)
        if (miss(k) < miss(k0)) k0 = k;
    for (int k = end + 1; end < pixels && k <= std::min(pixels, end + kSearch); ++k)
        if (k == pixels || miss(k) < miss(k1)) k1 = k;
    return {k0, k1, int(at(k0) >> 16), k1 == pixels ? texels : int(at(k1) >> 16)};
}

// Cuts a copy of `src` onto `dst` (turned about `centre`, mirrored by `flip`) down to the
// texels of `src` with any alpha, plus one for smooth scaling to fade into. The cut copy is
// laid on the very pixels the whole copy gave those texels, in whole pixels as the software
// renderer truncates them; only where SDL's scaling of the shorter run rounds its own way
// does a pixel take the next texel. False when nothing of `src` shows.
bool trimCopy(const Texture& pic, SDL_Rect& src, SDL_FRect& dst, SDL_FPoint& centre, int flip) {
    const PixelRect box = pic.visibleBox({src.x, src.y, src.w, src.h});
    if (box.empty()) return false;
    const int c0 = std::max(box.x - 1, src.x) - src.x;
    const int c1 = std::min(box.x + box.w + 1, src.x + src.w) - src.x;
    const int r0 = std::max(box.y - 1, src.y) - src.y;
    const int r1 = std::min(box.y + box.h + 1, src.y + src.h) - src.y;
    const int x = int(dst.x), y = int(dst.y), w = int(dst.w), h = int(dst.h);
    // Cutting a thin margin saves little and has the rest sampled again: only a cut that
    // leaves out a quarter of the texels or more is worth it.
    const bool worth = 4 * std::int64_t(c1 - c0) * (r1 - r0) <= 3 * std::int64_t(src.w) * src.h;
    if (!worth || w <= 0 || h <= 0) return true;
    const Run across = cutRun(src.w, w, c0, c1), down = cutRun(src.h, h, r0, r1);
    if (across.pixel1 <= across.pixel0 || down.pixel1 <= down.pixel0 ||
        across.texel1 <= across.texel0 || down.texel1 <= down.texel0)
        return false;
    // A mirrored copy shows its first columns (or rows) on the far side.
    const int dx = flip & SDL_FLIP_HORIZONTAL ? w - across.pixel1 : across.pixel0;
    const int dy = flip & SDL_FLIP_VERTICAL ? h - down.pixel1 : down.pixel0;
    src = {src.x + across.texel0, src.y + down.texel0, across.texel1 - across.texel0,
           down.texel1 - down.texel0};
    dst = {float(x + dx), float(y + dy), float(across.pixel1 - across.pixel0),
           float(down.pixel1 - down.pixel0)};
    centre = {centre.x - float(dx), centre.y - float(dy)};
    return true;
}

struct Drawable {
    float z;
    Component* component;
    bool label;
};

// Every visible sprite and label under `o`, in tree order; inactive subtrees are skipped.
void collect(SceneObject& o, std::vector<Drawable>& out) {
    if (!o.activeSelf() || o.destroyed()) return;
    for (auto& c : o.components()) {
        if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->rendererEnabled)
            out.push_back({o.position().z, s, false});
        else if (auto* l = dynamic_cast<TextLabel*>(c.get()); l && l->rendererEnabled)
            out.push_back({o.position().z, l, true});
    }
    for (auto& ch : o.children())
        collect(*ch, out);
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
    : renderer_(renderer), surface_(surface), window_(window) {
    SDL_RendererInfo info{};
    software_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    turnedCopies_ = software_;
    smooth_ = window != nullptr;
    // The software renderer copies pictures whole texel for texel, and a headless frame is
    // compared to the pixel: only a window's GPU renderer takes pictures with less detail.
    fitDetail_ = window != nullptr && !software_;
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxTargetSide || height > kMaxTargetSide) {
        Log::error("SdlRenderer: no off-screen frame of " + std::to_string(width) + "x" +
                   std::to_string(height) + " pixels");
        return nullptr;
    }
    // RGB888 is the software renderer's fast path: about three times ARGB8888's speed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        Log::error(std::string("SdlRenderer: cannot make the software renderer: ") +
                   SDL_GetError());
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, s, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window) {
    if (!window) {
        Log::error("SdlRenderer: no window to draw in");
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1,
                                         SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                             SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!r) {
        Log::error(std::string("SdlRenderer: cannot make the window's renderer: ") +
                   SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr, window));
}

SdlRenderer::~SdlRenderer() {
    // Textures may outlive us in the resource store: take our copies back while the SDL
    // renderer they belong to still exists.
    for (auto& weak : uploaded_)
        if (auto t = weak.lock())
            if (auto* u = static_cast<Upload*>(t->backendData()); u && u->owner == renderer_)
                t->setBackendData(nullptr, nullptr);
    if (frame_) SDL_DestroyTexture(frame_);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

int SdlRenderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// ---- frames ------------------------------------------------------------------------------

void SdlRenderer::render(Scene& scene) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (!window_) {
        draw(scene, w, h, 0);
        drawn_ = true;
        prepareHidden();
        return;
    }
    presentTo(scene, w, h);
}

// A window's back buffer cannot be read once it is shown, so a frame that a capture will
// read is drawn into a texture that stays readable and then copied to the window. Every
// other frame goes straight to the back buffer and saves a full-screen copy.
void SdlRenderer::presentTo(Scene& scene, int w, int h) {
    const bool read = scene.screenWillBeRead();
    if (looksAsShown(scene, w, h) && !read) {
        hidden_ = nullptr; // only a frame shown makes hidden pictures ready
        return;
    }
    frameReadable_ = read && ensureFrameTarget();
    SDL_SetRenderTarget(renderer_, frameReadable_ ? frame_ : nullptr);
    draw(scene, w, h, 0);
    if (frameReadable_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    drawn_ = true;
}

// After the frame is shown: the hidden picture found while drawing it is decoded and
// uploaded, one a frame, while the cover is still up. A window does it once the frame has
// ended, so that the decode keeps neither the frame nor its end-of-frame work waiting.
void SdlRenderer::prepareHidden() {
    if (hidden_)
        if (const std::shared_ptr<Texture>& t = hidden_->currentTexture())
            textureFor(t, detailFor(*hidden_, *t, hiddenView_), cellOf(*hidden_, *t));
    hidden_ = nullptr;
}

// Lists what the frame would send and compares it with the frame on the screen: when it
// is the same to the last corner and tint (a still scene, or what moves is out of view),
// the window shows what it already shows, and nothing is drawn.
bool SdlRenderer::looksAsShown(Scene& scene, int w, int h) {
    listing_ = true;
    listed_.clear();
    draw(scene, w, h, 0);
    listing_ = false;
    const bool same = !redraw_ && w == shownW_ && h == shownH_ && listed_ == shown_ &&
                      listedBackground_ == shownBackground_;
    shown_.swap(listed_);
    shownBackground_ = listedBackground_;
    shownW_ = w, shownH_ = h;
    redraw_ = false;
    return same;
}

bool SdlRenderer::ensureFrameTarget() {
    int w = 0, h = 0, tw = 0, th = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (frame_ && SDL_QueryTexture(frame_, nullptr, nullptr, &tw, &th) == 0 && tw == w && th == h)
        return true;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!frame_) Log::error(std::string("SdlRenderer: no frame texture: ") + SDL_GetError());
    return frame_ != nullptr;
}

bool SdlRenderer::readPixels(std::vector<unsigned char>& rgb, int& w, int& h) {
    // A window frame that no capture asked for was shown and is gone.
    if (!drawn_ || (window_ && !frameReadable_)) return false;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    makePending();
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
    bool ok = readCurrent(rgb, w, h);
    if (frame_) SDL_SetRenderTarget(renderer_, nullptr);
    return ok;
}

bool SdlRenderer::renderToTarget(Scene& scene, int w, int h, std::vector<unsigned char>& rgb,
                                 float aspect) {
    if (w <= 0 || h <= 0 || w > kMaxTargetSide || h > kMaxTargetSide || aspect < 0) {
        Log::error("SdlRenderer: no off-screen picture of " + std::to_string(w) + "x" +
                   std::to_string(h) + " pixels");
        return false;
    }
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) {
        Log::error(std::string("SdlRenderer: no off-screen picture: ") + SDL_GetError());
        return false;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    // A capture takes the pictures with the detail the window shows, as a screenshot
    // would: it must not bring back every picture whole for one photo.
    capturing_ = true;
    draw(scene, w, h, aspect);
    capturing_ = false;
    hidden_ = nullptr; // only a frame shown makes hidden pictures ready
    bool ok = readCurrent(rgb, w, h);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_DestroyTexture(target);
    return ok;
}

bool SdlRenderer::readCurrent(std::vector<unsigned char>& rgb, int w, int h) {
    rgb.resize(std::size_t(w) * std::size_t(h) * 3);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), w * 3) == 0)
        return true;
    Log::error(std::string("SdlRenderer: cannot read the pixels: ") + SDL_GetError());
    rgb.clear();
    return false;
}

// ---- drawing -----------------------------------------------------------------------------

// SDL counts rows from the top. Turned, the view's left edge runs along the top and its
// bottom edge down the left side.
SDL_FPoint SdlRenderer::View::pixel(Vec3 vp) const {
    if (turned) return {vp.y * w, vp.x * h};
    return {(0.5f + (vp.x - 0.5f) * xStretch) * w, (1 - vp.y) * h};
}

void SdlRenderer::draw(Scene& scene, int w, int h, float aspect) {
    Camera* cam = scene.mainCamera();
    Color bg = cam ? cam->background : Color{0, 0, 0, 1};
    if (listing_) {
        listedBackground_ = bg;
    } else {
        // A new frame: the calls of the last one, if never made, are not wanted any more.
        if (!capturing_) pending_.clear(), keptAlive_.clear();
        perform({.kind = DrawCall::Kind::Clear,
                 .color = {channel(bg.r), channel(bg.g), channel(bg.b), 255},
                 .vertices = {},
                 .indices = {}});
    }
    if (!cam) {
        if (!warnedNoCamera_ && !listing_)
            Log::warning("SdlRenderer: the scene has no main camera");
        warnedNoCamera_ = warnedNoCamera_ || !listing_;
        return;
    }
    std::vector<Drawable> list;
    for (auto& root : scene.roots())
        collect(*root, list);
    // Far to near; equal depths keep the tree order.
    std::stable_sort(list.begin(), list.end(),
                     [](const Drawable& a, const Drawable& b) { return a.z > b.z; });
    View v{cam, float(w), float(h), aspect > 0 ? cam->aspect() / aspect : 1.f, cam->turned()};
    // What lies wholly behind an opaque picture filling the view (the intro's cover) would
    // not change one pixel: it is not drawn, and its pictures are not decoded for it. They
    // are made ready one a frame instead, so that taking the cover away shows them at once.
    std::size_t shown = list.size();
    while (shown > 0 && !(!list[shown - 1].label &&
                          coversView(static_cast<Sprite&>(*list[shown - 1].component), v)))
        --shown;
    std::size_t from = shown > 0 ? shown - 1 : 0;
    hidden_ = nullptr;
    for (std::size_t i = 0; i < from && !hidden_; ++i) {
        if (list[i].label) continue;
        auto* s = static_cast<Sprite*>(list[i].component);
        if (s->textureWaiting()) hidden_ = s, hiddenView_ = v;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const Drawable& d : std::span(list).subspan(from)) {
        if (d.label)
            drawLabel(static_cast<TextLabel&>(*d.component), v);
        else
            drawSprite(static_cast<Sprite&>(*d.component), v);
    }
    flush();
}

void SdlRenderer::drawSprite(Sprite& s, const View& v) {
    Vec2 size = s.drawSize();
    if (size.x == 0 || size.y == 0) return;
    const std::shared_ptr<Texture>& t = s.currentTexture();
    // A clear picture or a clear tint (the empty drawing a shape shows before its own)
    // would only cost the blending of nothing.
    if (skipHidden_ && (channel(s.color.a) == 0 || (t && t->invisible()))) return;
    const float detail = t ? detailFor(s, *t, v) : 1;
    const PixelRect cell = t ? cellOf(s, *t) : PixelRect{};
    SDL_Texture* tex = t ? textureFor(t, detail, cell) : nullptr;
    if (t && !tex) return; // a texture that cannot be shown is not a plain colour either
    const bool opaque = skipHidden_ && t && t->opaque() && channel(s.color.a) == 255;
    auto push = [&] {
        return pushQuad(tex, t.get(), s.object().worldMatrix(), size, s.textureScale,
                        s.textureOffset, s.color, v, opaque);
    };
    // Drawn across parts of a picture held as its parts (two cells of a sheet at once): it
    // is held whole from now on.
    if (!push() && (tex = textureFor(t, detail, cell, true))) push();
}

// The cell of a sprite sheet that `s` shows of `t`, in texels, when its texture scale cuts
// the picture into whole cells; else the whole picture.
PixelRect SdlRenderer::cellOf(const Sprite& s, const Texture& t) {
    auto cells = [](float scale, int size) {
        const float n = 1 / std::abs(scale);
        const long k = std::isfinite(n) ? std::lround(n) : 0;
        return k >= 1 && k <= size && std::abs(n - float(k)) < 1e-3f && size % k == 0 ? int(k) : 1;
    };
    return {0, 0, t.width() / cells(s.textureScale.x, t.width()),
            t.height() / cells(s.textureScale.y, t.height())};
}

// How much of its picture's detail a sprite shows in a window: the view's pixels over the
// picture's own across the part drawn, at the object's scale when it is larger than 1 (a
// pop grows from nothing and must not bring its picture in step by step). The size of the
// window, not the moment, decides, so pictures are made again only when it grows.
float SdlRenderer::detailFor(Sprite& s, const Texture& t, const View& v) const {
    if (!fitDetail_ || t.width() <= 0 || t.height() <= 0) return 1;
    const Vec2 size = s.drawSize();
    const Vec3 scale = s.object().lossyScale();
    const float grown = std::max({1.f, std::abs(scale.x), std::abs(scale.y)});
    const Vec2 half = v.camera->halfView();
    const float across = std::abs(size.x) * v.acrossPixels() / (2 * half.x) /
                         (float(t.width()) * std::abs(s.textureScale.x));
    const float down = std::abs(size.y) * v.downPixels() / (2 * half.y) /
                       (float(t.height()) * std::abs(s.textureScale.y));
    const float shown = std::max(across, down) * grown;
    return std::isfinite(shown) ? std::clamp(shown, 1 / kDetailStep, 1.f) : 1.f;
}

// Whether `s` paints every pixel of the picture with opaque pixels of its texture: whole,
// untinted in alpha, upright and reaching past every edge.
bool SdlRenderer::coversView(Sprite& s, const View& v) {
    if (s.color.a < 1 || s.textureScale.x != 1 || s.textureScale.y != 1 || s.textureOffset.x != 0 ||
        s.textureOffset.y != 0)
        return false;
    const std::shared_ptr<Texture>& t = s.currentTexture();
    Vec2 size = s.drawSize();
    if (!t || !t->opaque() || size.x == 0 || size.y == 0) return false;
    const Affine& m = s.object().worldMatrix();
    float x[4], y[4];
    const Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        Vec2 world = m.apply({corners[i].x * size.x, corners[i].y * size.y});
        const SDL_FPoint p = v.pixel(v.camera->worldToViewport({world.x, world.y, 0}));
        x[i] = p.x;
        y[i] = p.y;
    }
    // Upright: the bottom and top edges level, the sides plumb (or, turned, the other way).
    const bool droit = x[0] == x[3] && x[1] == x[2] && y[0] == y[1] && y[2] == y[3];
    const bool tourne = x[0] == x[1] && x[2] == x[3] && y[0] == y[3] && y[1] == y[2];
    if (!droit && !tourne) return false;
    return std::min(x[0], x[2]) <= 0 && std::max(x[0], x[2]) >= v.w && std::min(y[0], y[2]) <= 0 &&
           std::max(y[0], y[2]) >= v.h;
}

void SdlRenderer::drawLabel(TextLabel& l, const View& v) {
    if (l.fontSize <= 0 || l.text.empty()) return;
    float linePixels = l.fontSize / (2 * v.camera->halfView().y) * v.downPixels();
    int px = std::clamp(int(std::lround(linePixels)), 1, kMaxLinePixels);
    std::shared_ptr<Texture> img = l.image(px);
    SDL_Texture* tex = img ? textureFor(img) : nullptr;
    if (!tex) return;
    float k = l.unitsPerImagePixel();
    Vec2 size{float(img->width()) * k, float(img->height()) * k};
    auto push = [&] {
        return pushQuad(tex, img.get(), l.object().worldMatrix(), size, {1, 1}, {0, 0}, l.color, v,
                        false);
    };
    if (!push() && (tex = textureFor(img, 1, {}, true))) push();
}

bool SdlRenderer::pushQuad(SDL_Texture* tex, const Texture* pic, const Affine& m, Vec2 size,
                           Vec2 uvScale, Vec2 uvOffset, Color c, const View& v, bool opaque) {
    float u0 = uvOffset.x, u1 = uvOffset.x + uvScale.x;
    float v0 = uvOffset.y, v1 = uvOffset.y + uvScale.y;
    unwrap(u0, u1);
    unwrap(v0, v1);
    SDL_Color col{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    const Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    SDL_Vertex q[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 world = m.apply({corners[i].x * size.x, corners[i].y * size.y});
        const SDL_FPoint p = v.pixel(v.camera->worldToViewport({world.x, world.y, 0}));
        // SDL's texture rows run from the top too, while UVs start at the bottom.
        q[i] = {p, col, {us[i], 1 - vs[i]}};
    }
    if (skipHidden_ && outside(q, v)) return true;
    if (listing_) {
        listed_.push_back({tex, {q[0], q[1], q[2], q[3]}, opaque});
        return true;
    }
    // Only a partly clear picture has clear margins to leave out. SDL's software renderer
    // samples again a copy cut by the frame's edge, from where the cut falls: a trimmed copy
    // would be cut elsewhere and shift, so a copy is trimmed only when it lies in the frame.
    const Texture* margins = skipHidden_ && pic && !pic->opaque() ? pic : nullptr;
    if (tex && turnedCopies_ && copyTurned(tex, within(q, v) ? margins : nullptr, q, opaque))
        return true;
    if (margins && !trimToVisible(q, *margins)) return true;
    if (pic && !placeInParts(q, *pic)) return false;
    // SDL's software renderer takes an upright textured quad for a plain copy of its UV
    // box and loses a quarter turn on the way (the picture comes out transposed); a
    // thousandth of a pixel keeps such a quad a pair of triangles.
    float acrossX = q[1].position.x - q[0].position.x, acrossY = q[1].position.y - q[0].position.y;
    if (software_ && tex && std::abs(acrossX) < std::abs(acrossY)) q[1].position.x += 1e-3f;
    if (tex != batchTexture_ || opaque != batchOpaque_) flush();
    batchTexture_ = tex;
    batchOpaque_ = opaque;
    int base = int(vertices_.size());
    vertices_.insert(vertices_.end(), q, q + 4);
    for (int k : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + k);
    return true;
}

// A picture held as the parts of it that show: the quad samples its part where it lies in
// the atlas. False when no part holds all that the quad shows.
bool SdlRenderer::placeInParts(SDL_Vertex (&q)[4], const Texture& pic) const {
    const auto* u = static_cast<const Upload*>(pic.backendData());
    if (!u || u->owner != renderer_ || u->atlas.parts.empty()) return true;
    const float tw = float(pic.width()), th = float(pic.height());
    float x0 = q[0].tex_coord.x, x1 = x0, y0 = q[0].tex_coord.y, y1 = y0;
    for (const SDL_Vertex& c : q) {
        x0 = std::min(x0, c.tex_coord.x), x1 = std::max(x1, c.tex_coord.x);
        y0 = std::min(y0, c.tex_coord.y), y1 = std::max(y1, c.tex_coord.y);
    }
    const AtlasPart* part = u->atlas.holding(x0 * tw, y0 * th, x1 * tw, y1 * th);
    if (!part) return false;
    for (SDL_Vertex& c : q) {
        auto [x, y] = u->atlas.map(*part, c.tex_coord.x, c.tex_coord.y);
        c.tex_coord = {x, y};
    }
    return true;
}

namespace {
float length(SDL_FPoint p) {
    return std::hypot(p.x, p.y);
}
bool wholeTexel(float t) {
    return std::abs(t - std::round(t)) < 1e-3f;
}
} // namespace

// The software renderer turns a whole picture several times faster than it fills
// textured triangles, so a quad that is a turned rectangle over whole texels goes out as
// one turned copy. `q` runs bottom left, bottom right, top right, top left of the quad.
bool SdlRenderer::copyTurned(SDL_Texture* tex, const Texture* margins, const SDL_Vertex (&q)[4],
                             bool opaque) {
    SDL_FPoint across{q[1].position.x - q[0].position.x, q[1].position.y - q[0].position.y};
    SDL_FPoint up{q[3].position.x - q[0].position.x, q[3].position.y - q[0].position.y};
    float w = length(across), h = length(up);
    if (w < 1e-3f || h < 1e-3f) return true; // no area: nothing to draw either way
    if (std::abs(across.x * up.x + across.y * up.y) > 1e-3f * w * h) return false; // skewed
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float left = q[0].tex_coord.x * float(tw), right = q[1].tex_coord.x * float(tw);
    float top = q[3].tex_coord.y * float(th), bottom = q[0].tex_coord.y * float(th);
    if (!wholeTexel(left) || !wholeTexel(right) || !wholeTexel(top) || !wholeTexel(bottom))
        return false;
    SDL_Rect src{int(std::lround(std::min(left, right))), int(std::lround(std::min(top, bottom))),
                 int(std::lround(std::abs(right - left))),
                 int(std::lround(std::abs(bottom - top)))};
    if (src.w == 0 || src.h == 0) return false;
    int flip = (left > right ? SDL_FLIP_HORIZONTAL : 0) | (top > bottom ? SDL_FLIP_VERTICAL : 0);
    // Rows run down the screen: a quad whose top lands below its bottom once turned is a
    // mirror image, which a vertical flip of the turned copy gives.
    if (across.x * up.y - across.y * up.x > 0) flip ^= SDL_FLIP_VERTICAL;
    float cx = (q[0].position.x + q[2].position.x) / 2,
          cy = (q[0].position.y + q[2].position.y) / 2;
    SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    double degrees = std::atan2(double(across.y), double(across.x)) * 180 / kPi;
    SDL_FPoint centre{w / 2, h / 2}; // SDL's own, about which the copy turns
    // A picture held with less detail than its own (a window's) has other texels than the
    // boxes were read in: it is copied whole.
    if (margins && (tw != margins->width() || th != margins->height())) margins = nullptr;
    if (margins && !trimCopy(*margins, src, dst, centre, flip)) return true;
    flush();
    // Only an upright copy may skip blending: a turned one leaves clear corners around
    // the picture, which must not be copied over what lies under them.
    const bool plain = opaque && std::abs(std::remainder(degrees, 360.0)) < 1e-3;
    const SDL_BlendMode blend = plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    perform({.kind = DrawCall::Kind::Copy,
             .texture = tex,
             .color = q[0].color,
             .blend = blend,
             .src = src,
             .dst = dst,
             .degrees = degrees,
             .centre = centre,
             .flip = SDL_RendererFlip(flip),
             .vertices = {},
             .indices = {}});
    return true;
}

// Whether a quad lies wholly inside the picture.
bool SdlRenderer::within(const SDL_Vertex (&q)[4], const View& v) const {
    return std::all_of(q, q + 4, [&](const SDL_Vertex& p) {
        return p.position.x >= 0 && p.position.y >= 0 && p.position.x <= v.w && p.position.y <= v.h;
    });
}

// A quad that lies wholly outside the picture (a margin of a pixel for rounding) would
// draw nothing.
bool SdlRenderer::outside(const SDL_Vertex (&q)[4], const View& v) const {
    float x0 = q[0].position.x, x1 = x0, y0 = q[0].position.y, y1 = y0;
    for (const SDL_Vertex& p : q) {
        x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x);
        y0 = std::min(y0, p.position.y), y1 = std::max(y1, p.position.y);
    }
    return x1 < -1 || y1 < -1 || x0 > v.w + 1 || y0 > v.h + 1;
}

void SdlRenderer::flush() {
    if (vertices_.empty()) return;
    const SDL_BlendMode blend = batchOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (record_ || (deferred_ && !capturing_))
        perform({.kind = DrawCall::Kind::Geometry,
                 .texture = batchTexture_,
                 .blend = blend,
                 .vertices = vertices_,
                 .indices = indices_});
    else
        runGeometry(batchTexture_, blend, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
}

// Every SDL call that changes pixels goes through here: made now, or kept until the frame
// is read when nothing may read it (see `drawOnlyWhenRead`).
void SdlRenderer::perform(DrawCall call) {
    if (record_) record_->push_back(call);
    if (deferred_ && !capturing_)
        pending_.push_back(std::move(call));
    else
        run(call);
}

void SdlRenderer::run(const DrawCall& c) {
    switch (c.kind) {
    case DrawCall::Kind::Clear:
        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, 255);
        SDL_RenderClear(renderer_);
        break;
    case DrawCall::Kind::Copy:
        SDL_SetTextureBlendMode(c.texture, c.blend);
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        // The software renderer scales a copy with a turn or a flip into a picture of its
        // own first, made anew for every copy (the paper's is the size of the screen): an
        // upright copy goes straight onto the frame.
        if (c.degrees == 0 && c.flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, c.texture, &c.src, &c.dst);
        else
            SDL_RenderCopyExF(renderer_, c.texture, &c.src, &c.dst, c.degrees, &c.centre, c.flip);
        // Geometry takes its tint from the vertices: leave the texture untinted for it.
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        break;
    case DrawCall::Kind::Geometry:
        runGeometry(c.texture, c.blend, c.vertices, c.indices);
        break;
    }
}

void SdlRenderer::runGeometry(SDL_Texture* tex, SDL_BlendMode blend,
                              const std::vector<SDL_Vertex>& vertices,
                              const std::vector<int>& indices) {
    if (tex) SDL_SetTextureBlendMode(tex, blend);
    SDL_RenderGeometry(renderer_, tex, vertices.data(), int(vertices.size()), indices.data(),
                       int(indices.size()));
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::makePending() {
    for (const DrawCall& c : pending_)
        run(c);
    pending_.clear();
    keptAlive_.clear();
}

// ---- textures ----------------------------------------------------------------------------

SDL_Texture* SdlRenderer::textureFor(const std::shared_ptr<Texture>& t, float detail,
                                     PixelRect cell, bool whole) {
    if (!t) return nullptr;
    // A call kept for later names the texture: it must outlive its sprite till then.
    if (deferred_ && !capturing_ && !listing_) keptAlive_.push_back(t);
    auto* u = static_cast<Upload*>(t->backendData());
    const bool ours = u && u->owner == renderer_;
    // Made again from the file when shown with more detail than it holds (the window grew),
    // or whole when a quad showed more than one of its parts. A capture takes what the
    // window holds: one photo must not bring back every picture whole.
    const bool cutAgain = ours && whole && !u->atlas.parts.empty();
    if (ours && !cutAgain && (capturing_ || u->detail >= detail || !u->texture)) return u->texture;
    float made = std::min(1.f, std::ceil(detail * kDetailRoom * kDetailStep) / kDetailStep);
    if (ours) made = std::max(made, u->detail), cell = u->cell, whole = whole || u->whole;
    // A flush first: the batch may hold the texture that this upload replaces.
    flush();
    Atlas atlas;
    SDL_Texture* tex = upload(*t, made, whole ? nullptr : &atlas, cell);
    t->setBackendData(new Upload{renderer_, tex, made, cell, whole, std::move(atlas)},
                      releaseUpload);
    if (ours) return tex;
    if (uploaded_.size() >= pruneAt_) {
        std::erase_if(uploaded_, [](const std::weak_ptr<Texture>& w) { return w.expired(); });
        pruneAt_ = 2 * uploaded_.size() + 64;
    }
    uploaded_.push_back(t);
    return tex;
}

std::size_t SdlRenderer::uploadedBytes() const {
    std::size_t bytes = 0;
    for (auto& weak : uploaded_)
        if (auto t = weak.lock())
            if (auto* u = static_cast<Upload*>(t->backendData());
                u && u->owner == renderer_ && u->texture) {
                int w = 0, h = 0;
                SDL_QueryTexture(u->texture, nullptr, nullptr, &w, &h);
                bytes += std::size_t(w) * std::size_t(h) * 4;
            }
    return bytes;
}

SDL_Texture* SdlRenderer::upload(Texture& t, float detail, Atlas* parts, PixelRect cell) {
    int w = t.width(), h = t.height();
    std::string name = t.path().empty() ? "a texture made in memory" : t.path();
    const std::vector<unsigned char>& pixels = t.pixels();
    if (w <= 0 || h <= 0 || pixels.size() != std::size_t(w) * std::size_t(h) * 4) {
        Log::error("SdlRenderer: cannot upload " + name + ": its pixels do not match its size");
        return nullptr;
    }
    // Texture coordinates run from 0 to 1 whatever the size: a smaller copy draws in place.
    std::vector<unsigned char> smaller;
    if (detail < 1) {
        const int sw = std::max(1, int(std::lround(w * detail)));
        const int sh = std::max(1, int(std::lround(h * detail)));
        smaller = shrinkRgba(pixels, w, h, sw, sh);
        w = sw, h = sh;
    }
    const std::vector<unsigned char>& shown = detail < 1 ? smaller : pixels;
    // A window's GPU memory holds only what shows of a partly clear picture.
    std::vector<unsigned char> packed;
    if (parts && packParts_ && fitDetail_ && !turnedCopies_ && skipHidden_) {
        *parts = layOutAtlas(t, cell.w, cell.h, w, h);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        const bool fits = (info.max_texture_width <= 0 || parts->w <= info.max_texture_width) &&
                          (info.max_texture_height <= 0 || parts->h <= info.max_texture_height);
        if (fits && !parts->parts.empty())
            packed = fillAtlas(*parts, shown), w = parts->w, h = parts->h;
        else
            parts->parts.clear();
    }
    const std::vector<unsigned char>& rgba = packed.empty() ? shown : packed;
    // ARGB8888 is what the software renderer blends fastest onto its RGB888 frame.
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    std::vector<unsigned char> argb(rgba.size());
    if (!tex ||
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4,
                          SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) != 0 ||
        SDL_UpdateTexture(tex, nullptr, argb.data(), w * 4) != 0) {
        Log::error("SdlRenderer: cannot upload " + name + ": " + SDL_GetError());
        if (tex) SDL_DestroyTexture(tex);
        return nullptr;
    }
    // SDL keeps its own copy now; ours comes back from the file if another renderer
    // (a resized headless frame) ever wants it.
    t.dropPixels();
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // Smooth scaling on a real display and in a replay of its session; other headless
    // frames stay nearest-pixel and exact.
    if (smooth_) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

} // namespace pavo
