#include "platform/sdl/window_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/desktop/desktop_services.h"
#include "platform/engine/image_io.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/media/sdl_audio.h"
#include "platform/media/sdl_desktop.h"
#include "platform/media/sdl_renderer.h"
#include "platform/program/stop_signal.h"
#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/heap_trim.h"
#include "platform/sdl/screen_saver.h"
#include "platform/sdl/video_loader.h"
#include "platform/sdl/window_input.h"
#include "platform/sdl/window_memory.h"
#include "platform/sdl/window_record.h"

namespace pavo {

namespace {

// Lines of the log a window keeps in memory: a day of play must not grow it without end,
// and nothing reads more than the latest (every line still goes to stderr as written).
constexpr std::size_t kLogLines = 1000;

// The program's icon for the task bar and the window switcher. Without it the desktop shows
// a generic one, which is all that is lost: the failure is in the log already.
void showIcon(SDL_Window* window, const Resources& resources) {
    std::optional<std::string> file = resources.locate("Divers_png/icone", {".png"});
    std::optional<Image> icon = file ? ImageIo::load(*file) : std::nullopt;
    if (!icon || icon->channels != 4) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                           icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// Work handed back by a device service's thread wakes a window asleep until its next
// event: an event of our own, which the input skips.
void wakeOnPostedWork(MainThreadQueue* queue) {
    const Uint32 type = SDL_RegisterEvents(1);
    if (!queue || type == Uint32(-1)) return;
    queue->setWaker([type] {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    });
}

// Anything in the queue (a key, a motion, the window shown again) may change the picture;
// a window uncovered or resized shows its frame again even if nothing in it changed.
void noteEvents(Scene& scene, SdlRenderer& renderer) {
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) scene.noteChange();
    if (SDL_HasEvent(SDL_WINDOWEVENT)) renderer.redrawNext();
}

} // namespace

int runWindow(const Options& options, const SystemSetup& setup) {
    sdlLeaveSignalsAlone();
    catchStopSignals();
    Log::keepLast(kLogLines);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("no window: ") + SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The sound device opens on its own thread while the window and its renderer are made:
    // each takes about a tenth of a second, and the first frame waits for both.
    auto audio = std::make_unique<SdlAudio>(options.mute);
    // Hidden until the store says at what size and whether full screen it opens.
    SDL_Window* window = SDL_CreateWindow(
        "Pavo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) {
        Log::error(std::string("no window: ") + SDL_GetError());
        audio.reset();
        SDL_Quit();
        return 1;
    }
    int status = 0;
    {
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::forWindow(window);
        OnDemandVideoPlayer video(window, sdlBasePath().value_or(""));
        DesktopServices desktop(video, options.dataDir, options.lang, options.year, options.now);
        World world(options, *audio, desktop.services(), desktop.folders().persistentData());
        Platform& platform = world.platform();
        showIcon(window, *platform.resources);
        WindowMemory memory;
        memory.open(window, options, *platform.prefs);
        ScreenSaver screenSaver;
        HeapTrim heap;
        SDL_GetWindowSizeInPixels(window, &platform.screenWidth, &platform.screenHeight);
        WindowRecord record;
        if (!renderer || (!options.record.empty() && !record.start(options, world)))
            status = 1;
        else {
            if (!world.start(setup)) status = 1;
            Scene& scene = world.scene();
            WindowInput input(window, desktop.keyboard());
            Input in;
            // The window draws a frame only when something changed, and sleeps while
            // nothing is due.
            scene.setDrawEveryFrame(false);
            wakeOnPostedWork(desktop.services().mainThread);
            FramePacing pacing(scene);
            SDL_StartTextInput();
            SDL_StopTextInput(); // the keyboard service opens text input when a field wants it
            while (status == 0 && !desktop.quitter().quitRequested() && !stopSignal()) {
                pacing.waitForStep();
                memory.watch(window);
                screenSaver.follow(video.playing());
                heap.tick(SDL_GetTicks64());
                SDL_GetWindowSizeInPixels(window, &platform.screenWidth, &platform.screenHeight);
                noteEvents(scene, *renderer);
                record.beforeInput(desktop.keyboard());
                if (!input.poll(in, platform.screenWidth, platform.screenHeight)) break;
                // While a video plays the scene runs on, input and all (a tap on the intro's
                // cover counts), and the video is shown in place of its drawing.
                const bool playing = video.playing();
                record.beforeFrame(scene, float(FramePacing::kStep), in, desktop.keyboard());
                scene.frame(float(FramePacing::kStep), in, playing ? nullptr : renderer.get());
                record.afterFrame();
                renderer->prepareHidden();
                video.present();
                // The frame after the video must show the scene again.
                if (playing) {
                    scene.noteChange();
                    renderer->redrawNext();
                }
                // Frames slept through had nothing to do; a replay runs them all the same.
                record.quietFrames(pacing.restWhileQuiet(video.playing()));
            }
            if (status == 0) writeAtQuit(options, scene, *renderer);
            // A window stopped by a signal says so by its status; the record's line has gone out.
            if (!record.finish() && status == 0 && !stopSignal()) status = kRecordNotWritten;
        }
        memory.keep(window, *platform.prefs);
    }
    // Stopped from outside, the program still ends as a closed window does, and says so.
    if (int signal = stopSignal(); status == 0 && signal != 0) {
        // On the terminal whatever --verbose says, as a headless run says it: who pressed
        // Ctrl-C wants to see that it was heard.
        std::fprintf(stderr, "stopped by %s\n", stopSignalName(signal));
        status = 128 + signal;
    }
    SDL_DestroyWindow(window);
    audio.reset();
    SDL_Quit();
    return status;
}

} // namespace pavo
