#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/local_time.h"

namespace pavo {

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
};

/// Offers a file to other apps with a subject and a text.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    /// Calls `done` with true when the file was handed on, false otherwise.
    virtual void share(const std::string& file, const std::string& subject, const std::string& text,
                       std::function<void(bool)> done) = 0;
};

/// The bridge to Android's runtime (intents). On a desktop there is none: it says so.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    virtual bool available() const = 0;
    /// Sends a send intent of `type` with a stream, a text and a subject; false when it cannot.
    virtual bool sendIntent(const std::string& type, const std::string& streamPath,
                            const std::string& text, const std::string& subject) = 0;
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
class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual void open(const std::string& text) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    /// The text typed so far.
    virtual std::string text() const = 0;
};

/// The device's calendar and clock, in local time.
class Calendar {
public:
    virtual ~Calendar() = default;
    /// The current year in the device's local time (2025, …).
    virtual int year() const = 0;
    /// The local date and time now, to the hundredth of a second.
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
};

} // namespace pavo
