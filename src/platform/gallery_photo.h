#pragma once

#include <string>

namespace pavo {

class Scene;

/// At the end of the current frame, after everything is drawn, has the device's gallery
/// save the whole screen as the JPEG `fileName` in `album`. Nothing comes back: a screen
/// that cannot be read or a gallery that cannot write only logs.
void savePhotoAtEndOfFrame(Scene& scene, const std::string& album, const std::string& fileName);

} // namespace pavo
