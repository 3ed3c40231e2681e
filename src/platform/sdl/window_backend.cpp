#include "platform/sdl/window_backend.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/desktop_services.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sdl/ffmpeg_video_player.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/window_input.h"

namespace pavo {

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
            Uint64 last = SDL_GetPerformanceCounter();
            SDL_StartTextInput();
            SDL_StopTextInput(); // the keyboard service opens text input when a field wants it
            while (status == 0 && !desktop.quitter().quitRequested()) {
                SDL_GetWindowSizeInPixels(window, &platform.screenWidth, &platform.screenHeight);
                if (!input.poll(in, platform.screenWidth, platform.screenHeight)) break;
                Uint64 now = SDL_GetPerformanceCounter();
                // A long stall (a dragged window) counts as one slow frame.
                float dt = std::min(
                    0.1f, float(double(now - last) / double(SDL_GetPerformanceFrequency())));
                last = now;
                // While a video plays the scene runs on, input and all (a tap on the intro's
                // cover counts), and the video is shown in place of its drawing.
                scene.frame(dt, in, video.playing() ? nullptr : renderer.get());
                video.present();
                // Without vertical sync the loop would spin: keep to about 60 frames a second.
                double spent = double(SDL_GetPerformanceCounter() - now) /
                               double(SDL_GetPerformanceFrequency());
                if (spent < 1.0 / 60) SDL_Delay(Uint32((1.0 / 60 - spent) * 1000));
            }
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

} // namespace pavo
