#include "platform/desktop/screen_png.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/desktop/desktop_services.h"
#include "platform/engine/image_io.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"

namespace pavo {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> writePng(const std::string& folder, const std::string& fileName,
                                    const std::vector<unsigned char>& rgb, int w, int h) {
    if (!isPlainFileName(fileName)) {
        Log::warning("screen png: refused \"" + fileName + "\": not a plain file name");
        return std::nullopt;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::error("screen png: cannot make " + folder + ": " + ec.message());
        return std::nullopt;
    }
    // Absolute, as other programs are handed it: a relative data folder (--data-dir) would
    // name another file in a program started elsewhere.
    const std::string path =
        fs::absolute(fs::path(folder) / fileName, ec).lexically_normal().string();
    // The encoder and the writer log their own failures.
    if (!ImageIo::savePng(path, Image{w, h, 3, rgb})) return std::nullopt;
    return path;
}

// Turns the renderer switch off on every sprite and label under `o` that has it on, and
// remembers each, so that exactly those are turned on again.
void switchOff(SceneObject& o, std::vector<bool*>& switched) {
    for (auto& c : o.components()) {
        bool* on = nullptr;
        if (auto* s = dynamic_cast<Sprite*>(c.get()))
            on = &s->rendererEnabled;
        else if (auto* l = dynamic_cast<TextLabel*>(c.get()))
            on = &l->rendererEnabled;
        if (on && *on) *on = false, switched.push_back(on);
    }
    for (auto& child : o.children())
        switchOff(*child, switched);
}

// The scene drawn off screen at the screen's size without `leftOut`. The switches go back
// before anything else runs: no code sees them off.
bool drawWithout(Scene& scene, const std::vector<ObjectRef>& leftOut,
                 std::vector<unsigned char>& rgb) {
    std::vector<bool*> switched;
    for (const ObjectRef& o : leftOut)
        if (SceneObject* obj = o.get()) switchOff(*obj, switched);
    const bool drawn = scene.renderToTarget(scene.screenWidth(), scene.screenHeight(), rgb);
    for (bool* on : switched)
        *on = true;
    return drawn;
}

} // namespace

void saveScenePngAtEndOfFrame(Scene& scene, std::vector<ObjectRef> leftOut,
                              const std::string& folder, const std::string& fileName,
                              std::function<void(const std::optional<std::string>& path)> done) {
    scene.atEndOfFrame(
        [&scene, leftOut = std::move(leftOut), folder, fileName, done = std::move(done)] {
            std::vector<unsigned char> rgb;
            std::optional<std::string> path;
            if (drawWithout(scene, leftOut, rgb))
                path = writePng(folder, fileName, rgb, scene.screenWidth(), scene.screenHeight());
            else
                Log::warning("screen png: nothing drawn for " + fileName);
            if (done) done(path);
        });
}

void saveScreenPngAtEndOfFrame(Scene& scene, const std::string& folder, const std::string& fileName,
                               std::function<void(const std::optional<std::string>& path)> done) {
    // Shared by the two ends of the capture: exactly one of them runs.
    auto then = std::make_shared<decltype(done)>(std::move(done));
    scene.captureAtEndOfFrame(
        [folder, fileName, then](const std::vector<unsigned char>& rgb, int w, int h) {
            std::optional<std::string> path = writePng(folder, fileName, rgb, w, h);
            if (*then) (*then)(path);
        },
        [then] {
            if (*then) (*then)(std::nullopt);
        });
}

} // namespace pavo
