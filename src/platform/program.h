#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/options.h"
#include "platform/scene_loader.h"

namespace pavo {

class Scene;

/// What the system does with a new scene before its objects are built (binds its
/// process-wide helpers); given by the program to either backend.
using SceneHook = std::function<void(Scene&)>;

/// The resources folder: the option, else `resources/` beside the program or its parent
/// folder, else `resources/` of the working folder.
std::string resourcesFolder(const Options& o);

/// The seed of every random draw: the option, else a new one.
std::uint32_t seedOf(const Options& o);

/// The command line's settings for the scene's components (the intro skip).
FieldOverrides overridesOf(const Options& o);

/// Builds the scene file "scene" of the resource store; false with a log line when it is
/// missing or not a scene.
bool loadMainScene(Scene& scene, const Options& o);

} // namespace pavo
