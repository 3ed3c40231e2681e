#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/main_thread_queue.h"
#include "platform/engine/services.h"

namespace pavo {

/// One call made to a device service: the frame it was made in, the service and operation
/// ("UrlOpener.open"), and its arguments as text; calls that give a result end with it.
struct ServiceCall {
    long frame;
    std::string service;
    std::vector<std::string> arguments;
};

/// Every call made to the recording services, in order, for the dump and for tests.
class ServiceLog {
public:
    /// The frame stamped on the calls recorded from now on (-1 before the first).
    void setFrame(long frame) { frame_ = frame; }
    void record(std::string service, std::vector<std::string> arguments);
    const std::vector<ServiceCall>& calls() const { return calls_; }
    /// The calls made to one service ("UrlOpener.open"), in order.
    std::vector<ServiceCall> callsTo(const std::string& service) const;
    void clear() { calls_.clear(); }

private:
    long frame_ = -1;
    std::vector<ServiceCall> calls_;
};

/// Records each video and plays none: a video has ended as soon as it is started.
class RecordingVideoPlayer : public VideoPlayer {
public:
    /// `log` must outlive the player; the same holds for every recording service.
    explicit RecordingVideoPlayer(ServiceLog& log) : log_(log) {}
    /// Records "VideoPlayer.play" {path}; true, unless told to refuse it.
    bool play(const std::string& path) override;
    /// False at once, unless told to wait: then true until `end` or `stop`.
    bool playing() const override { return playing_; }
    /// Records "VideoPlayer.stop" {}.
    void stop() override;

    /// From now on a video plays until `end`, as a window's plays for its length.
    void waitForEnd() { wait_ = true; }
    /// The video playing reaches its end.
    void end() { playing_ = false; }
    /// The next video cannot be played, as a file a window's player cannot decode.
    void refuseNext() { refuse_ = true; }

private:
    ServiceLog& log_;
    bool wait_ = false;
    bool playing_ = false;
    bool refuse_ = false;
};

/// Records each photo and, unless told not to, writes it as the desktop does into
/// `<pictures>/<album>/<fileName>` so that tests can read it back.
class RecordingGallerySaver : public GallerySaver {
public:
    /// With `pictures` empty nothing is written and the path is only reported.
    RecordingGallerySaver(ServiceLog& log, std::string pictures)
        : log_(log), pictures_(std::move(pictures)) {}
    /// Records "GallerySaver.saveJpeg" {album, fileName, "WxH", "saved" or "refused"}.
    std::optional<std::string> saveJpeg(const std::string& album, const std::string& fileName,
                                        const std::vector<unsigned char>& rgb, int w,
                                        int h) override;
    /// As the desktop does, when it writes.
    void removeLeftovers(const std::string& album) override;

private:
    ServiceLog& log_;
    std::string pictures_;
};

/// Records each share; the chosen outcome comes back through the main-thread queue, at the
/// start of the next frame, as a real share sheet's answer does.
class RecordingShareSheet : public ShareSheet {
public:
    /// The app name reported with a share taken.
    static constexpr const char* kApp = "recorder";

