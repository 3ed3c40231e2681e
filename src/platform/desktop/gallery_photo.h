#pragma once

#include <functional>
#include <string>

namespace pavo {

class Scene;

/// Told, at the end of the frame, whether the photo reached the gallery.
using PhotoSaved = std::function<void(bool saved)>;

/// At the end of the current frame, after everything is drawn, has the device's gallery
/// save the whole screen as the JPEG `fileName` in `album`, then tells `done` (when given)
/// whether it was written; a screen that cannot be read or a gallery that cannot write
/// also logs. Without a gallery `done` hears false at once.
void savePhotoAtEndOfFrame(Scene& scene, const std::string& album, const std::string& fileName,
                           PhotoSaved done = {});

} // namespace pavo
