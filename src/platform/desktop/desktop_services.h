#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/desktop_share.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/engine/services.h"

namespace pavo {

/// Whether `name` can name a file inside one folder: not empty, no separator, not "." or "..".
bool isPlainFileName(const std::string& name);

/// Whether an address may be handed to the system's opener: "https://" addresses only
/// (no other scheme, no leading "-" that a launcher would read as an option, no spaces or
/// control characters).
bool isOpenableAddress(const std::string& address);

/// The upper-case English name of the language of a locale ("fr", "fr_FR", "en-GB" →
/// "FRENCH", "ENGLISH"); "ENGLISH" for an empty or "C" locale, "UNKNOWN" for one we do not
/// know.
std::string languageOfLocale(const std::string& locale);

/// Whether the program has a translation for `language`, an upper-case English name
/// ("FRENCH" and "ENGLISH" only).
bool isProgramLanguage(const std::string& language);

/// The locale whose language the desktop asks for, from its variables as `variable` reads
/// them (empty when unset), as gettext picks it: unless the locale is C or POSIX, the first
/// entry of the list LANGUAGE ("de:fr", empty entries skipped) whose language `spoken` says
/// the program has; else the locale itself (LC_ALL, else LC_MESSAGES, else LANG); empty when
/// it is C.
std::string
desktopLocale(const std::function<std::string(const char*)>& variable,
              const std::function<bool(const std::string&)>& spoken = isProgramLanguage);

/// Writes `rgb` (w × h, 3 bytes a pixel) as the JPEG `<pictures>/<album>/<fileName>`,
/// making the album folder, through a temporary file renamed over the final name. Returns
/// the path written, or none with a log line (names that are not plain are refused).
std::optional<std::string> writeGalleryJpeg(const std::string& pictures, const std::string& album,
                                            const std::string& fileName,
                                            const std::vector<unsigned char>& rgb, int w, int h);
/// Removes the leftovers of photo writes cut short from `pictures`/`album`, as
/// `removeLeftoverParts` finds them; a plain album name only.
void removeGalleryLeftovers(const std::string& pictures, const std::string& album);

/// The user's pictures folder as the desktop names it: XDG_PICTURES_DIR from
/// `<configHome>/user-dirs.dirs` (`<home>/.config` when `configHome` is empty), where only
/// "$HOME/…" and absolute paths count; `<home>/Pictures` when the file, the key or a usable
/// value is missing (an unusable value is logged).
std::string userPicturesFolder(const std::string& home, const std::string& configHome);

/// The app's folders on a desktop. With a data folder given (the --data-dir option)
/// everything lives under it, pictures included, so that a test never writes into a real
/// home; otherwise `$XDG_DATA_HOME/pavo` (an earlier version's folder moved into it),
/// `$XDG_CACHE_HOME/pavo` and the user's pictures folder (`userPicturesFolder`).
class DesktopFolders : public Folders {
public:
    /// Works the folders out once and makes the data and cache folders.
    explicit DesktopFolders(const std::string& dataDir = {});
    std::string persistentData() const override { return data_; }
    std::string temporaryCache() const override { return cache_; }
    std::string pictures() const override { return pictures_; }

private:
    std::string data_, cache_, pictures_;
};

/// The gallery on a desktop: albums are folders in the user's pictures folder.
class DesktopGallerySaver : public GallerySaver {
public:
    /// `folders` must outlive the saver.
    explicit DesktopGallerySaver(const Folders& folders) : folders_(folders) {}
    std::optional<std::string> saveJpeg(const std::string& album, const std::string& fileName,
                                        const std::vector<unsigned char>& rgb, int w,
                                        int h) override;
    void removeLeftovers(const std::string& album) override;

private:
    const Folders& folders_;
};

/// A desktop has no Android runtime: the bridge says so.
class DesktopAndroidBridge : public AndroidBridge {
public:
    bool available() const override { return false; }
    /// Writes one log line and returns false.
    bool startActivity(const Intent& intent) override;
};

/// Opens https addresses in the desktop's browser (SDL_OpenURL); refuses anything else.
class DesktopUrlOpener : public UrlOpener {
public:
    /// True when the address was handed to the browser.
    bool open(const std::string& address) override;
};

/// A flag the main loop reads at the end of each frame.
class DesktopQuitter : public Quitter {
public:
    void quit() override { requested_ = true; }
    bool quitRequested() const override { return requested_; }

private:
    bool requested_ = false;
};

/// The desktop's language (`desktopLocale` of the environment, else the first of SDL's
/// preferred-locales hint), unless one is forced.
class DesktopSystemLanguage : public SystemLanguage {
public:
    /// `forced` (the --lang option: a name such as "FRENCH" or a locale such as "fr") wins
    /// over the desktop's setting when not empty.
    explicit DesktopSystemLanguage(std::string forced = {}) : forced_(std::move(forced)) {}
    /// Read from the desktop at each call.
    std::string language() const override;

private:
    std::string forced_;
};

/// The desktop's clock read as a local date and time, unless a year or a start time is
/// forced.
class DesktopCalendar : public Calendar {
public:
    /// `forced` (the --year option) wins over the clock's year when above 0; `start` (the
    /// --now option) is the local time now, which then runs on with the real seconds.
    explicit DesktopCalendar(int forced = 0, std::optional<LocalTime> start = {});
    /// The forced year, else the year of `now`.
    int year() const override;
    /// Read from the clock at each call, or run on from `start`; the forced year does
    /// not change it.
    LocalTime now() const override;

private:
    int forced_;
    std::optional<LocalTime> start_;
    std::chrono::steady_clock::time_point startedAt_;
};

/// The keyboard of a desktop, through SDL's text input: the window backend hands it the
/// text typed while it is open.
class DesktopKeyboard : public Keyboard {
public:
    /// Starts SDL text input with `text` as the field's current content.
    void open(const std::string& text) override;
    void close() override;
    bool isOpen() const override { return open_; }
    std::string text() const override { return text_; }
    void press(const std::string& text) override { onTextInput(text.c_str()); }
    void erase() override { onBackspace(); }

    /// Called by the window backend for each SDL_TEXTINPUT event (UTF-8); ignored when closed.
    void onTextInput(const char* utf8);
    /// Called by the window backend for the backspace key: removes the last character.
    void onBackspace();

private:
    bool open_ = false;
    std::string text_;
};

/// Every desktop service together, as a backend hands them to the scene. The video player
/// is made by the window backend (it needs the window) and must outlive this.
class DesktopServices {
public:
    /// `dataDir`, `language`, `year` and `now`: the --data-dir, --lang, --year and --now
    /// options, empty or 0 when not given.
    DesktopServices(VideoPlayer& video, const std::string& dataDir, const std::string& language,
                    int year = 0, std::optional<LocalTime> now = {});
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    /// Pointers into this object, valid while it lives.
    DeviceServices services();
    DesktopKeyboard& keyboard() { return keyboard_; }
    DesktopQuitter& quitter() { return quitter_; }
    const DesktopFolders& folders() const { return folders_; }

private:
    VideoPlayer& video_;
    MainThreadQueue mainThread_;
    DesktopFolders folders_;
    DesktopGallerySaver gallery_;
    DesktopShareSheet share_;
    DesktopAndroidBridge android_;
    DesktopUrlOpener url_;
    DesktopQuitter quitter_;
    DesktopSystemLanguage language_;
    DesktopKeyboard keyboard_;
    DesktopCalendar calendar_;
};

} // namespace pavo
