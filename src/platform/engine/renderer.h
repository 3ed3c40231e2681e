#pragma once

#include <vector>

namespace pavo {

class Scene;

/// Draws a scene through its main camera. The scene calls `render` once a frame, after
/// the deferred destroys; captures read the result at the end of the frame.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Clears with the main camera's background colour and draws every visible sprite and
    /// text label far to near. Without a main camera the frame is cleared to black.
    virtual void render(Scene& scene) = 0;
    /// The last rendered frame as RGB, 3 bytes a pixel, top row first; false when nothing
    /// can be read.
    virtual bool readPixels(std::vector<unsigned char>& rgb, int& w, int& h) = 0;
    /// Draws the scene into an off-screen picture of `w` × `h` pixels and reads it back as
    /// `readPixels` does, leaving the screen's frame untouched. `aspect` is the width over
    /// height of the camera's view for this picture only (0: the screen's); the view is
    /// stretched to fill the picture. False when it cannot be done; a renderer without
    /// off-screen pictures keeps this default, which cannot.
    virtual bool renderToTarget(Scene& scene, int w, int h, std::vector<unsigned char>& rgb,
                                float aspect = 0) {
        (void)scene, (void)w, (void)h, (void)rgb, (void)aspect;
        return false;
    }
};

} // namespace pavo
