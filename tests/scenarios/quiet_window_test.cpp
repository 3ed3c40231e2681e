// A window that sleeps while nothing moves runs the real scene as if it had stepped every
// frame: the frames it skips are frames in which nothing would have happened. The shipped
// scene is run twice on the same seed and the same gestures, once stepping every frame as
// headless runs do, once skipping every frame the scene says has nothing due, as the
// window does; the two dumps at the end are the same, to the frame of every log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <string>

#include "platform/desktop/recording_services.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/platform.h"
#include "platform/engine/renderer.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/json.h"
#include "platform/files/prefs.h"
#include "platform/media/sdl_audio.h"
#include "platform/media/sdl_renderer.h"
#include "platform/program/dump.h"
#include "platform/program/program.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

constexpr float kFrame = 1 / 60.f;
constexpr long kFrames = 1800; // half a minute

// The shipped scene on a world of its own, without the intro.
struct ShippedScene {
    ShippedScene() : services(dir.str() + "/data", dir.str() + "/cache", "", "ENGLISH") {
        prefs = std::make_unique<Prefs>(dir.str() + "/data");
        platform.resources = &res;
        platform.audio = &audio;
        platform.prefs = prefs.get();
        platform.services = services.services();
        platform.seed = 11;
        platform.screenWidth = 1280;
        platform.screenHeight = 720;
        scene = std::make_unique<Scene>(platform);
        loaded = loadMainScene(*scene, {{"DEBUG_skip_intro", "true"}});
    }
    ~ShippedScene() { scene.reset(); }

    // The dump, with the shapes' serial numbers taken out: they count every shape the
    // process made, and the second run follows the first.
    std::string dump() {
        static const std::regex serial("\\+([A-Za-z]+)[0-9]+");
        return std::regex_replace(dumpOf(), serial, "+$1#");
    }
    std::string dumpOf() {
        return dumpScene(*scene, [&](JsonWriter& j) {
            j.beginArray();
            for (const ServiceCall& c : services.log().calls())
                j.value(std::to_string(c.frame) + " " + c.service);
            j.endArray();
        });
    }

    test::TempDir dir;
    SdlAudio audio;
    Resources res{std::string(PAVO_SOURCE_DIR) + "/resources", &audio};
    RecordingServices services;
    std::unique_ptr<Prefs> prefs;
    Platform platform;
    std::unique_ptr<Scene> scene;
    bool loaded = false;
};

// The pointer from the given frame on, at a world point.
struct Gesture {
    long frame;
    Vec2 world;
    bool down;
};

// A shape taken from the palette and dropped on the sheet, left to show its drawing; later
// a tap turns it, then the child does nothing for a long while.
const std::vector<Gesture> kGestures = {
    {100, {-8.14f, -2.375f}, true}, {104, {-6, -3}, true},
    {108, {-3, -1}, true},          {112, {0, 0}, true},
    {116, {0, 0}, false},           {700, {0, 0}, true},
    {703, {0, 0}, false},           {1000, {3, 2}, false},
};

Input inputAt(Scene& scene, long frame) {
    Input in;
    for (const Gesture& g : kGestures) {
        if (g.frame > frame) break;
        Camera* cam = scene.mainCamera();
        Vec3 s = cam ? cam->worldToScreen({g.world.x, g.world.y, 0}) : Vec3{};
        in.pointer = {s.x, s.y};
        in.pointerDown = g.down;
    }
    return in;
}

long nextGestureAfter(long frame) {
    for (const Gesture& g : kGestures)
        if (g.frame > frame) return g.frame;
    return kFrames;
}

// Runs the scene to kFrames; when `sleep`, skips what the scene says is quiet, never past
// the next gesture, as the window wakes for an event. Returns the frames skipped.
long run(ShippedScene& s, bool sleep) {
    long skipped = 0;
    while (s.scene->clock().frameCount < kFrames) {
        long f = s.scene->clock().frameCount;
        if (sleep) skipped += s.scene->skipQuietFrames(nextGestureAfter(f - 1) - f, kFrame);
        if (s.scene->clock().frameCount == kFrames) break; // slept to the end
        s.scene->frame(kFrame, inputAt(*s.scene, s.scene->clock().frameCount));
    }
    return skipped;
}

