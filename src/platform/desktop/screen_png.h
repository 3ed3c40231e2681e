#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/refs.h"

namespace pavo {

class Scene;

/// At the end of the current frame, after everything is drawn, writes the whole screen
/// (the screen's width × height, RGB, 8 bits a channel) as the PNG `fileName` in `folder`,
/// making the folder, through a temporary file renamed over the final name. Then `done`
/// gets the absolute path written, or none when the screen could not be read or the file not
/// written (each logged); it runs within that end-of-frame work.
void saveScreenPngAtEndOfFrame(Scene& scene, const std::string& folder, const std::string& fileName,
                               std::function<void(const std::optional<std::string>& path)> done);

/// As `saveScreenPngAtEndOfFrame`, but the picture is drawn anew off screen at the end of
/// the frame, the screen's size, with nothing that `leftOut` and their descendants draw:
/// what stands over a picture (buttons, a viewfinder) stays out of the file while the
/// screen's own frame keeps showing it. Objects gone by then are skipped.
void saveScenePngAtEndOfFrame(Scene& scene, std::vector<ObjectRef> leftOut,
                              const std::string& folder, const std::string& fileName,
                              std::function<void(const std::optional<std::string>& path)> done);

} // namespace pavo
