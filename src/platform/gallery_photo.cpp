#include "platform/gallery_photo.h"

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"

namespace pavo {

void savePhotoAtEndOfFrame(Scene& scene, const std::string& album, const std::string& fileName) {
    GallerySaver* gallery = scene.services().gallery;
    if (!gallery) {
        Log::warning("gallery: no gallery on this device; \"" + fileName + "\" not saved");
        return;
    }
    // Read at the end of the frame so that whatever was hidden during the frame (the
    // viewfinder) is already gone from the picture.
    scene.captureAtEndOfFrame(
        [gallery, album, fileName](const std::vector<unsigned char>& rgb, int w, int h) {
            // The saver logs its own failures; the caller is not told, as the flow goes on.
            gallery->saveJpeg(album, fileName, rgb, w, h);
        });
}

} // namespace pavo