// Runs a fresh shipped scene to the end and returns its dump; `skipped` gets the frames
// slept through. One scene at a time: the language keeps its instance across scenes.
std::string dumpAtTheEnd(bool sleep, long& skipped) {
    ShippedScene s;
    EXPECT_TRUE(s.loaded);
    Log::clear();
    skipped = run(s, sleep);
    return s.dump();
}

TEST(QuietWindow, SkippingTheQuietFramesOfTheShippedSceneChangesNothing) {
    {
        // What the process does once, whatever the scene (the audio saying that it found
        // no device), is done before the two runs compared.
        ShippedScene first;
        first.scene->frame(kFrame, Input{});
    }
    long none = -1, skipped = 0;
    const std::string everyFrame = dumpAtTheEnd(false, none);
    const std::string withSleep = dumpAtTheEnd(true, skipped);
    EXPECT_EQ(none, 0);
    // Where the two first part, rather than two whole dumps.
    auto differ =
        std::mismatch(withSleep.begin(), withSleep.end(), everyFrame.begin(), everyFrame.end());
    const std::size_t at = std::size_t(differ.first - withSleep.begin());
    EXPECT_TRUE(withSleep == everyFrame)
        << "asleep: " << withSleep.substr(at > 200 ? at - 200 : 0, 400)
        << "\nstepped: " << everyFrame.substr(at > 200 ? at - 200 : 0, 400);
    // The sheet comes to rest between the gestures; the about star's beat every 2 s keeps
    // 0.8 s of each 2 s awake, so a good third of the half minute is slept.
    EXPECT_GT(skipped, kFrames / 3) << "the scene never came to rest";
    EXPECT_EQ(everyFrame.rfind("{\"frame\":1800,", 0), 0u) << everyFrame.substr(0, 100);
    EXPECT_NE(everyFrame.find("\"path\":\"Feuille/Formes/"), std::string::npos)
        << "the shape reached the sheet";
}

// Draws as the headless backend does and notes the frames drawn.
class DrawnFrames : public Renderer {
public:
    void render(Scene& scene) override {
        frames.push_back(scene.clock().frameCount);
        if (sdl) sdl->render(scene);
    }
    bool readPixels(std::vector<unsigned char>& rgb, int& w, int& h) override {
        return sdl && sdl->readPixels(rgb, w, h);
    }
    std::unique_ptr<SdlRenderer> sdl = SdlRenderer::offscreen(1280, 720);
    std::vector<long> frames;
};

// Left alone, the window runs the about button's star's beat every 2 s but draws none of
// it while the button waits out of view; once the menu shows the button, the beat is drawn.
TEST(QuietWindow, TheAboutStarTurnsUndrawnWhileItsButtonIsOutOfView) {
    ShippedScene s;
    ASSERT_TRUE(s.loaded);
    DrawnFrames drawn;
    s.scene->setDrawEveryFrame(false);
    auto run = [&](long frames, const Input& in = {}) {
        for (long i = 0; i < frames; ++i)
            s.scene->frame(kFrame, in, &drawn);
    };
    run(1200); // the start and the tutorial's start button gone
    SceneObject* etoile = s.scene->find("Menu_principal/apropos/Image");
    ASSERT_NE(etoile, nullptr);
    drawn.frames.clear();
    float turned = 0;
    for (int i = 0; i < 240; ++i) { // two beats
        run(1);
        turned = std::max(turned, etoile->localEulerAngles().z);
    }
    EXPECT_GT(turned, 100) << "the star turned";
    // What is drawn is the frame of each beat's call, where a delayed call runs.
    EXPECT_LE(drawn.frames.size(), 2u) << drawn.frames.size() << " frames drawn";
    Input menu;
    menu.keysPressed.insert("Menu");
    run(1, menu);
    run(119); // the menu open, its column of buttons in place
    drawn.frames.clear();
    run(240);
    EXPECT_GT(drawn.frames.size(), 60u) << "two beats seen, 48 frames each";
}

} // namespace
} // namespace pavo
