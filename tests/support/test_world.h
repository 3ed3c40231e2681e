#pragma once

#include <string>

#include "platform/desktop/recording_services.h"
#include "platform/engine/input.h"
#include "platform/engine/math.h"
#include "platform/engine/platform.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/files/prefs.h"
#include "support/fake_audio.h"
#include "support/temp_dir.h"

namespace pavo::test {

/// Holds the scene's waking while it lives: components added meanwhile wake together when
/// it goes, as objects built whole by the loader do.
class ScopedHold {
public:
    explicit ScopedHold(Scene& scene) : scene_(scene) { scene_.holdWake(); }
    ~ScopedHold() { scene_.releaseWake(); }
    ScopedHold(const ScopedHold&) = delete;
    ScopedHold& operator=(const ScopedHold&) = delete;

private:
    Scene& scene_;
};

/// What a unit test's scene stands on, in one place: a temporary resource folder, the fake
/// audio, the resource store on that folder, a preference store and the recording device
/// services in its "data" folder (system language "ENGLISH"), the platform handing all of
/// them to the scene, and the input of the next frames. The scene itself is made by
/// `makeScene`, after the test has written the resources it needs.
class TestWorld {
public:
    static constexpr float kFrame = 1 / 60.f;

    TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    /// A new empty scene on the platform, in place of the last one.
    Scene& makeScene();
    /// Runs `n` frames with the input as it is; keys count as pressed for one frame only.
    void frame(int n = 1);
    /// Runs frames for `seconds` of the clock.
    void wait(float seconds);
    /// Puts the pointer on world point `w` (z 0), held or not, for the next frames.
    void pointer(Vec2 w, bool down);
    /// A press and a release at world point `w`, one frame each.
    void tap(Vec2 w);
    /// Presses at `from`, moves in `steps` frames to `to` and releases there.
    void drag(Vec2 from, Vec2 to, int steps);
    /// Whether the log holds a line reading exactly `text`.
    bool logged(const std::string& text) const;
    /// Holds the scene's waking until the returned guard goes.
    [[nodiscard]] ScopedHold hold() { return ScopedHold(*scene); }

    TempDir dir;
    FakeAudio audio;
    RecordingServices services;
    Resources resources;
    Prefs prefs;
    Platform platform;
    std::unique_ptr<Scene> scene;
    Input input;
    /// What the frames draw through, for tests that read the screen; none by default.
    Renderer* renderer = nullptr;
};

} // namespace pavo::test
