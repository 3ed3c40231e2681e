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

namespace pavo {

namespace {

// The scene steps at a fixed 1/60 s in a window too, as in headless runs: what counts
// frames (the tutorial's waits) keeps the same pace on a 60 Hz and on a 144 Hz screen.
constexpr double kStep = 1.0 / 60;
// The most real time caught up after a stall, in steps run one after the other.
constexpr double kMaxDue = 6 * kStep;

// The window's input: the pointer (mouse, or the first finger), keys and orientation.
class WindowInput {
public:
    WindowInput(SDL_Window* w, DesktopKeyboard& k) : window_(w), keyboard_(k) {}
    /// Reads the events of one frame; false when the window was closed.
    bool poll(Input& in, int pixelW, int pixelH);

private:
    void pointerAt(Input& in, float x, float y, int pixelW, int pixelH, bool normalised);
    void key(const SDL_KeyboardEvent& e, Input& in);

    SDL_Window* window_;
    DesktopKeyboard& keyboard_;
    /// Goes down or up, holding a release that came in the same frame as its press back
    /// to the next frame, so that a quick tap is still seen as a press.
    void button(Input& in, bool down);

    SDL_FingerID finger_ = -1;
    bool fingerDown_ = false;
    bool pressedThisFrame_ = false;
    bool releasePending_ = false;
};

void WindowInput::button(Input& in, bool down) {
    if (down) {
        in.pointerDown = true;
        pressedThisFrame_ = true;
        releasePending_ = false;
        Log::info("pointer down at " + std::to_string(int(in.pointer.x)) + " " +
                  std::to_string(int(in.pointer.y)));
    } else if (pressedThisFrame_) {
        releasePending_ = true;
    } else {
        in.pointerDown = false;
    }
}

void WindowInput::pointerAt(Input& in, float x, float y, int pixelW, int pixelH, bool normalised) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = normalised ? float(pixelW) : float(pixelW) / float(std::max(ww, 1));
    float sy = normalised ? float(pixelH) : float(pixelH) / float(std::max(wh, 1));
    // SDL counts rows from the top; the scene's screen points count from the bottom.
    in.pointer = {x * sx, float(pixelH) - y * sy};
}

void WindowInput::key(const SDL_KeyboardEvent& e, Input& in) {
    SDL_Keycode k = e.keysym.sym;
    bool ctrl = (e.keysym.mod & KMOD_CTRL) != 0;
    if (ctrl && (k == SDLK_UP || k == SDLK_RIGHT || k == SDLK_DOWN || k == SDLK_LEFT)) {
        // The arrow points where "up" now is.
        in.orientation = k == SDLK_UP ? 0 : k == SDLK_RIGHT ? 1 : k == SDLK_DOWN ? 2 : 3;
        return;
    }
    if (e.repeat) return;
    if (k == SDLK_MENU || k == SDLK_APPLICATION || k == SDLK_F1)
        in.keysPressed.insert("Menu");
    else if (k == SDLK_ESCAPE || k == SDLK_AC_BACK)
        in.keysPressed.insert("Back");
    else if (k == SDLK_SPACE)
        in.keysPressed.insert("Space");
    else if (k == SDLK_BACKSPACE && keyboard_.isOpen())
        keyboard_.onBackspace();
    else if (k == SDLK_F11) {
        bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

bool WindowInput::poll(Input& in, int pixelW, int pixelH) {
    in.keysPressed.clear();
    pressedThisFrame_ = false;
    if (releasePending_) {
        in.pointerDown = false;
        releasePending_ = false;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
            key(e.key, in);
            break;
        case SDL_TEXTINPUT:
            keyboard_.onTextInput(e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events below; SDL's copies of them are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            pointerAt(in, float(e.button.x), float(e.button.y), pixelW, pixelH, false);
            button(in, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointerAt(in, float(e.motion.x), float(e.motion.y), pixelW, pixelH, false);
            break;
        case SDL_FINGERDOWN:
            if (fingerDown_) break; // only the first finger is the pointer
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            pointerAt(in, e.tfinger.x, e.tfinger.y, pixelW, pixelH, true);
            button(in, true);
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            pointerAt(in, e.tfinger.x, e.tfinger.y, pixelW, pixelH, true);
            if (e.type == SDL_FINGERUP) {
                fingerDown_ = false;
                button(in, false);
            }
            break;
        default:
            break;
        }
    }
    return true;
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
                if (!input.poll(in, platform.screenWidth, platform.screenHeight)) break;
                // While a video plays the scene runs on, input and all (a tap on the intro's
                // cover counts), and the video is shown in place of its drawing.
                scene.frame(float(kStep), in, video.playing() ? nullptr : renderer.get());
                video.present();
            }
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

} // namespace pavo
