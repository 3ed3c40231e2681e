#pragma once

#include <cstdint>

#include "platform/engine/input.h"
#include "platform/engine/services.h"

namespace pavo {

class Resources;
class Prefs;
class Audio;

/// What a backend hands a scene: stores, audio, device services, the input of the frame,
/// the screen size in pixels and the seed of every random draw. All outlive the scene.
struct Platform {
    Resources* resources = nullptr;
    Prefs* prefs = nullptr;
    Audio* audio = nullptr;
    DeviceServices services;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::uint32_t seed = 0;
};

} // namespace pavo
