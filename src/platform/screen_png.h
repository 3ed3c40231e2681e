#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pavo {

class Scene;

/// At the end of the current frame, after everything is drawn, writes the whole screen
/// (the screen's width × height, RGB, 8 bits a channel) as the PNG `fileName` in `folder`,
/// making the folder, through a temporary file renamed over the final name. Then `done`
/// gets the absolute path written, or none when the screen could not be read or the file not
/// written (each logged); it runs within that end-of-frame work.
void saveScreenPngAtEndOfFrame(Scene& scene, const std::string& folder, const std::string& fileName,
                               std::function<void(const std::optional<std::string>& path)> done);

} // namespace pavo
