#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/desktop/recording_services.h"
#include "platform/engine/input.h"
#include "platform/engine/platform.h"
#include "platform/engine/renderer.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/files/prefs.h"
#include "platform/files/scene_loader.h"
#include "support/fake_audio.h"
#include "support/temp_dir.h"

namespace pavo::test {

/// The program's own scene, built from the repository's resources on a data folder of its
/// own, on a 1280 × 720 screen, without sound. Nothing has run yet.
struct ShippedScene {
    static constexpr int kWidth = 1280, kHeight = 720;

    TempDir data;
    FakeAudio audio;
    Resources resources{std::string(PAVO_SOURCE_DIR) + "/resources", &audio};
    Prefs prefs{data.path().string()};
    RecordingServices services{data.path().string(), data.path().string(), "", "ENGLISH"};
    Platform platform;
    std::unique_ptr<Scene> scene;

    explicit ShippedScene(std::uint32_t seed) {
        platform.resources = &resources;
        platform.prefs = &prefs;
        platform.audio = &audio;
        platform.services = services.services();
        platform.screenWidth = kWidth;
        platform.screenHeight = kHeight;
        platform.seed = seed;
        scene = std::make_unique<Scene>(platform);
        loadScene(*scene, resources.text("scene").value_or(""), "scene");
    }

    /// Runs `k` frames of 1/60 s, untouched, drawn by `renderer` when there is one.
    void frames(int k, Renderer* renderer = nullptr) {
        for (int i = 0; i < k; ++i)
            scene->frame(1 / 60.f, Input{}, renderer);
    }
};

} // namespace pavo::test
