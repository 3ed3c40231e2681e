#include "platform/headless/headless_backend.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/desktop/desktop_services.h"
#include "platform/desktop/recording_services.h"
#include "platform/engine/camera.h"
#include "platform/engine/image_io.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/json.h"
#include "platform/files/prefs.h"
#include "platform/headless/script.h"
#include "platform/media/sdl_audio.h"
#include "platform/media/sdl_desktop.h"
#include "platform/media/sdl_renderer.h"
#include "platform/program/dump.h"
#include "platform/program/session_recorder.h"
#include "platform/program/stop_signal.h"

namespace pavo {

namespace {

constexpr float kStep = 1.f / 60.f;

// The largest script read: a record of hours of play is a few megabytes, and a device that
// never ends (/dev/zero) must not fill the memory.
constexpr std::size_t kScriptMaxBytes = 64u << 20;

// The whole script file; none, with the reason in `why`, when it cannot be read or is
// larger than `kScriptMaxBytes`. A folder opens as a file does and reads as nothing: only
// the read tells it apart from an empty file. The bound is checked as it is read, since a
// device or a FIFO tells no size beforehand.
std::optional<std::string> readFile(const std::string& path, std::string& why) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buf[65536];
    for (std::size_t n; why.empty() && (n = std::fread(buf, 1, sizeof buf, f)) > 0;) {
        text.append(buf, n);
        if (text.size() > kScriptMaxBytes) why = "larger than 64 MB";
    }
    if (why.empty() && std::ferror(f)) why = std::strerror(errno);
    std::fclose(f);
    if (!why.empty()) return std::nullopt;
    return text;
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
    /// `recorder`, when set, must outlive the run.
    Run(Scene& scene, Platform& platform, std::unique_ptr<SdlRenderer> renderer,
        RecordingServices& services, SessionRecorder* recorder)
        : scene_(scene), platform_(platform), renderer_(std::move(renderer)), services_(services),
          recorder_(recorder), smooth_(renderer_->smoothScaling()) {}

    void frame() {
        services_.log().setFrame(scene_.clock().frameCount);
        // The run's local time moves on with its fixed clock, never with the day it runs.
        services_.calendar().setElapsed(scene_.clock().time);
        if (recorder_) recorder_->beginFrame(scene_, step_, input_);
        scene_.frame(step_, input_, renderer_.get());
        if (recorder_) recorder_->endFrame();
        input_.keysPressed.clear();
        input_.scroll = 0;
    }
    /// Whether the run ends here: the program quit, or a signal asked it to stop.
    bool quit() const { return services_.quitter().quitRequested() || stopSignal() != 0; }
    /// Plays one command; false with a message when it cannot be carried out.
    bool play(const ScriptCommand& c, std::string& error);
    bool dump(const std::string& path) const;
    bool shot(const std::string& path) const;

private:
    bool pointerAt(const ScriptCommand& c, std::string& error);
    bool resize(const ScriptCommand& c, std::string& error);
    void device(const ScriptCommand& c);
    void typeOrErase(const ScriptCommand& c);
    void fillStore(bool full);
    void note(const ScriptCommand& c) {
        if (recorder_) recorder_->note(c.source);
    }

