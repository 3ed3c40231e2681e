// Frames of 500 textured sprites turning and moving, drawn headless at 1280 × 720: once
// through the scene and its renderer, once with plain SDL calls on the same software
// renderer, so that the engine's own cost per frame shows as the difference.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "platform/media/sdl_renderer.h"

namespace pavo {
namespace {

constexpr int kSprites = 500;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kTexturePixels = 64;
constexpr float kDt = 1.f / 60;
constexpr float kOrthoSize = 5; // the view is 10 units high, 17.8 wide

// A disc with a soft edge: partly transparent pixels, as the children's drawings have.
std::shared_ptr<Texture> makeDisc() {
    std::vector<unsigned char> px(kTexturePixels * kTexturePixels * 4);
    const float r = kTexturePixels / 2.f;
    for (int y = 0; y < kTexturePixels; ++y)
        for (int x = 0; x < kTexturePixels; ++x) {
            // Distances run from pixel centres, and the last pixel before the rim fades. At (63,
            // 32), d is about 31.5 and r - d about 0.5, giving alpha 126; a corner goes negative
            // and clamps to 0.
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            unsigned char* p = &px[std::size_t(y * kTexturePixels + x) * 4];
            p[0] = (unsigned char)(x * 4);
            p[1] = (unsigned char)(y * 4);
            p[2] = 200;
            p[3] = (unsigned char)(std::clamp(r - d, 0.f, 1.f) * 255);
        }
    return std::make_shared<Texture>(kTexturePixels, kTexturePixels, std::move(px));
}

// One sprite's motion: a slow turn and a small circle around its home point.
struct Motion {
    float x, y, turnSpeed, phase;
    // Works from the absolute time, with no state carried between frames, so equal times give
    // equal places. The circle turns 2 radians a second, one round in about 3.14 s.
    Vec3 at(double t, float& degrees) const {
        degrees = float(t) * turnSpeed;
        float a = float(t) * 2 + phase;
        return {x + 0.3f * std::cos(a), y + 0.3f * std::sin(a), 0};
    }
};

std::vector<Motion> makeMotions() {
    // The fixed seed gives the scene and both plain SDL runs the same 500 motions.
    std::mt19937 rng(7);
    // With the 0.3 circle added, centres stay within 8.8 by 4.8 units of the middle, inside the
    // view's half size of 8.9 by 5.
    std::uniform_real_distribution<float> ux(-8.5f, 8.5f), uy(-4.5f, 4.5f), spin(-90, 90),
        ph(0, 6.28f);
    std::vector<Motion> m;
    for (int i = 0; i < kSprites; ++i)
        m.push_back({ux(rng), uy(rng), spin(rng), ph(rng)});
    return m;
}

class Mover : public Component {
    PAVO_COMPONENT(Mover)
public:
    explicit Mover(Motion m) : motion_(m) {}
    void update() override {
        float degrees = 0;
        // at() returns z 0, so the object's own z is added back to keep the depth it was created
        // with. The call also fills degrees, so it must come before setRotation.
        object().setPosition(motion_.at(scene().clock().time, degrees) +
                             Vec3{0, 0, object().position().z});
        object().setRotation(degrees);
    }

private:
    Motion motion_;
};

// Argument 1: the renderer's default, turned copies; 0: every quad as two triangles.
void BM_SceneFrame(benchmark::State& state) {
    auto renderer = SdlRenderer::offscreen(kWidth, kHeight);
    renderer->setTurnedCopies(state.range(0) != 0);
    Platform platform;
    Scene scene(platform);
    auto& cam = scene.create("Main Camera");
    cam.addComponent<Camera>()->orthographicSize = kOrthoSize;
    cam.setPosition({0, 0, -10});
    auto disc = makeDisc();
    auto motions = makeMotions();
    for (int i = 0; i < kSprites; ++i) {
        auto& o = scene.create(std::to_string(i));
        // Only the depth, 0 to 6, lasts: Mover replaces x and y at its update.
        o.setPosition({0, 0, float(i % 7)});
        o.addComponent<Sprite>()->setTexture(disc);
        o.addComponent<Mover>(motions[std::size_t(i)]);
    }
    Input input;
    for (auto _ : state)
        scene.frame(kDt, input, renderer.get());
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_SceneFrame)->ArgName("copies")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same sprites and motion drawn by hand: clear, then one call per sprite.
struct PlainSdl {
    // Members are initialised in the order declared: r needs owner, and tex needs both owner and
    // disc.
    std::unique_ptr<SdlRenderer> owner = SdlRenderer::offscreen(kWidth, kHeight);
    SDL_Renderer* r = owner->sdlRenderer();
    std::shared_ptr<Texture> disc = makeDisc();
    SDL_Texture* tex = owner->textureFor(disc);
    std::vector<Motion> motions = makeMotions();
    // 720 / 10 gives 72 pixels per unit; at 100 picture pixels per unit, the 64-pixel disc is
    // 46.08 pixels wide on screen.
    float pixelsPerUnit = kHeight / (2 * kOrthoSize);
    float side = kTexturePixels / 100.f * pixelsPerUnit;

