#include "platform/sdl/window_input.h"

#include <algorithm>
#include <string>

#include "platform/desktop/desktop_services.h"
#include "platform/engine/log.h"

namespace pavo {

namespace {

bool isPointerEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return true;
    default:
        return false;
    }
}

} // namespace

void WindowInput::button(Input& in, bool down) {
    in.pointerDown = down;
    if (!down) return;
    pressedThisFrame_ = true;
    // For whoever drives the window by hand, with --verbose; a record holds the press itself.
    Log::echo("pointer down at " + std::to_string(int(in.pointer.x)) + " " +
              std::to_string(int(in.pointer.y)));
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
    else if (k == SDLK_SPACE && !keyboard_.isOpen())
        // While a field has the keyboard, the space comes as text (SDL_TEXTINPUT) and is
        // the field's; as a key too it would reach the scene twice.
        in.keysPressed.insert("Space");
    else if (k == SDLK_BACKSPACE && keyboard_.isOpen())
        keyboard_.onBackspace();
    else if (k == SDLK_F11) {
        bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

// A mouse wheel turns by whole notches; a touchpad's two-finger swipe comes as the same
// event in fractions of one.
void WindowInput::wheel(const SDL_MouseWheelEvent& e, Input& in) {
    const float notches = e.preciseY != 0 ? e.preciseY : float(e.y);
    in.scroll += e.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
}

bool WindowInput::apply(const SDL_Event& e, Input& in, int pixelW, int pixelH) {
    switch (e.type) {
    case SDL_QUIT:
        return false;
    case SDL_KEYDOWN:
        key(e.key, in);
        break;
    case SDL_MOUSEWHEEL:
        wheel(e.wheel, in);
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
    return true;
}

bool WindowInput::poll(Input& in, int pixelW, int pixelH) {
    in.keysPressed.clear();
    in.scroll = 0;
    pressedThisFrame_ = false;
    if (held_) {
        const SDL_Event e = *held_;
        held_.reset();
        if (!apply(e, in, pixelW, pixelH)) return false;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Once this frame has a press, what the pointer does next belongs to the next
        // frame: a move would put the press elsewhere, a release would hide it.
        if (pressedThisFrame_ && isPointerEvent(e)) {
            held_ = e;
            break;
        }
        if (!apply(e, in, pixelW, pixelH)) return false;
    }
    return true;
}

} // namespace pavo
