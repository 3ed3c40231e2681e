/*
 * Prepares a run from the options: finds the resources folder, picks the seed and builds the main
 * scene with the field overrides the options ask for.
 */
#include "platform/program.h"

#include <filesystem>
#include <random>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/sdl/sdl_desktop.h"

namespace pavo {

std::string resourcesFolder(const Options& o) {
    if (!o.resourcesDir.empty()) return o.resourcesDir;
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    if (std::optional<std::string> base = sdlBasePath()) {
        fs::path b(*base);
        candidates.push_back(b / "resources");
        candidates.push_back(b / ".." / "resources");
    }
    candidates.push_back(fs::current_path() / "resources");
    std::error_code ec;
    // The first candidate holding scene.xml wins, so a folder merely named resources is passed
    // over. The error_code keeps an unreadable path from throwing.
    for (auto& c : candidates)
        if (fs::is_regular_file(c / "scene.xml", ec)) return fs::weakly_canonical(c, ec).string();
    return "resources";
}

std::uint32_t seedOf(const Options& o) {
    // The flag decides, not the value, so --seed 0 is a fixed seed too.
    if (o.seedGiven) return o.seed;
    std::random_device rd;
    return rd();
}

FieldOverrides overridesOf(const Options& o) {
    FieldOverrides f;
    if (o.skipIntro) f.emplace_back("DEBUG_skip_intro", "true");
    return f;
}

bool loadMainScene(Scene& scene, const Options& o) {
    std::optional<std::string> text = scene.resources().text("scene");
    if (!text) {
        Log::error("no scene in " + scene.resources().root());
        return false;
    }
    return loadScene(scene, *text, "scene", overridesOf(o));
}

} // namespace pavo
