#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/platform.h"
#include "platform/engine/resources.h"
#include "platform/files/prefs.h"
#include "platform/files/scene_loader.h"
#include "platform/program/options.h"

namespace pavo {

class Scene;

/// What the system does with a new scene before its objects are built (binds its
/// process-wide helpers); given by the program to either backend.
using SceneHook = std::function<void(Scene&)>;

/// What the program's `main` hands either backend: the hook, and the settings it lays
/// over the scene file's (from the command line).
struct SystemSetup {
    SceneHook hook;
    FieldOverrides overrides;
};

/// The resources folder: the option, else the first of these that holds a scene:
/// `resources/` beside the program or its parent folder (a build tree), then
/// `../share/pavo/resources` from the program's folder (an installed program), then
/// `resources/` of the working folder.
std::string resourcesFolder(const Options& o);

/// The same search without the option, from the program's folder (none when it is not
/// known) and the working folder; "resources" when none holds a scene.
std::string findResourcesFolder(const std::optional<std::string>& programFolder,
                                const std::string& workingFolder);

/// The seed of every random draw: the option, else a new one.
std::uint32_t seedOf(const Options& o);

/// Builds the scene file "scene" of the resource store with `overrides` laid over it;
/// false with a log line when it is missing or not a scene.
bool loadMainScene(Scene& scene, const FieldOverrides& overrides = {});

/// What both backends build around the scene, in one place: the resource store, the
/// preference store, the platform the scene sees, then the scene itself. A backend makes
/// its devices first (they must outlive this), sets the screen size, then starts it.
class World {
public:
    /// The stores for `options` (resources folder, seed), playing through `audio`, keeping
    /// preferences in `dataFolder` and reaching the device through `services`.
    World(const Options& options, Audio& audio, DeviceServices services,
          const std::string& dataFolder);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Makes the scene, runs the setup's hook on it and builds the main scene; false with
    /// a log line when the scene cannot be built (the scene then exists, empty). Once.
    bool start(const SystemSetup& setup);

    /// What the scene sees; the backend keeps the screen size up to date.
    Platform& platform() { return platform_; }
    /// The scene; valid after `start`.
    Scene& scene() { return *scene_; }

private:
    Resources resources_;
    Prefs prefs_;
    Platform platform_;
    std::unique_ptr<Scene> scene_;
};

} // namespace pavo
