#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/local_time.h"

namespace pavo {

class MainThreadQueue;

/// Plays a full-screen video with no controls. The scene goes on running its frames and
/// reading its input while the video is shown in its place, so that a tap or a key during
/// the video still reaches the scene.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;
    /// Starts the file at `path` over a white background; false, with a log line, when it
    /// cannot be played.
    virtual bool play(const std::string& path) = 0;
    /// Whether a video is still playing: until its last picture has had its time, or `stop`.
    virtual bool playing() const = 0;
    /// Ends the video now; nothing when none plays.
    virtual void stop() = 0;
};

/// Writes a JPEG into a named album of the device's photo gallery.
class GallerySaver {
public:
    virtual ~GallerySaver() = default;
    /// Encodes `rgb` (w × h, 3 bytes a pixel, top row first) as `fileName` in `album`;
    /// returns the path written, or none on failure.
    virtual std::optional<std::string> saveJpeg(const std::string& album,
                                                const std::string& fileName,
                                                const std::vector<unsigned char>& rgb, int w,
                                                int h) = 0;
    /// Removes what photo writes cut short by a kill left in `album` (the hidden temporary
    /// files of our own naming, a minute old or more); nothing else there is touched.
    virtual void removeLeftovers(const std::string& album) { (void)album; }
};

/// What became of a share, as far as the device can tell.
enum class ShareOutcome {
    NotDetermined, ///< handed on, but whether it went anywhere cannot be known
    Shared,        ///< a program took the file
    NotShared,     ///< nothing took it
};

/// The outcome's name as logs show it: "NotDetermined", "Shared", "NotShared".
const char* shareOutcomeName(ShareOutcome outcome);

/// Offers a file to other apps with a subject and a text.
class ShareSheet {
public:
    /// Receives the outcome and the name of the program that took the file (empty when none
    /// did or it cannot be known). Always called on the main thread, never from inside
    /// `share`: at the start of a later frame.
    using Done = std::function<void(ShareOutcome outcome, const std::string& app)>;

    virtual ~ShareSheet() = default;
    /// Offers `file` (an absolute path) with `subject` and `text`; returns at once.
    virtual void share(const std::string& file, const std::string& subject, const std::string& text,
                       Done done) = 0;
    /// Hands `file` (an absolute path) to the device's e-mail program as an attachment, with
    /// `subject` and `text`, addressed to `to` when it is a plain e-mail address (empty: the
    /// parent fills it in); where no e-mail program takes it, the file is shown in the
    /// file manager. Returns at once.
    virtual void email(const std::string& file, const std::string& subject, const std::string& text,
                       const std::string& to, Done done) = 0;
};

/// An Android intent as built on the Java side: an action, a MIME type and its extras in
/// the order they were put.
struct Intent {
    /// Android's Intent.ACTION_SEND.
    static constexpr const char* kActionSend = "android.intent.action.SEND";
    /// Android's Intent.EXTRA_STREAM: the URI of the content sent.
    static constexpr const char* kExtraStream = "android.intent.extra.STREAM";
    /// Android's Intent.EXTRA_TEXT.
    static constexpr const char* kExtraText = "android.intent.extra.TEXT";
    /// Android's Intent.EXTRA_SUBJECT.
    static constexpr const char* kExtraSubject = "android.intent.extra.SUBJECT";

    std::string action;
    std::string type;
    /// (name, value) in the order of the putExtra calls; a URI is given as its text.
    std::vector<std::pair<std::string, std::string>> extras;
};

/// The bridge to Android's runtime (intents). On a desktop there is none: it says so.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    virtual bool available() const = 0;
    /// Starts `intent` from the host activity as it is (no chooser around it); false when
    /// there is no runtime or it refused.
    virtual bool startActivity(const Intent& intent) = 0;
};

/// Opens an address in the device's browser or store.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const std::string& address) = 0;
};

/// Ends the application at the end of the current frame.
class Quitter {
public:
    virtual ~Quitter() = default;
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;
};

/// The app's folders: persistent data (the preference store, captures) and temporary cache.
class Folders {
public:
    virtual ~Folders() = default;
    virtual std::string persistentData() const = 0;
    virtual std::string temporaryCache() const = 0;
    /// The user's pictures folder, root of the gallery albums.
    virtual std::string pictures() const = 0;
};

/// The device's language: "FRENCH", "ENGLISH" or another upper-case English name.
class SystemLanguage {
public:
    virtual ~SystemLanguage() = default;
    virtual std::string language() const = 0;
};

/// The on-screen keyboard for text fields.
/// `text` without its last UTF-8 character (its continuation bytes go with its lead byte).
std::string sansDernierCaractere(const std::string& text);

class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual void open(const std::string& text) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    /// The text typed so far.
    virtual std::string text() const = 0;
    /// A key the app draws itself was pressed: `text` (UTF-8) is added; ignored when closed.
    virtual void press(const std::string& text) = 0;
    /// The app's own delete key: the last character goes; ignored when closed.
    virtual void erase() = 0;

    /// What a field keeps of a piece of text typed into it (UTF-8 in, UTF-8 out).
    using Filter = std::function<std::string(const std::string&)>;
    /// The field that opens the keyboard says what it can show; what it cannot is dropped
    /// as it is typed. Empty: everything is kept.
    void setFilter(Filter filter) { filter_ = std::move(filter); }

protected:
    /// `typed` as the field takes it.
    std::string accepted(const std::string& typed) const {
        return filter_ ? filter_(typed) : typed;
    }

private:
    Filter filter_;
};

/// The device's calendar and clock, in local time.
class Calendar {
public:
    virtual ~Calendar() = default;
    /// The current year in the device's local time (2025, …).
    virtual int year() const = 0;
    /// The device's local date and time now, to the hundredth of a second.
    virtual LocalTime now() const = 0;
};

/// All device services a scene can reach; every pointer is set.
struct DeviceServices {
    VideoPlayer* video = nullptr;
    GallerySaver* gallery = nullptr;
    ShareSheet* share = nullptr;
    AndroidBridge* android = nullptr;
    UrlOpener* url = nullptr;
    Quitter* quit = nullptr;
    Folders* folders = nullptr;
    SystemLanguage* language = nullptr;
    Keyboard* keyboard = nullptr;
    Calendar* calendar = nullptr;
    /// Where services that wait on other threads hand their results back.
    MainThreadQueue* mainThread = nullptr;
};

} // namespace pavo
