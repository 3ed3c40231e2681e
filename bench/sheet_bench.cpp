// Frames of the real scene with 20, 100 and 500 shapes on the sheet, each showing its
// drawing, drawn headless at 1280 × 720; beside them the same pictures (a shape and one cell
// of its drawing each) drawn with plain SDL calls on the same software renderer.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "composition/forme.h"
#include "platform/desktop_services.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/recording_services.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/scene_object.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/texture.h"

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

// The program's own scene, built from the repository's resources, with n shapes dropped.
struct SheetScene {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "pavo-bench";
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
        frames(120); // drawings shown, animations ended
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

void BM_SheetFrame(benchmark::State& state) {
    SheetScene s(int(state.range(0)));
    for (auto _ : state)
        s.scene->frame(kDt, s.input, s.renderer.get());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SheetFrame)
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