    Scene& scene_;
    Platform& platform_;
    std::unique_ptr<SdlRenderer> renderer_;
    RecordingServices& services_;
    SessionRecorder* recorder_;
    Input input_;
    float step_ = kStep;
    bool smooth_;
};

bool Run::pointerAt(const ScriptCommand& c, std::string& error) {
    if (c.pixels) {
        input_.pointer = {c.x, c.y};
        return true;
    }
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
    r->setSmoothScaling(smooth_);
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
        note(c);
        if (SceneObject* o = scene_.find(c.text))
            scene_.dispatch(*o, c.op, c.arg);
        else
            Log::error("call: no active object " + c.text);
        break;
    case ScriptCommand::Activate:
        note(c);
        if (SceneObject* o = anyObject(scene_, c.text))
            o->setActive(true);
        else
            Log::error("activate: no object " + c.text);
        break;
    case ScriptCommand::Type:
    case ScriptCommand::Erase:
        typeOrErase(c);
        break;
    case ScriptCommand::Clock:
    case ScriptCommand::VideoEnd:
    case ScriptCommand::VideoRefuse:
        device(c);
        break;
    case ScriptCommand::Step:
        step_ = float(c.seconds);
        return true;
    case ScriptCommand::Store:
        fillStore(c.text == "full");
        return true;
    case ScriptCommand::Seed:
    case ScriptCommand::Screen:
    case ScriptCommand::Lang:
    case ScriptCommand::Year:
    case ScriptCommand::SkipIntro:
    case ScriptCommand::VideoWait:
    case ScriptCommand::Smooth:
    case ScriptCommand::NoQuit:
    case ScriptCommand::Developer:
        return true; // taken before the scene was built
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
    if (!c.joined) frame();
    return true;
}

// What the device did in a recorded frame, done again before the frame runs.
void Run::device(const ScriptCommand& c) {
    if (c.kind == ScriptCommand::Clock)
        services_.calendar().queueReading(c.time);
    else if (c.kind == ScriptCommand::VideoEnd)
        services_.video().end();
    else
        services_.video().refuseNext();
}

// A full disk as the store meets it: every write it tries fails, until "store free".
void Run::fillStore(bool full) {
    Prefs::WriteFault refuse;
    if (full) refuse = [](int) { return true; };
    scene_.prefs().setWriteFault(std::move(refuse));
}

void Run::typeOrErase(const ScriptCommand& c) {
    RecordingKeyboard& keyboard = services_.keyboard();
    const std::string before = keyboard.text();
    if (c.kind == ScriptCommand::Type)
        keyboard.type(c.text);
    else
        keyboard.erase();
    if (recorder_) recorder_->typed(before, keyboard.text());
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

// What a script's start settings ask of the devices.
struct DeviceSettings {
    bool videoWaits = false; ///< videos play until the script ends them
    bool smooth = false;     ///< pictures are scaled smoothly
};

// The start settings of a script (a record's first lines) laid over the command line's.
DeviceSettings takeStartSettings(const std::vector<ScriptCommand>& script, Options& o,
                                 SystemSetup& setup) {
    DeviceSettings d;
    for (const ScriptCommand& c : script) {
        if (c.kind == ScriptCommand::Seed) {
            o.seed = std::uint32_t(c.number);
            o.seedGiven = true;
        } else if (c.kind == ScriptCommand::Screen) {
            o.width = c.width;
            o.height = c.height;
        } else if (c.kind == ScriptCommand::Lang)
            o.lang = c.text;
        else if (c.kind == ScriptCommand::Year)
            o.year = int(c.number);
        else if (c.kind == ScriptCommand::SkipIntro && !o.skipIntro) {
            o.skipIntro = true;
            setup.overrides.emplace_back("DEBUG_skip_intro", "true");
        } else if (c.kind == ScriptCommand::NoQuit && !o.noQuit) {
            o.noQuit = true;
            setup.overrides.emplace_back("sansQuitter", "true");
        } else if (c.kind == ScriptCommand::Developer && !o.developer) {
            o.developer = true;
            setup.overrides.emplace_back("developpeur", "true");
        } else if (c.kind == ScriptCommand::VideoWait)
            d.videoWaits = true;
        else if (c.kind == ScriptCommand::Smooth)
            d.smooth = true;
    }
    return d;
}

} // namespace

int runHeadless(const Options& commandLine, const SystemSetup& systemSetup) {
    Options options = commandLine;
    SystemSetup setup = systemSetup;
    std::vector<ScriptCommand> script;
    if (!options.script.empty()) {
        std::string why;
        std::optional<std::string> text = readFile(options.script, why);
        if (!text) return fail("cannot read the script " + options.script + ": " + why);
        auto parsed = parseScript(*text);
        if (auto* e = std::get_if<std::string>(&parsed)) return fail(*e);
        script = std::get<std::vector<ScriptCommand>>(std::move(parsed));
    }
    const DeviceSettings device = takeStartSettings(script, options, setup);
    // Drawn now rather than by the world, so that a record can start with it.
    options.seed = seedOf(options);
    options.seedGiven = true;
    // Headless runs never open a device: no window, no speaker.
    sdlUseDummyDevices();
    sdlLeaveSignalsAlone();
    catchStopSignals();
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::offscreen(options.width, options.height);
    if (!renderer) return fail("cannot make the off-screen renderer");
    renderer->setSmoothScaling(device.smooth);
    renderer->drawOnlyWhenRead(true);
    SdlAudio audio(false, SdlAudio::Timing::SceneClock);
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
    if (device.videoWaits) services.video().waitForEnd();
    DeviceServices devices = services.services();
    std::unique_ptr<SessionRecorder> recorder;
    std::optional<RecordedVideoPlayer> recordedVideo;
    std::optional<RecordedCalendar> recordedCalendar;
    if (!options.record.empty()) {
        recorder = SessionRecorder::open(options.record,
                                         {options.seed, options.width, options.height, language,
                                          year, options.skipIntro, device.videoWaits, device.smooth,
                                          options.noQuit, options.developer});
        if (!recorder) return fail("cannot write the record " + options.record);
        devices.video = &recordedVideo.emplace(services.video(), *recorder);
        devices.calendar = &recordedCalendar.emplace(services.calendar(), *recorder);
    }
    World world(options, audio, devices, folders.persistentData());
    world.platform().screenWidth = options.width;
    world.platform().screenHeight = options.height;

    int status = 0;
    {
        if (!world.start(setup)) return fail("cannot build the scene");
        Run run(world.scene(), world.platform(), std::move(renderer), services, recorder.get());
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
        // Stopped from outside, the run is not complete: it writes nothing more.
        if (int signal = stopSignal(); status == 0 && signal != 0) {
            std::fprintf(stderr, "stopped by %s\n", stopSignalName(signal));
            status = 128 + signal;
        }
        if (status == 0 && !options.dump.empty() && !run.dump(options.dump))
            status = fail("cannot write the dump " + options.dump);
        if (status == 0 && !options.screenshot.empty() && !run.shot(options.screenshot))
            status = fail("cannot write the screenshot " + options.screenshot);
    }
    // Its error line went out as the write failed; the status says the record is not whole.
    if (recorder && !recorder->finish() && status == 0) status = kRecordNotWritten;
    return status;
}

} // namespace pavo
