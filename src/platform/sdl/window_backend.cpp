#include "platform/sdl/window_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/desktop_services.h"
#include "platform/image_io.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/sdl/ffmpeg_video_player.h"
#include "platform/sdl/screen_saver.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/window_input.h"
#include "platform/sdl/window_memory.h"
#include "platform/sdl/window_record.h"
#include "platform/stop_signal.h"

namespace pavo {

namespace {

// The scene steps at a fixed 1/60 s in a window too, as in headless runs: what counts
// frames (the tutorial's waits) keeps the same pace on a 60 Hz and on a 144 Hz screen.
constexpr double kStep = 1.0 / 60;
// The most real time caught up after a stall, in steps run one after the other.
constexpr double kMaxDue = 6 * kStep;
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
        FfmpegVideoPlayer video(window);
        DesktopServices desktop(video, options.dataDir, options.lang, options.year, options.now);
        World world(options, *audio, desktop.services(), desktop.folders().persistentData());
        Platform& platform = world.platform();
        showIcon(window, *platform.resources);
        WindowMemory memory;
        memory.open(window, options, *platform.prefs);
        ScreenSaver screenSaver;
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
            while (status == 0 && !desktop.quitter().quitRequested() && !stopSignal()) {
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
                memory.watch(window);
                screenSaver.follow(video.playing());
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
