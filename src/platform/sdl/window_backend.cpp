#include "platform/sdl/window_backend.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/desktop_services.h"
#include "platform/headless/dump.h"
#include "platform/image_io.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sdl/ffmpeg_video_player.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/window_input.h"
#include "platform/session_recorder.h"

namespace pavo {

namespace {

// The scene steps at a fixed 1/60 s in a window too, as in headless runs: what counts
// frames (the tutorial's waits) keeps the same pace on a 60 Hz and on a 144 Hz screen.
constexpr double kStep = 1.0 / 60;
// The most real time caught up after a stall, in steps run one after the other.
constexpr double kMaxDue = 6 * kStep;

// The record of a window session, when one is asked for: the recorder, and the clock and
// video player it watches in the scene's place.
class WindowRecord {
public:
    /// Starts the record of `world`'s session; false, with a log line, when it cannot be
    /// written. Before the world starts.
    bool start(const Options& options, World& world) {
        DeviceServices& devices = world.platform().services;
        RecordStart s{world.platform().seed,
                      world.platform().screenWidth,
                      world.platform().screenHeight,
                      devices.language->language(),
                      devices.calendar->year(),
                      options.skipIntro,
                      true,
                      true};
        recorder_ = SessionRecorder::open(options.record, s);
        if (!recorder_) return false;
        devices.video = &video_.emplace(*devices.video, *recorder_);
        devices.calendar = &calendar_.emplace(*devices.calendar, *recorder_);
        return true;
    }
    /// Before the events of a frame are read.
    void beforeInput(const Keyboard& keyboard) {
        if (recorder_) typedBefore_ = keyboard.text();
    }
    /// Once they are, right before the frame runs.
    void beforeFrame(Scene& scene, float step, const Input& in, const Keyboard& keyboard) {
        if (!recorder_) return;
        recorder_->typed(typedBefore_, keyboard.text());
        recorder_->beginFrame(scene, step, in);
    }
    void afterFrame() {
        if (recorder_) recorder_->endFrame();
    }

private:
    std::unique_ptr<SessionRecorder> recorder_;
    std::optional<RecordedVideoPlayer> video_;
    std::optional<RecordedCalendar> calendar_;
    std::string typedBefore_;
};

// What --dump and --screenshot ask for, written when the window quits: the scene as its
// last frame left it.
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
        Image image;
        image.channels = 3;
        if (!renderer.readPixels(image.pixels, image.width, image.height) ||
            !ImageIo::savePng(options.screenshot, image))
            Log::error("cannot write the screenshot " + options.screenshot);
    }
}

} // namespace

int runWindow(const Options& options, const SystemSetup& setup) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("no window: ") + SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_Window* window =
        SDL_CreateWindow("Pavo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::error(std::string("no window: ") + SDL_GetError());
        SDL_Quit();
        return 1;
    }
    int status = 0;
    {
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::forWindow(window);
        SdlAudio audio;
        FfmpegVideoPlayer video(window);
        DesktopServices desktop(video, options.dataDir, options.lang, options.year, options.now);
        World world(options, audio, desktop.services(), desktop.folders().persistentData());
        Platform& platform = world.platform();
        SDL_GetWindowSizeInPixels(window, &platform.screenWidth, &platform.screenHeight);
        WindowRecord record;
        if (!renderer || (!options.record.empty() && !record.start(options, world)))
            status = 1;
        else {
            if (!world.start(setup)) status = 1;
            Scene& scene = world.scene();
            WindowInput input(window, desktop.keyboard());
            Input in;
            const double frequency = double(SDL_GetPerformanceFrequency());
            Uint64 last = SDL_GetPerformanceCounter();
            double due = kStep; // real time owed to the scene, seconds; one step at once
            SDL_StartTextInput();
            SDL_StopTextInput(); // the keyboard service opens text input when a field wants it
            while (status == 0 && !desktop.quitter().quitRequested()) {
                Uint64 now = SDL_GetPerformanceCounter();
                // A long stall (a dragged window) is not caught up beyond a few steps.
                due = std::min(kMaxDue, due + double(now - last) / frequency);
                last = now;
                if (due < kStep) {
                    // Whatever the screen's refresh rate, the scene only steps when a whole
                    // step of real time has passed; a 144 Hz vsync would otherwise run it
                    // faster.
                    SDL_Delay(Uint32((kStep - due) * 1000));
                    continue;
                }
                due -= kStep;
                SDL_GetWindowSizeInPixels(window, &platform.screenWidth, &platform.screenHeight);
                record.beforeInput(desktop.keyboard());
                if (!input.poll(in, platform.screenWidth, platform.screenHeight)) break;
                record.beforeFrame(scene, float(kStep), in, desktop.keyboard());
                // While a video plays the scene runs on, input and all (a tap on the intro's
                // cover counts), and the video is shown in place of its drawing.
                scene.frame(float(kStep), in, video.playing() ? nullptr : renderer.get());
                record.afterFrame();
                video.present();
            }
            if (status == 0) writeAtQuit(options, scene, *renderer);
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

} // namespace pavo
