#include "platform/sdl/window_record.h"

#include <SDL.h>

#include "platform/engine/image_io.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/files/json.h"
#include "platform/media/sdl_renderer.h"
#include "platform/program/dump.h"

namespace pavo {

bool WindowRecord::start(const Options& options, World& world) {
    DeviceServices& devices = world.platform().services;
    // A window's video plays for its length and its pictures are scaled smoothly: the
    // replay is told both.
    RecordStart s{world.platform().seed,
                  world.platform().screenWidth,
                  world.platform().screenHeight,
                  devices.language->language(),
                  devices.calendar->year(),
                  options.skipIntro,
                  true,
                  true,
                  options.noQuit,
                  options.developer};
    recorder_ = SessionRecorder::open(options.record, s);
    if (!recorder_) return false;
    devices.video = &video_.emplace(*devices.video, *recorder_);
    devices.calendar = &calendar_.emplace(*devices.calendar, *recorder_);
    return true;
}

void WindowRecord::beforeFrame(Scene& scene, float step, const Input& in,
                               const Keyboard& keyboard) {
    if (!recorder_) return;
    recorder_->typed(typedBefore_, keyboard.text());
    recorder_->beginFrame(scene, step, in);
}

void writeAtQuit(const Options& options, Scene& scene, SdlRenderer& renderer) {
    if (!options.dump.empty()) {
        // The window's device services keep no log of their calls: null, not an empty list.
        // The real seconds the session lasted are the one value of the real clock; the
        // scene's own time is the sum of its steps, which a replay sums again.
        const double seconds = double(SDL_GetTicks64()) / 1000.0;
        std::string text = dumpScene(
            scene, [](JsonWriter& j) { j.null(); },
            [seconds](JsonWriter& j) {
                j.beginObject().key("seconds").value(seconds).endObject();
            });
        if (!ImageIo::writeFile(options.dump, std::vector<unsigned char>(text.begin(), text.end())))
            Log::error("cannot write the dump " + options.dump);
    }
    if (!options.screenshot.empty()) {
        // The window's back buffer cannot be read once shown: the scene as the last frame
        // left it is drawn again off screen, at the window's size.
        Image image;
        image.channels = 3;
        image.width = scene.screenWidth();
        image.height = scene.screenHeight();
        if (!renderer.renderToTarget(scene, image.width, image.height, image.pixels, 0) ||
            !ImageIo::savePng(options.screenshot, image))
            Log::error("cannot write the screenshot " + options.screenshot);
    }
}

} // namespace pavo
