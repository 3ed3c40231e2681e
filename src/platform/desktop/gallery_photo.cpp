#include "platform/desktop/gallery_photo.h"

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"

namespace pavo {

void savePhotoAtEndOfFrame(Scene& scene, const std::string& album, const std::string& fileName,
                           PhotoSaved done) {
    GallerySaver* gallery = scene.services().gallery;
    if (!gallery) {
        Log::warning("gallery: no gallery on this device; \"" + fileName + "\" not saved");
        if (done) done(false);
        return;
    }
    // Read at the end of the frame so that whatever was hidden during the frame (the
    // viewfinder) is already gone from the picture.
    scene.captureAtEndOfFrame(
        [gallery, album, fileName, done](const std::vector<unsigned char>& rgb, int w, int h) {
            // The saver logs its own failures; the caller only hears whether it wrote.
            const bool saved = gallery->saveJpeg(album, fileName, rgb, w, h).has_value();
            if (done) done(saved);
        },
        [done] {
            if (done) done(false);
        });
}

} // namespace pavo
