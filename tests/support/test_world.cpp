/*
 * Wires the fake devices into one platform and drives a scene on it frame by frame. Pointer calls
 * only change the shared input, which the next frame reads, so a gesture is a series of input
 * changes with frames between them. A scene must be made before any of the driving calls.
 */
#include "support/test_world.h"

#include "platform/engine/camera.h"
#include "platform/engine/log.h"

namespace pavo::test {

TestWorld::TestWorld()
    : services(dir.str() + "/data", dir.str() + "/cache", "", "ENGLISH"),
      resources(dir.str(), &audio), prefs(dir.str() + "/data") {
    platform.resources = &resources;
    platform.audio = &audio;
    platform.prefs = &prefs;
    platform.services = services.services();
}

Scene& TestWorld::makeScene() {
    scene.reset(); // the old scene goes before the new one takes the platform
    scene = std::make_unique<Scene>(platform);
    return *scene;
}

void TestWorld::frame(int n) {
    for (int i = 0; i < n; ++i) {
        services.calendar().setElapsed(scene->clock().time);
        scene->frame(kFrame, input, renderer);
        input.keysPressed.clear();
    }
}

// Rounds to the nearest whole frame: 0.6 s gives 36 frames, and 0.005 s gives none.
void TestWorld::wait(float seconds) {
    frame(int(seconds / kFrame + 0.5f));
}

void TestWorld::pointer(Vec2 w, bool down) {
    Vec3 s = scene->mainCamera()->worldToScreen({w.x, w.y, 0});
    input.pointer = {s.x, s.y};
    input.pointerDown = down;
}

void TestWorld::tap(Vec2 w) {
    pointer(w, true);
    frame();
    pointer(w, false);
    frame();
}

// Takes `steps` + 2 frames; with 4 steps the held pointer passes 25, 50, 75 and 100 % of the way
// before the release.
void TestWorld::drag(Vec2 from, Vec2 to, int steps) {
    pointer(from, true);
    frame();
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        pointer({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, true);
        frame();
    }
    pointer(to, false);
    frame();
}

bool TestWorld::logged(const std::string& text) const {
    for (const LogLine& l : Log::lines())
        if (l.text == text) return true;
    return false;
}

} // namespace pavo::test
