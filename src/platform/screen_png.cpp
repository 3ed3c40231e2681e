#include "platform/screen_png.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/desktop_services.h"
#include "platform/image_io.h"
#include "platform/log.h"
#include "platform/scene.h"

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

} // namespace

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
