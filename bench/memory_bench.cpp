// The program's memory, headless: resident memory and heap by kind at the start, with the
// palette filled and with thirty drawings on the sheet, in the program's own world driven
// as a child would (each shape dragged from the bottom of the palette onto the sheet).

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/program_run.h"
#include "composition/forme_menu.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/recording_services.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/media/sdl_audio.h"
#include "platform/media/sdl_desktop.h"
#include "platform/media/sdl_renderer.h"

namespace pavo::bench {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// A line of /proc/self/status ("VmRSS:", "VmHWM:") in bytes.
double statusBytes(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) * 1024.0;
    return 0;
}

struct Run {
    FreshDataFolder data;
    Options options = benchOptions(data.path.string());
    std::unique_ptr<SdlRenderer> renderer;
    SdlAudio audio;
    DesktopFolders folders{options.dataDir};
    RecordingServices services{folders.persistentData(), folders.temporaryCache(),
                               folders.pictures(), options.lang, 2024};
    World world{options, audio, services.services(), folders.persistentData()};
    Input input;

    explicit Run(std::unique_ptr<SdlRenderer> r) : renderer(std::move(r)) {}
    Scene& scene() { return world.scene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            scene().frame(1.f / 60, input, renderer.get());
    }
    void pointer(Vec2 at) {
        if (Camera* cam = scene().mainCamera())
            input.pointer = cam->worldToScreen({at.x, at.y, 0}).xy();
    }
    // The palette shape lowest on the screen, where a child's finger takes one.
    SceneObject* bottomShape() {
        SceneObject* menu = scene().find("Menu_forme");
        auto* palette = menu ? menu->getComponent<_formeMenu>() : nullptr;
        SceneObject* best = nullptr;
        if (palette)
            for (const ObjectRef& o : palette->formesDuMenu)
                if (o && (!best || o->position().y < best->position().y)) best = o.get();
        return best;
    }
    // Drags the bottom shape to `to` in six moves three frames apart, lets go, waits 2 s.
    bool drag(Vec2 to) {
        SceneObject* shape = bottomShape();
        if (!shape) return false;
        Vec2 from = shape->position().xy();
        pointer(from);
        input.pointerDown = true;
        frames(3);
        for (int k = 1; k <= 6; ++k) {
            pointer(from + (to - from) * (float(k) / 6));
            frames(3);
        }
        input.pointerDown = false;
        frames(120);
        return true;
    }
};

void report(const char* stage, Run& run) {
    struct mallinfo2 m = mallinfo2();
    double heap = double(m.uordblks + m.hblkhd);
    ResourceStats s = run.world.platform().resources->stats();
    double pictures = double(s.pictureBytes + run.renderer->uploadedBytes());
    double sounds = double(s.soundBytes);
    std::printf("| %-15s | %7.1f | %7.1f | %7.1f | %7.1f | %6.1f | %6.1f | %4zu | %4zu | %5ld |\n",
                stage, statusBytes("VmRSS:") / kMiB, statusBytes("VmHWM:") / kMiB, heap / kMiB,
                pictures / kMiB, sounds / kMiB, (heap - pictures - sounds) / kMiB, s.picturesHeld,
                s.soundsHeld, s.pictureDecodes + s.soundDecodes);
    std::fflush(stdout);
}

int run() {
    Log::setEcho(false);
    sdlUseDummyDevices();
    Run r(SdlRenderer::offscreen(1280, 720));
    if (!r.renderer || !r.world.start(benchSetup(r.options))) {
        std::fprintf(stderr, "cannot build the scene\n");
        return 1;
    }
    std::printf("| stage           | RSS MB  | peak MB | heap MB | pics MB | snd MB | other  | "
                "pics | snds | decod |\n"
                "|-----------------|---------|---------|---------|---------|--------|--------|-----"
                "-|------|-------|\n");
    r.frames(1);
    report("start", r);
    int waited = 0;
    while (!paletteFilled(r.scene()) && waited++ < 600)
        r.frames(1);
    report("palette filled", r);
    int dropped = 0;
    for (int i = 0; i < 30; ++i) {
        // A 6 × 5 grid over the sheet, right of the palette, above and below the horizon.
        Vec2 to{-4.5f + 2.2f * float(i % 6), -3.6f + 1.8f * float(i / 6)};
        dropped += r.drag(to);
    }
    r.frames(60 * 60);
    report("30 drawings", r);
    std::printf("\nshapes dropped: %d; shapes on the sheet after a minute: %zu\n", dropped,
                r.scene().find("Menu_forme")->getComponent<_formeMenu>()->formes.size());
    return 0;
}

} // namespace
} // namespace pavo::bench

int main() {
    return pavo::bench::run();
}
