#include "platform/headless/headless_backend.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/camera.h"
#include "platform/desktop_services.h"
#include "platform/headless/dump.h"
#include "platform/headless/script.h"
#include "platform/image_io.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/recording_services.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/sdl/sdl_renderer.h"

namespace pavo {

namespace {

constexpr float kStep = 1.f / 60.f;

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeServiceCalls(JsonWriter& j, const ServiceLog& log) {
    j.beginArray();
    for (const ServiceCall& c : log.calls()) {
        j.beginObject().key("frame").value(c.frame).key("service").value(c.service);
        j.key("args").beginArray();
        for (auto& a : c.arguments)
            j.value(a);
        j.endArray().endObject();
    }
    j.endArray();
}

// The object of that name, or at that path from the root, inactive ones too: what a
// script opens as code opens a closed window.
SceneObject* anyObject(const Scene& scene, const std::string& name) {
    SceneObject* found = nullptr;
    const bool path = name.find('/') != std::string::npos;
    scene.forEach([&](SceneObject& o) {
        if (!found && (path ? o.path() == name : o.name() == name)) found = &o;
    });
    return found;
}

// One headless run: the scene and what drives it.
class Run {
public:
    Run(Scene& scene, Platform& platform, std::unique_ptr<SdlRenderer> renderer,
        RecordingServices& services)
        : scene_(scene), platform_(platform), renderer_(std::move(renderer)), services_(services) {}

    void frame() {
        services_.log().setFrame(scene_.clock().frameCount);
        // The run's local time moves on with its fixed clock, never with the day it runs.
        services_.calendar().setElapsed(scene_.clock().time);
        scene_.frame(kStep, input_, renderer_.get());
        input_.keysPressed.clear();
        input_.scroll = 0;
    }
    bool quit() const { return services_.quitter().quitRequested(); }
    /// Plays one command; false with a message when it cannot be carried out.
    bool play(const ScriptCommand& c, std::string& error);
    bool dump(const std::string& path) const;
    bool shot(const std::string& path) const;

private:
    bool pointerAt(const ScriptCommand& c, std::string& error);
    bool resize(const ScriptCommand& c, std::string& error);

    Scene& scene_;
    Platform& platform_;
    std::unique_ptr<SdlRenderer> renderer_;
    RecordingServices& services_;
    Input input_;
};

bool Run::pointerAt(const ScriptCommand& c, std::string& error) {
    Camera* cam = scene_.mainCamera();
    if (!cam) {
        error = "script line " + std::to_string(c.line) + ": no camera to place the pointer";
        return false;
    }
    input_.pointer = cam->worldToScreen({c.x, c.y, 0}).xy();
    return true;
}

// As a window resized: the screen the scene sees and the picture drawn both change.
bool Run::resize(const ScriptCommand& c, std::string& error) {
    std::unique_ptr<SdlRenderer> r = SdlRenderer::offscreen(c.width, c.height);
    if (!r) {
        error = "script line " + std::to_string(c.line) + ": cannot make the off-screen renderer";
        return false;
    }
    renderer_ = std::move(r);
    platform_.screenWidth = c.width;
    platform_.screenHeight = c.height;
    return true;
}

bool Run::play(const ScriptCommand& c, std::string& error) {
    switch (c.kind) {
    case ScriptCommand::Press:
        if (!pointerAt(c, error)) return false;
        input_.pointerDown = true;
        break;
    case ScriptCommand::Move:
        if (!pointerAt(c, error)) return false;
        break;
    case ScriptCommand::Release:
        input_.pointerDown = false;
        break;
    case ScriptCommand::Key:
        input_.keysPressed.insert(c.text);
        break;
    case ScriptCommand::Wheel:
        input_.scroll = c.y;
        break;
    case ScriptCommand::Orient:
        input_.orientation = c.orientation;
        break;
    case ScriptCommand::Size:
        if (!resize(c, error)) return false;
        break;
    case ScriptCommand::Call:
        if (SceneObject* o = scene_.find(c.text))
            scene_.dispatch(*o, c.op, c.arg);
        else
            Log::error("call: no active object " + c.text);
        break;
    case ScriptCommand::Activate:
        if (SceneObject* o = anyObject(scene_, c.text))
            o->setActive(true);
        else
            Log::error("activate: no object " + c.text);
        break;
    case ScriptCommand::Type:
        services_.keyboard().type(c.text);
        break;
    case ScriptCommand::Frames:
    case ScriptCommand::Wait:
        for (long i = 0; i < c.count && !quit(); ++i)
            frame();
        return true;
    case ScriptCommand::Dump:
    case ScriptCommand::Shot: {
        bool ok = c.kind == ScriptCommand::Dump ? dump(c.text) : shot(c.text);
        if (!ok) error = "script line " + std::to_string(c.line) + ": cannot write " + c.text;
        return ok;
    }
    }
    frame();
    return true;
}

bool Run::dump(const std::string& path) const {
    std::string text =
        dumpScene(scene_, [&](JsonWriter& j) { writeServiceCalls(j, services_.log()); });
    return ImageIo::writeFile(path, std::vector<unsigned char>(text.begin(), text.end()));
}

bool Run::shot(const std::string& path) const {
    Image image;
    image.channels = 3;
    if (scene_.clock().frameCount == 0) renderer_->render(scene_); // nothing drawn yet
    if (!renderer_->readPixels(image.pixels, image.width, image.height)) return false;
    return ImageIo::savePng(path, image);
}

int fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 2;
}

} // namespace

int runHeadless(const Options& options, const SystemSetup& setup) {
    std::vector<ScriptCommand> script;
    if (!options.script.empty()) {
        std::optional<std::string> text = readFile(options.script);
        if (!text) return fail("cannot read the script " + options.script);
        auto parsed = parseScript(*text);
        if (auto* e = std::get_if<std::string>(&parsed)) return fail(*e);
        script = std::get<std::vector<ScriptCommand>>(std::move(parsed));
    }
    // Headless runs never open a device: no window, no speaker.
    sdlUseDummyDevices();
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::offscreen(options.width, options.height);
    if (!renderer) return fail("cannot make the off-screen renderer");
    SdlAudio audio;
    DesktopFolders folders(options.dataDir);
    std::string language = options.lang.empty() ? DesktopSystemLanguage().language() : options.lang;
    int year = options.year > 0          ? options.year
               : options.now.has_value() ? options.now->year
                                         : DesktopCalendar().year();
    RecordingServices services(folders.persistentData(), folders.temporaryCache(),
                               folders.pictures(), language, year);
    // The run's local time starts where it is told (else at the fixed moment of its year)
    // and moves on with the fixed frames only, as every other time of a headless run does.
    if (options.now) services.calendar().set(*options.now);
    services.android().setAvailable(options.android);
    World world(options, audio, services.services(), folders.persistentData());
    world.platform().screenWidth = options.width;
    world.platform().screenHeight = options.height;

    int status = 0;
    {
        if (!world.start(setup)) return fail("cannot build the scene");
        Run run(world.scene(), world.platform(), std::move(renderer), services);
        std::string error;
        for (const ScriptCommand& c : script) {
            if (run.quit()) break;
            if (!run.play(c, error)) {
                status = fail(error);
                break;
            }
        }
        for (long i = 0; status == 0 && i < options.frames && !run.quit(); ++i)
            run.frame();
        if (status == 0 && !options.dump.empty() && !run.dump(options.dump))
            status = fail("cannot write the dump " + options.dump);
        if (status == 0 && !options.screenshot.empty() && !run.shot(options.screenshot))
            status = fail("cannot write the screenshot " + options.screenshot);
    }
    return status;
}

} // namespace pavo
