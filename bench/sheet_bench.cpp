// Frames of the real scene with 20, 100 and 500 shapes on the sheet, each showing its
// drawing, drawn headless at 1280 × 720. Beside them, on the same software renderer: the
// very SDL calls the scene made for one frame, recorded with nothing left out and replayed
// with plain SDL, and the shape pictures alone (a shape and one cell of its drawing each),
// one plain copy each.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "composition/forme.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/recording_services.h"
#include "platform/engine/log.h"
#include "platform/engine/physics.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture.h"
#include "platform/files/prefs.h"
#include "platform/files/scene_loader.h"
#include "platform/media/sdl_audio.h"
#include "platform/media/sdl_renderer.h"

namespace pavo {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kDt = 1.f / 60;

// Where the i-th of n shapes lies: a grid over the drawing area.
Vec3 place(int i, int n) {
    int cols = n <= 20 ? 5 : n <= 100 ? 10 : 25;
    int rows = (n + cols - 1) / cols;
    float x = -6.5f + 13.f * float(i % cols) / float(std::max(cols - 1, 1));
    float y = -4.f + 8.f * float(i / cols) / float(std::max(rows - 1, 1));
    return {x, y, 0};
}

// A data folder of its own for each scene: a store left by an earlier run would count its
// launches and open the rating popup over the sheet.
struct FreshFolder {
    std::filesystem::path path;
    FreshFolder() {
        static std::atomic<int> made{0};
        path = std::filesystem::temp_directory_path() /
               ("pavo-bench-" + std::to_string(getpid()) + "-" + std::to_string(made++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~FreshFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The program's own scene, built from the repository's resources, with n shapes dropped.
struct SheetScene {
    FreshFolder folder;
    std::filesystem::path data = folder.path;
    SdlAudio audio;
    Resources resources{std::string(PAVO_SOURCE_DIR) + "/resources", &audio};
    Prefs prefs{data.string()};
    RecordingServices services{data.string(), data.string(), "", "ENGLISH"};
    Platform platform;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::offscreen(kWidth, kHeight);
    Input input;

    explicit SheetScene(int n) {
        Log::setEcho(false);
        platform.resources = &resources;
        platform.prefs = &prefs;
        platform.audio = &audio;
        platform.services = services.services();
        platform.screenWidth = kWidth;
        platform.screenHeight = kHeight;
        platform.seed = 7;
        scene = std::make_unique<Scene>(platform);
        loadScene(*scene, resources.text("scene").value_or(""), "scene");
        frames(60); // the dictionary prepares its entries
        SceneObject* formes = scene->find("Formes");
        for (int i = 0; i < n; ++i) {
            SceneObject* o = instantiate(*scene, "Forme", formes);
            auto* f = o->getComponent<_forme>();
            f->choisirUneForme(i % 10);
            f->dansLeMenu = false;
            o->setLayer(9);
            o->setPosition(place(i, n));
            f->afficheDessin(false, 0, false);
        }
        // Drawings shown, animations ended; a crowded sheet settles within a few seconds,
        // and what is measured is the sheet at rest, as a child leaves it. Undrawn: only the
        // frames measured need pictures.
        for (int i = 0; i < 720 && (i < 120 || scene->physics().awakeBodies() > 0); ++i)
            scene->frame(kDt, input, nullptr);
        frames(1);
    }
    ~SheetScene() {
        scene.reset();
        Log::setEcho(true);
    }
    void frames(int k) {
        for (int i = 0; i < k; ++i)
            scene->frame(kDt, input, renderer.get());
    }
};

void countWhatMoves(benchmark::State& state, Scene& scene) {
    state.counters["awake"] = scene.physics().awakeBodies();
    state.counters["contacts"] = scene.physics().touchingContacts();
}

// Argument skip 1: the renderer as shipped, leaving out what cannot show; 0: every sprite
// sent and every picture blended.
void BM_SheetFrame(benchmark::State& state) {
    SheetScene s(int(state.range(0)));
    s.renderer->setSkipHidden(state.range(1) != 0);
    for (auto _ : state)
        s.scene->frame(kDt, s.input, s.renderer.get());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    countWhatMoves(state, *s.scene);
}
BENCHMARK(BM_SheetFrame)
    ->ArgNames({"shapes", "skip"})
    ->Args({20, 1})
    ->Args({100, 1})
    ->Args({500, 1})
    ->Args({100, 0})
    ->Unit(benchmark::kMillisecond);

// One frame's physics step alone, to tell it from the drawing.
void BM_SheetPhysics(benchmark::State& state) {
    SheetScene s(int(state.range(0)));
    for (auto _ : state)
        s.scene->physics().step(kDt);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    countWhatMoves(state, *s.scene);
}
BENCHMARK(BM_SheetPhysics)
    ->ArgName("shapes")
    ->Arg(20)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond);

// The same step with the pack woken. Argument every 0: a small push on one shape before
// each step, as a shape dragged into the pack wakes what it touches; only what that push
// reaches joins the solver. Every 1: the same push on every shape, the whole pack in the
// solver, as when a reopened picture settles.
void BM_SheetPhysicsWoken(benchmark::State& state) {
    SheetScene s(int(state.range(0)));
    const auto& shapes = s.scene->find("Formes")->children();
    std::size_t pushed = state.range(1) != 0 ? shapes.size() : 1;
    for (auto _ : state) {
        for (std::size_t i = 0; i < pushed; ++i)
            s.scene->physics().addImpulse(*shapes[i], {0.01f, 0});
        s.scene->physics().step(kDt);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    countWhatMoves(state, *s.scene);
}
BENCHMARK(BM_SheetPhysicsWoken)
    ->ArgNames({"shapes", "every"})
    ->Args({20, 0})
    ->Args({100, 0})
    ->Args({500, 0})
    ->Args({20, 1})
    ->Args({100, 1})
    ->Args({500, 1})
    ->Unit(benchmark::kMillisecond);

void replay(SDL_Renderer* r, const std::vector<SdlRenderer::DrawCall>& calls) {
    using Kind = SdlRenderer::DrawCall::Kind;
    for (const SdlRenderer::DrawCall& c : calls) {
        if (c.kind == Kind::Clear) {
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, 255);
            SDL_RenderClear(r);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        } else if (c.kind == Kind::Copy) {
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            // The very call the scene made: an upright copy is a plain one.
            if (c.degrees == 0 && c.flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
            else
                SDL_RenderCopyExF(r, c.texture, &c.src, &c.dst, c.degrees, &c.centre, c.flip);
            SDL_SetTextureColorMod(c.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.texture, 255);
        } else {
            if (c.texture) SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_RenderGeometry(r, c.texture, c.vertices.data(), int(c.vertices.size()),
                               c.indices.data(), int(c.indices.size()));
        }
    }
    SDL_RenderPresent(r);
}

// The scene's own SDL calls for one frame with nothing left out (every sprite sent, every
// picture blended), made again with plain SDL: the floor of drawing the same pixels the
// simple way, without the scene's updates, sorting or culling.
void BM_PlainSdlReplay(benchmark::State& state) {
    SheetScene s(int(state.range(0)));
    s.renderer->setSkipHidden(false);
    std::vector<SdlRenderer::DrawCall> calls;
    s.renderer->recordInto(&calls);
    s.frames(1);
    s.renderer->recordInto(nullptr);
    for (auto _ : state)
        replay(s.renderer->sdlRenderer(), calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["calls"] = double(calls.size());
}
BENCHMARK(BM_PlainSdlReplay)
    ->ArgName("shapes")
    ->Arg(20)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond);

// The same number of shapes, each a shape picture and the last cell of a drawing, drawn
// with one SDL_RenderCopyExF each at the same places and sizes.
void BM_PlainSdlSheet(benchmark::State& state) {
    int n = int(state.range(0));
    auto owner = SdlRenderer::offscreen(kWidth, kHeight);
    SDL_Renderer* r = owner->sdlRenderer();
    Resources resources(std::string(PAVO_SOURCE_DIR) + "/resources", nullptr);
    const char* kinds[] = {"Rectangle", "Rond",    "Poire",  "Triangle", "Demirond",
                           "Barre",     "Losange", "Courbe", "Tunnel",   "Ellipse"};
    std::vector<std::shared_ptr<Texture>> shapes;
    for (const char* k : kinds)
        shapes.push_back(resources.texture(std::string("Forme_png/f_") + k));
    std::shared_ptr<Texture> drawing = resources.texture("Dessin_png/soleil");
    SDL_Texture* drawingTex = owner->textureFor(drawing);
    std::vector<SDL_Texture*> shapeTex;
    for (auto& t : shapes)
        shapeTex.push_back(owner->textureFor(t));
    const float ppu = kHeight / 10.f; // screen pixels per world unit
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < n; ++i) {
            Vec3 w = place(i, n);
            float cx = kWidth / 2.f + w.x * ppu, cy = kHeight / 2.f - w.y * ppu;
            const Texture& t = *shapes[std::size_t(i % 10)];
            float sw = float(t.width()) / 400 * 2.5f * ppu,
                  sh = float(t.height()) / 400 * 2.5f * ppu;
            SDL_FRect dst{cx - sw / 2, cy - sh / 2, sw, sh};
            SDL_RenderCopyExF(r, shapeTex[std::size_t(i % 10)], nullptr, &dst, 0, nullptr,
                              SDL_FLIP_NONE);
            float side = 0.64f * 2 * 2.5f * ppu;
            SDL_Rect cell{384, 384, 128, 128};
            SDL_FRect d2{cx - side / 2, cy - side / 2, side, side};
            SDL_RenderCopyExF(r, drawingTex, &cell, &d2, 0, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(r);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlainSdlSheet)
    ->ArgName("shapes")
    ->Arg(20)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pavo