    /// `queue` must outlive the sheet.
    RecordingShareSheet(ServiceLog& log, MainThreadQueue& queue) : log_(log), queue_(queue) {}
    /// The outcome and app name reported by the next shares.
    void setResult(ShareOutcome outcome, std::string app) {
        outcome_ = outcome;
        app_ = std::move(app);
    }
    /// Records "ShareSheet.share" {file, subject, text, outcome's name, app}, then posts
    /// `done` to the queue.
    void share(const std::string& file, const std::string& subject, const std::string& text,
               Done done) override;
    /// Records "ShareSheet.email" {file, subject, text, to, outcome's name, app}, then posts
    /// `done` to the queue.
    void email(const std::string& file, const std::string& subject, const std::string& text,
               const std::string& to, Done done) override;

private:
    ServiceLog& log_;
    MainThreadQueue& queue_;
    ShareOutcome outcome_ = ShareOutcome::Shared;
    std::string app_ = kApp;
};

/// Records each intent; as on a desktop, there is no runtime unless told otherwise.
class RecordingAndroidBridge : public AndroidBridge {
public:
    explicit RecordingAndroidBridge(ServiceLog& log, bool available = false)
        : log_(log), available_(available) {}
    bool available() const override { return available_; }
    /// Whether the bridge reports a runtime (a headless run told it runs on a device).
    void setAvailable(bool available) { available_ = available; }
    /// Records "AndroidBridge.startActivity" {action, type, then each extra's name and
    /// value in order, "started" or "unavailable"}; returns whether a runtime is available.
    bool startActivity(const Intent& intent) override;

private:
    ServiceLog& log_;
    bool available_;
};

/// Records every address and opens none, refusing the same addresses the desktop refuses.
class RecordingUrlOpener : public UrlOpener {
public:
    explicit RecordingUrlOpener(ServiceLog& log) : log_(log) {}
    /// Records "UrlOpener.open" {address, "opened" or "refused"}; true when it would open.
    bool open(const std::string& address) override;
    /// The addresses accepted, in order.
    const std::vector<std::string>& opened() const { return opened_; }

private:
    ServiceLog& log_;
    std::vector<std::string> opened_;
};

/// Records the request to quit and keeps it as a flag.
class RecordingQuitter : public Quitter {
public:
    explicit RecordingQuitter(ServiceLog& log) : log_(log) {}
    /// Records "Quitter.quit" {}.
    void quit() override;
    bool quitRequested() const override { return requested_; }

private:
    ServiceLog& log_;
    bool requested_ = false;
};

/// Folders fixed by the caller.
class FixedFolders : public Folders {
public:
    FixedFolders(std::string data, std::string cache, std::string pictures)
        : data_(std::move(data)), cache_(std::move(cache)), pictures_(std::move(pictures)) {}
    std::string persistentData() const override { return data_; }
    std::string temporaryCache() const override { return cache_; }
    std::string pictures() const override { return pictures_; }

private:
    std::string data_, cache_, pictures_;
};

/// A system language fixed by the caller.
class FixedSystemLanguage : public SystemLanguage {
public:
    explicit FixedSystemLanguage(std::string language) : language_(std::move(language)) {}
    std::string language() const override { return language_; }

private:
    std::string language_;
};

/// A year fixed by the caller, so that no run depends on the day it runs. Its clock starts
/// at a fixed moment of that year and moves on only as the run tells it.
class FixedCalendar : public Calendar {
public:
    /// The clock's moment at 0 seconds: 15 March of `year`, 14:05:09. Any fixed moment
    /// serves; one whose month, minute and second take a leading zero shows whether a name
    /// made from it pads them.
    explicit FixedCalendar(int year) : year_(year), start_{year, 3, 15, 14, 5, 9} {}
    int year() const override { return year_; }
    /// The time set last (the start moment at first), moved on by the seconds elapsed
    /// since, to the hundredth.
    LocalTime now() const override;
    /// Seconds since the start (the scene's clock in a headless run); 0 or more.
    void setElapsed(double seconds) { elapsed_ = seconds; }
    /// The local time is `now` from this moment on; the year stays the one given.
    void set(const LocalTime& now) {
        start_ = now;
        base_ = elapsed_;
    }
    /// The next reading of the clock gives `reading`, whatever the time; readings queued
    /// come out in order (a recorded session's clock, read again as it was read).
    void queueReading(const LocalTime& reading) { readings_.push_back(reading); }

private:
    int year_;
    mutable std::deque<LocalTime> readings_;
    LocalTime start_;
    double elapsed_ = 0;
    double base_ = 0; ///< the seconds elapsed when `start_` was the time
};

/// Records opening and closing; text is typed into it by a script or a test.
class RecordingKeyboard : public Keyboard {
public:
    explicit RecordingKeyboard(ServiceLog& log) : log_(log) {}
    /// Records "Keyboard.open" {text}.
    void open(const std::string& text) override;
    /// Records "Keyboard.close" {text typed}.
    void close() override;
    bool isOpen() const override { return open_; }
    std::string text() const override { return text_; }
    /// Appends `text` as if typed; ignored while closed.
    void type(const std::string& text);
    void press(const std::string& text) override { type(text); }
    void erase() override;

private:
    ServiceLog& log_;
    bool open_ = false;
    std::string text_;
};

/// Every recording service on one log, as the headless backend hands them to the scene.
class RecordingServices {
public:
    /// Photos go into `pictures` (none written when empty); `language` and `year` are the
    /// system language and the current year the scene is told (a fixed year by default, so
    /// that no test depends on the day it runs).
    RecordingServices(std::string data, std::string cache, std::string pictures,
                      std::string language, int year = 2025);
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    /// Pointers into this object, valid while it lives.
    DeviceServices services();
    ServiceLog& log() { return log_; }
    RecordingVideoPlayer& video() { return video_; }
    RecordingKeyboard& keyboard() { return keyboard_; }
    RecordingShareSheet& share() { return share_; }
    RecordingAndroidBridge& android() { return android_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    RecordingUrlOpener& url() { return url_; }
    RecordingQuitter& quitter() { return quitter_; }
    FixedCalendar& calendar() { return calendar_; }

private:
    ServiceLog log_;
    MainThreadQueue mainThread_;
    RecordingVideoPlayer video_;
    RecordingGallerySaver gallery_;
    RecordingShareSheet share_;
    RecordingAndroidBridge android_;
    RecordingUrlOpener url_;
    RecordingQuitter quitter_;
    FixedFolders folders_;
    FixedSystemLanguage language_;
    RecordingKeyboard keyboard_;
    FixedCalendar calendar_;
};

} // namespace pavo
