/*
 * Settles the resources folder and the seed from the options, then ties the stores, the platform
 * and the scene together. World's constructor points the platform at its own stores and the
 * caller's audio; start makes the scene on that platform and loads the scene text into it. A
 * folder without a scene therefore shows up only when start returns false.
 */
#include "platform/program/program.h"

#include <cassert>
#include <filesystem>
#include <random>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/media/sdl_desktop.h"

namespace pavo {

std::string findResourcesFolder(const std::optional<std::string>& programFolder,
                                const std::string& workingFolder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    if (programFolder) {
        fs::path b(*programFolder);
        candidates.push_back(b / "resources");
        candidates.push_back(b / ".." / "resources");
        // Installed, the program sits in PREFIX/bin and its resources in PREFIX/share.
        candidates.push_back(b / ".." / "share" / "pavo" / "resources");
    }
    candidates.push_back(fs::path(workingFolder) / "resources");
    std::error_code ec;
    // With `ec` a folder that cannot be read counts as one without a scene instead of throwing.
    // From "/a/build/bin", a match in "/a/build/bin/../resources" is returned as
    // "/a/build/resources".
    for (auto& c : candidates)
        if (fs::is_regular_file(c / "scene.xml", ec)) return fs::weakly_canonical(c, ec).string();
    return "resources";
}

std::string resourcesFolder(const Options& o) {
    if (!o.resourcesDir.empty()) return o.resourcesDir;
    std::error_code ec;
    return findResourcesFolder(sdlBasePath(), std::filesystem::current_path(ec).string());
}

std::uint32_t seedOf(const Options& o) {
    if (o.seedGiven) return o.seed;
    std::random_device rd;
    return rd();
}

bool loadMainScene(Scene& scene, const FieldOverrides& overrides) {
    std::optional<std::string> text = scene.resources().text("scene");
    if (!text) {
        Log::error("no scene in " + scene.resources().root());
        return false;
    }
    return loadScene(scene, *text, "scene", overrides);
}

World::World(const Options& options, Audio& audio, DeviceServices services,
             const std::string& dataFolder)
    : resources_(resourcesFolder(options), &audio), prefs_(dataFolder) {
    platform_.resources = &resources_;
    platform_.prefs = &prefs_;
    platform_.audio = &audio;
    platform_.services = services;
    platform_.seed = seedOf(options);
}

// Defined here because deleting the scene needs the complete Scene type, which the header only
// declares. The scene, declared last, goes first, while the stores and platform it was given still
// exist.
World::~World() = default;

bool World::start(const SystemSetup& setup) {
    assert(!scene_ && "a world starts once");
    scene_ = std::make_unique<Scene>(platform_);
    if (setup.hook) setup.hook(*scene_);
    return loadMainScene(*scene_, setup.overrides);
}

} // namespace pavo
