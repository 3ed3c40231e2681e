// The sheet in progress put back at a start, from a store whose record holds N shapes: a
// sheet as a child leaves it (100), a crowded one, and records far longer than a sheet
// holds, as a damaged or hand-edited store gives them. One iteration is the restore and the
// first second of frames after it (frames:60), the time before the child can play again, or
// the frames up to the restore alone (frames:0), from the intro video's end.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "album/feuille_en_cours.h"
#include "frame/noms_de_la_scene.h"
#include "platform/desktop/recording_services.h"
#include "platform/engine/log.h"
#include "platform/engine/physics.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/prefs.h"
#include "platform/files/scene_loader.h"
#include "platform/media/sdl_audio.h"

namespace pavo {
namespace {

constexpr float kDt = 1.f / 60;

// A record of `n` shapes of every kind, colour and turn, scattered over the drawing area.
std::string recordOf(int n) {
    std::mt19937 rng(1);
    auto digit = [&](int k) { return char('0' + int(rng() % unsigned(k))); };
    auto coord = [&](float half) {
        std::uniform_real_distribution<float> d(-half, half);
        return std::to_string(int((d(rng) + 50) * 100));
    };
    std::string r;
    for (int i = 0; i < n; ++i)
        r += std::string{digit(10), digit(5), digit(4), '0'} + coord(7) + coord(4);
    return r + "#n#t#d";
}

struct FreshFolder {
    std::filesystem::path path;
    FreshFolder() {
        static std::atomic<int> made{0};
        path = std::filesystem::temp_directory_path() /
               ("pavo-restore-" + std::to_string(getpid()) + "-" + std::to_string(made++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~FreshFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The program's own scene on a store holding a sheet in progress of n shapes, its first
// second run under the intro video (the dictionary prepared), the sheet not yet restored.
struct StoredSheet {
    FreshFolder folder;
    SdlAudio audio;
    Resources resources{std::string(PAVO_SOURCE_DIR) + "/resources", &audio};
    Prefs prefs{folder.path.string()};
    RecordingServices services{folder.path.string(), folder.path.string(), "", "ENGLISH"};
    Platform platform;
    std::unique_ptr<Scene> scene;

    explicit StoredSheet(int n) {
        prefs.setString(std::string(_feuilleEnCours::kCle), recordOf(n));
        services.video().waitForEnd();
        platform.resources = &resources;
        platform.prefs = &prefs;
        platform.audio = &audio;
        platform.services = services.services();
        platform.screenWidth = 1280;
        platform.screenHeight = 720;
        platform.seed = 7;
        scene = std::make_unique<Scene>(platform);
        loadScene(*scene, resources.text("scene").value_or(""), "scene");
        frames(60);
    }
    void frames(int k) {
        for (int i = 0; i < k; ++i)
            scene->frame(kDt, Input{}, nullptr);
    }
};

std::size_t shapesOnTheSheet(Scene& scene) {
    SceneObject* formes = scene.find(objets::kFormes);
    return formes ? formes->children().size() : 0;
}

void BM_RestoreSheet(benchmark::State& state) {
    Log::setEcho(false);
    std::size_t restored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<StoredSheet>(int(state.range(0)));
        state.ResumeTiming();
        // The video ends: the frames after it start the drawing screen and restore the sheet.
        s->services.video().end();
        for (int i = 0; i < 30 && shapesOnTheSheet(*s->scene) == 0; ++i)
            s->frames(1);
        s->frames(int(state.range(1)));
        state.PauseTiming();
        restored = shapesOnTheSheet(*s->scene);
        s.reset();
        state.ResumeTiming();
    }
    state.counters["restored"] = double(restored);
    Log::setEcho(true);
}
BENCHMARK(BM_RestoreSheet)
    ->ArgNames({"blocks", "frames"})
    ->ArgsProduct({{100, 400, 1600, 6400}, {0, 60}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pavo
