#pragma once

#include <SDL.h>

#include <optional>

#include "platform/engine/input.h"

namespace pavo {

class DesktopKeyboard;

/// The window's input: the pointer (mouse, or the first finger), keys and orientation,
/// read from SDL's events once a frame.
class WindowInput {
public:
    WindowInput(SDL_Window* w, DesktopKeyboard& k) : window_(w), keyboard_(k) {}
    /// Reads the events of one frame into `in`; false when the window was closed. A frame
    /// with a press ends its reading at the next pointer event, which waits for the next
    /// frame: the scene then sees the press where it was made, and a quick tap or a quick
    /// start of a drag as a press first.
    bool poll(Input& in, int pixelW, int pixelH);

private:
    /// Applies one event; false when it closes the window.
    bool apply(const SDL_Event& e, Input& in, int pixelW, int pixelH);
    void pointerAt(Input& in, float x, float y, int pixelW, int pixelH, bool normalised);
    void key(const SDL_KeyboardEvent& e, Input& in);
    void wheel(const SDL_MouseWheelEvent& e, Input& in);
    void button(Input& in, bool down);

    SDL_Window* window_;
    DesktopKeyboard& keyboard_;
    SDL_FingerID finger_ = -1;
    bool fingerDown_ = false;
    bool pressedThisFrame_ = false;
    /// A pointer event that came after this frame's press, read first next frame.
    std::optional<SDL_Event> held_;
};

} // namespace pavo
