/*
 * Implements the desktop side of the device services: folders, gallery, links, language, clock and
 * on-screen text entry. The deciding logic sits in free functions that mostly take their inputs as
 * parameters, while the classes feed them from the environment, SDL or the system clock.
 * DesktopFolders settles its paths once in its constructor, and the gallery saver asks it for the
 * pictures folder at each save. Language and time are instead worked out at each call.
 * DesktopServices owns the services, apart from the video player, and gives them out as pointers
 * into itself.
 */
#include "platform/desktop/desktop_services.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "platform/desktop/data_folder.h"
#include "platform/engine/file_write.h"
#include "platform/engine/image_io.h"
#include "platform/engine/log.h"
#include "platform/media/sdl_desktop.h"

namespace pavo {

namespace fs = std::filesystem;

namespace {

constexpr int kJpegQuality = 90;

std::string upper(std::string s) {
    // The cast matters here and in `lower`: a byte of a UTF-8 character may be negative as a plain
    // char, and the <cctype> functions are undefined for negative values other than EOF.
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The names an app gives the languages it may be told about, by ISO 639-1 code.
const std::map<std::string, std::string>& languageNames() {
    // Built on the first call and kept, so the returned reference stays valid. Keys are lower
    // case, so a caller must lower its code first. Several codes may share a name: "nb", "nn" and
    // "no" all give "NORWEGIAN".
    static const std::map<std::string, std::string> names = {
        {"af", "AFRIKAANS"},      {"ar", "ARABIC"},    {"be", "BELARUSIAN"},
        {"bg", "BULGARIAN"},      {"ca", "CATALAN"},   {"cs", "CZECH"},
        {"da", "DANISH"},         {"de", "GERMAN"},    {"el", "GREEK"},
        {"en", "ENGLISH"},        {"es", "SPANISH"},   {"et", "ESTONIAN"},
        {"eu", "BASQUE"},         {"fi", "FINNISH"},   {"fo", "FAROESE"},
        {"fr", "FRENCH"},         {"he", "HEBREW"},    {"hu", "HUNGARIAN"},
        {"id", "INDONESIAN"},     {"is", "ICELANDIC"}, {"it", "ITALIAN"},
        {"ja", "JAPANESE"},       {"ko", "KOREAN"},    {"lt", "LITHUANIAN"},
        {"lv", "LATVIAN"},        {"nb", "NORWEGIAN"}, {"nl", "DUTCH"},
        {"nn", "NORWEGIAN"},      {"no", "NORWEGIAN"}, {"pl", "POLISH"},
        {"pt", "PORTUGUESE"},     {"ro", "ROMANIAN"},  {"ru", "RUSSIAN"},
        {"sk", "SLOVAK"},         {"sl", "SLOVENIAN"}, {"sr", "SERBO_CROATIAN"},
        {"hr", "SERBO_CROATIAN"}, {"sv", "SWEDISH"},   {"th", "THAI"},
        {"tr", "TURKISH"},        {"uk", "UKRAINIAN"}, {"vi", "VIETNAMESE"},
        {"zh", "CHINESE"},
    };
    return names;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, which a std::string must not be built from. Unset
    // and set-but-empty thus look the same to callers, which test only for empty.
    return value ? value : "";
}

void makeFolder(const std::string& folder) {
    std::error_code ec;
    // A folder that already exists is no error. A failure is only logged, so the caller goes on
    // with a path that may not exist.
    fs::create_directories(folder, ec);
    if (ec) Log::error("folders: cannot make " + folder + ": " + ec.message());
}

// The value of one `KEY=value` line of user-dirs.dirs, its double quotes taken off.
std::string unquoted(std::string value) {
    // Trailing blanks go first, a carriage return included, so that the closing quote is the last
    // character when the quotes are tested.
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
        value.pop_back();
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

} // namespace

std::string userPicturesFolder(const std::string& home, const std::string& configHome) {
    const fs::path fallback = fs::path(home) / "Pictures";
    const fs::path file =
        (configHome.empty() ? fs::path(home) / ".config" : fs::path(configHome)) / "user-dirs.dirs";
    std::ifstream in(file);
    if (!in) return fallback.string();
    static const std::string key = "XDG_PICTURES_DIR=";
    // Tells a missing key, which falls back silently, from a value that is present but unusable,
    // even an empty one, which falls back with a warning.
    std::optional<std::string> value;
    std::string line;
    // The file is sourced by shell scripts, so as in a shell the last setting wins.
    while (std::getline(in, line)) {
        // The key must be the first thing after spaces and tabs, so a line commented out with #
        // does not match.
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        value = unquoted(line.substr(start + key.size()));
    }
    if (!value) return fallback.string();
    static const std::string homeVar = "$HOME";
    if (*value == homeVar) return home;
    // The slash is part of the comparison, so "$HOMEWORK/x" is not taken for $HOME. "$HOME/Images"
    // leaves "Images", which is joined to `home`.
    if (value->compare(0, homeVar.size() + 1, homeVar + "/") == 0)
        return (fs::path(home) / value->substr(homeVar.size() + 1)).string();
    if (!value->empty() && value->front() == '/') return *value;
    // The desktop's own tools accept nothing else either; a relative path would land
    // wherever the app happened to be started.
    Log::warning("folders: ignored XDG_PICTURES_DIR \"" + *value + "\" in " + file.string() +
                 ": neither $HOME/... nor absolute; using " + fallback.string());
    return fallback.string();
}

bool isPlainFileName(const std::string& name) {
    // The backslash is refused too, although Linux allows it in names. An embedded NUL would cut
    // the name short once it reaches a C file call, so the file opened would not be the one
    // checked.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

bool isOpenableAddress(const std::string& address) {
    static const std::string scheme = "https://";
    if (address.size() <= scheme.size() || address.compare(0, scheme.size(), scheme) != 0)
        return false;
    // Compared as unsigned, so bytes of 0x80 and above pass; as negative chars they would count as
    // control characters.
    return std::none_of(address.begin(), address.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; });
}

std::string languageOfLocale(const std::string& locale) {
    // Cuts at the first separator: "pt_BR.UTF-8" gives "pt", then "PORTUGUESE". With no separator
    // the whole string is the code. "C.UTF-8" gives "c" and so English.
    std::string code = lower(locale.substr(0, locale.find_first_of("_-.@")));
    if (code.empty() || code == "c" || code == "posix") return "ENGLISH";
    auto it = languageNames().find(code);
    return it != languageNames().end() ? it->second : "UNKNOWN";
}

namespace {

bool isCLocale(const std::string& locale) {
    // `rfind` from position 0 can match only at the start, so this is a prefix test that catches
    // "C.UTF-8".
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
}

} // namespace

bool isProgramLanguage(const std::string& language) {
    // The match is exact, so the names must be spelled as in `languageNames`.
    return language == "FRENCH" || language == "ENGLISH";
}

std::string desktopLocale(const std::function<std::string(const char*)>& variable,
                          const std::function<bool(const std::string&)>& spoken) {
    std::string locale;
    // A variable set to an empty string counts as unset, and the next one is asked.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale.empty()) locale = variable(name);
    if (isCLocale(locale)) return {};
    // LANGUAGE lists languages by preference ("de:fr"); as gettext does, it only counts
    // when a real locale is set, and the first language of it that has a translation wins.
    // When none has, the locale says: its language may still be one the program has.
    const std::string languages = variable("LANGUAGE");
    // With "de:fr" the entries are [0,2) and [3,5); start then becomes 6, past the size of 5, and
    // the loop ends. The entry is returned as written, not as a language name, so the caller still
    // passes it to `languageOfLocale`.
    for (std::size_t start = 0; start <= languages.size();) {
        const std::size_t end = std::min(languages.find(':', start), languages.size());
        const std::string entry = languages.substr(start, end - start);
        if (!entry.empty() && spoken(languageOfLocale(entry))) return entry;
        start = end + 1;
    }
    return locale;
}

std::optional<std::string> writeGalleryJpeg(const std::string& pictures, const std::string& album,
                                            const std::string& fileName,
                                            const std::vector<unsigned char>& rgb, int w, int h) {
    const std::string name = album + "/" + fileName;
    // Checked before any path is built: joining an absolute name would replace the pictures
    // folder, and ".." would climb out of it.
    if (!isPlainFileName(album) || !isPlainFileName(fileName)) {
        Log::warning("gallery: refused \"" + name + "\": album and file must be plain names");
        return std::nullopt;
    }
    // The signs are tested first because a negative size would wrap when converted to size_t. The
    // product is taken in size_t since 30000 x 30000 x 3 is 2,700,000,000, too much for a 32-bit
    // int.
    if (w <= 0 || h <= 0 || rgb.size() != size_t(w) * size_t(h) * 3) {
        Log::warning("gallery: refused \"" + name + "\": pixels do not match the size");
        return std::nullopt;
    }
    const fs::path folder = fs::path(pictures) / album;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::error("gallery: cannot make " + folder.string() + ": " + ec.message());
        return std::nullopt;
    }
    // A photo killed mid-write left its hidden temporary file here for good.
    removeLeftoverParts(folder.string());
    const std::string path = (folder / fileName).string();
    // The encoder writes its own line when it fails.
    if (!ImageIo::saveJpeg(path, Image{w, h, 3, rgb}, kJpegQuality)) return std::nullopt;
    return path;
}

void removeGalleryLeftovers(const std::string& pictures, const std::string& album) {
    if (!isPlainFileName(album)) return;
    removeLeftoverParts((fs::path(pictures) / album).string());
}

DesktopFolders::DesktopFolders(const std::string& dataDir) {
    // Must come first: the cache and pictures folders may be placed under it.
    data_ = appDataFolder(dataDir);
    const std::string home = environment("HOME");
    // With a data folder given, `cache_` stays empty here and the next line puts it under `data_`,
    // the same path taken when no XDG folder is usable. For "/tmp/t" that is "/tmp/t/cache".
    if (dataDir.empty()) cache_ = xdgAppFolder(environment("XDG_CACHE_HOME"), home, ".cache");
    if (cache_.empty()) cache_ = (fs::path(data_) / "cache").string();
    if (!dataDir.empty() || home.empty())
        pictures_ = (fs::path(data_) / "Pictures").string();
    else
        pictures_ = userPicturesFolder(home, environment("XDG_CONFIG_HOME"));
    // The pictures folder is not made here; `writeGalleryJpeg` makes it along with the album at
    // the first save.
    makeFolder(data_);
    makeFolder(cache_);
}

std::optional<std::string> DesktopGallerySaver::saveJpeg(const std::string& album,
                                                         const std::string& fileName,
                                                         const std::vector<unsigned char>& rgb,
                                                         int w, int h) {
    return writeGalleryJpeg(folders_.pictures(), album, fileName, rgb, w, h);
}

void DesktopGallerySaver::removeLeftovers(const std::string& album) {
    removeGalleryLeftovers(folders_.pictures(), album);
}

bool DesktopAndroidBridge::startActivity(const Intent& intent) {
    Log::info("android: no Android runtime on this device; intent \"" + intent.action +
              "\" not started");
    return false;
}

bool DesktopUrlOpener::open(const std::string& address) {
    if (!isOpenableAddress(address)) {
        Log::warning("url: refused \"" + address + "\": only https addresses are opened");
        return false;
    }
    std::string why;
    if (sdlOpenUrl(address, why)) return true;
    Log::warning("url: cannot open \"" + address + "\": " + why);
    return false;
}

std::string DesktopSystemLanguage::language() const {
    if (!forced_.empty()) {
        // A locale ("fr") names its language; anything else is taken as a name ("FRENCH").
        std::string fromLocale = languageOfLocale(forced_);
        // "FRENCH" is no known code, so it comes back "UNKNOWN" and is used as a name. An unlisted
        // code such as "xx" therefore gives "XX", not "UNKNOWN".
        return fromLocale != "UNKNOWN" ? fromLocale : upper(forced_);
    }
    const std::string locale = desktopLocale(environment);
    // This may be a language the program has no translation for: LANG=de_DE with no LANGUAGE gives
    // "GERMAN".
    if (!locale.empty()) return languageOfLocale(locale);
    // Under the C locale SDL's list may still say something (its hint, for one); no list
    // at all means English.
    return languageOfLocale(sdlPreferredLanguage());
}

DesktopCalendar::DesktopCalendar(int forced, std::optional<LocalTime> start)
    : forced_(forced), start_(start), startedAt_(std::chrono::steady_clock::now()) {}

int DesktopCalendar::year() const {
    return forced_ > 0 ? forced_ : now().year;
}

LocalTime DesktopCalendar::now() const {
    using namespace std::chrono;
    if (start_) {
        // A forced start runs on with the seconds really spent, not with the wall clock,
        // so a change of the system time does not move it.
        return later(*start_, duration<double>(steady_clock::now() - startedAt_).count());
    }
    // Read once, so that the whole seconds and the fraction below belong to the same instant.
    const system_clock::time_point t = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(t);
    LocalTime local = localTimeAt(secs);
    const long long ms = duration_cast<milliseconds>(t - system_clock::from_time_t(secs)).count();
    // 987 ms gives 98. The clamp covers a `to_time_t` that rounds up, which would make the
    // difference negative.
    local.centisecond = int(std::clamp(ms / 10, 0LL, 99LL));
    return local;
}

void DesktopKeyboard::open(const std::string& text) {
    text_ = text;
    open_ = true;
    sdlTextInput(true);
}

void DesktopKeyboard::close() {
    // The text is kept, so `text()` still gives what was typed after closing; the next `open`
    // replaces it.
    open_ = false;
    sdlTextInput(false);
}

void DesktopKeyboard::onTextInput(const char* utf8) {
    // `press` comes through here too, so it is likewise ignored while the keyboard is closed. What
    // is appended is the result of `accepted`, not the raw input.
    if (open_ && utf8) text_ += accepted(utf8);
}

void DesktopKeyboard::onBackspace() {
    if (open_) text_ = sansDernierCaractere(text_);
}

// Members are built in the order the class declares them, not the order of this list.
// `mainThread_` must stay declared before `share_`, whose constructor takes a poster from it, and
// `folders_` before `gallery_`, which keeps a reference to it.
DesktopServices::DesktopServices(VideoPlayer& video, const std::string& dataDir,
                                 const std::string& language, int year,
                                 std::optional<LocalTime> now)
    : video_(video), folders_(dataDir), gallery_(folders_), share_(mainThread_),
      language_(language), calendar_(year, now) {}

DeviceServices DesktopServices::services() {
    // The values are matched by position, so their order must follow the fields of DeviceServices.
    return {&video_,   &gallery_,  &share_,    &android_,  &url_,       &quitter_,
            &folders_, &language_, &keyboard_, &calendar_, &mainThread_};
}

} // namespace pavo
