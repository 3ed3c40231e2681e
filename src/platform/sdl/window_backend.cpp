#include "platform/sdl/window_backend.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/desktop_services.h"
#include "platform/log.h"
#include "platform/main_thread_queue.h"
#include "platform/scene.h"
#include "platform/sdl/ffmpeg_video_player.h"
#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/window_input.h"

namespace pavo {

namespace {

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
        if (!renderer)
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
            while (status == 0 && !desktop.quitter().quitRequested()) {
                pacing.waitForStep();
                SDL_GetWindowSizeInPixels(window, &platform.screenWidth, &platform.screenHeight);
                noteEvents(scene, *renderer);
                if (!input.poll(in, platform.screenWidth, platform.screenHeight)) break;
                // While a video plays the scene runs on, input and all (a tap on the intro's
                // cover counts), and the video is shown in place of its drawing.
                const bool playing = video.playing();
                scene.frame(float(FramePacing::kStep), in, playing ? nullptr : renderer.get());
                video.present();
                // The frame after the video must show the scene again.
                if (playing) {
                    scene.noteChange();
                    renderer->redrawNext();
                }
                pacing.restWhileQuiet(video.playing());
            }
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

} // namespace pavo