    SDL_FPoint toPixels(Vec3 w) const {
        // World y points up and screen y down, hence the minus: (1, 1) lands at (712, 288).
        return {kWidth / 2.f + w.x * pixelsPerUnit, kHeight / 2.f - w.y * pixelsPerUnit};
    }
    void clear() {
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        SDL_RenderClear(r);
    }
};

void BM_PlainSdlCopyEx(benchmark::State& state) {
    PlainSdl p;
    double t = 0;
    for (auto _ : state) {
        t += kDt;
        p.clear();
        for (const Motion& m : p.motions) {
            float degrees = 0;
            SDL_FPoint c = p.toPixels(m.at(t, degrees));
            SDL_FRect dst{c.x - p.side / 2, c.y - p.side / 2, p.side, p.side};
            // SDL turns clockwise on screen; the scene's degrees run counter-clockwise.
            SDL_RenderCopyExF(p.r, p.tex, nullptr, &dst, -degrees, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(p.r);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_PlainSdlCopyEx)->Unit(benchmark::kMillisecond);

// Turns the corners itself and sends all the sprites in one call, which works because they share
// one texture.
void BM_PlainSdlGeometry(benchmark::State& state) {
    PlainSdl p;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    double t = 0;
    for (auto _ : state) {
        t += kDt;
        p.clear();
        // clear() keeps the capacity, so later frames refill the vectors without allocating again.
        v.clear();
        idx.clear();
        for (const Motion& m : p.motions) {
            float degrees = 0;
            SDL_FPoint c = p.toPixels(m.at(t, degrees));
            // Half the side is already multiplied in, so corners of -1 and 1 come out in pixels.
            float a = radians(degrees), cs = std::cos(a) * p.side / 2,
                  sn = std::sin(a) * p.side / 2;
            // The quad's first vertex: the fourth sprite starts at 12 and its triangles are 12,
            // 13, 14 and 12, 14, 15.
            int base = int(v.size());
            const float cx[4] = {-1, 1, 1, -1}, cy[4] = {-1, -1, 1, 1};
            // Subtracting the turned y keeps the turn counter-clockwise on screen. At 90 degrees
            // corner 0, the lower left, moves to the lower right, still carrying the picture's
            // lower-left texel.
            for (int k = 0; k < 4; ++k)
                v.push_back({{c.x + cx[k] * cs - cy[k] * sn, c.y - (cx[k] * sn + cy[k] * cs)},
                             {255, 255, 255, 255},
                             {(cx[k] + 1) / 2, 1 - (cy[k] + 1) / 2}});
            for (int k : {0, 1, 2, 0, 2, 3})
                idx.push_back(base + k);
        }
        SDL_RenderGeometry(p.r, p.tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
        SDL_RenderPresent(p.r);
    }
    // Counts sprites, not frames, so the rate reads as sprites per second in all three benchmarks.
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_PlainSdlGeometry)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pavo

BENCHMARK_MAIN();
