/*
 * Exercises the desktop services, and the recording ones that stand in for them, against real
 * files, environment variables and a hidden window. Tests that touch the disk work in the
 * fixture's TempDir, and failures are judged both by the returned value and by the lines left in
 * the shared Log. The recording services write their calls into a ServiceLog with the frame set
 * beforehand, which is compared entry by entry. The video fixtures build on one another:
 * ServicesTest gives the folder, VideoTest makes a short film in it, and WindowVideoTest adds the
 * window that the player draws in.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "platform/desktop/desktop_services.h"
#include "platform/desktop/recording_services.h"
#include "platform/engine/image_io.h"
#include "platform/engine/log.h"
#include "platform/sdl/video_loader.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    // A null value removes the variable instead of setting it.
    void set(const char* name, const char* value) {
        // Only the first change of a name saves the old value. A second set of the same name would
        // otherwise save the test's own value and put that back at the end.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // The old value is copied into a string at once, because the pointer from getenv may
            // no longer be valid after setenv. An empty optional means the variable was not set,
            // which differs from set to an empty text.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Being a destructor, this also runs when a failed ASSERT leaves the test early, so the
    // changes do not leak into the next test.
    ~ScopedEnv() {
        for (auto& [name, value] : saved_)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// gtest builds a new fixture object for each test, so each has its own dir. The Log is not part of
// it: it is shared by the process, so a test that counts lines after earlier calls clears it
// first.
struct ServicesTest : ::testing::Test {
    bool logged(const std::string& part) const {
        for (const LogLine& line : Log::lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
    TempDir dir;
};

// w × h pixels of one colour, 3 bytes each.
std::vector<unsigned char> filled(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    // The rows follow one another without padding, so the size is w × h × 3 bytes: filled(16, 8,
    // ...) gives 384.
    std::vector<unsigned char> rgb;
    for (int i = 0; i < w * h; ++i)
        rgb.insert(rgb.end(), {r, g, b});
    return rgb;
}

TEST(Addresses, OnlyHttpsAddressesMayBeOpened) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.org", true},
        {"https://example.org/a?b=c#d", true},
        {"file:///etc/passwd", false},
        {"-x", false},
        {"--help https://example.org", false},
        {"http://a", false},
        {"https://", false},
        {"HTTPS://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org\n-x", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& [address, allowed] : cases)
        EXPECT_EQ(isOpenableAddress(address), allowed) << address;
}

TEST_F(ServicesTest, UrlOpenersRefuseWhatIsNotHttps) {
    DesktopUrlOpener desktop; // only refused addresses here: an accepted one opens a browser
    for (const char* address : {"file:///etc/passwd", "-x", "http://a"}) {
        EXPECT_FALSE(desktop.open(address)) << address;
        EXPECT_TRUE(logged(address)) << address;
    }
    ServiceLog log;
    RecordingUrlOpener recording(log);
    EXPECT_FALSE(recording.open("file:///etc/passwd"));
    EXPECT_FALSE(recording.open("-x"));
    EXPECT_FALSE(recording.open("http://a"));
    EXPECT_TRUE(recording.open("https://example.org"));
    EXPECT_EQ(recording.opened(), (std::vector<std::string>{"https://example.org"}));
    // Refused addresses are recorded too, with the verdict as the last argument, while opened()
    // keeps only the accepted one: four calls, one address.
    ASSERT_EQ(log.calls().size(), 4u);
    EXPECT_EQ(log.calls()[0].arguments,
              (std::vector<std::string>{"file:///etc/passwd", "refused"}));
    EXPECT_EQ(log.calls()[3].arguments,
              (std::vector<std::string>{"https://example.org", "opened"}));
}

TEST_F(ServicesTest, TheGallerySaverWritesAJpegIntoTheAlbum) {
    DesktopFolders folders(dir.str());
    DesktopGallerySaver saver(folders);
    auto path =
        saver.saveJpeg("Dessins_Pavo", "dessin_Pavo-1.jpg", filled(16, 8, 200, 30, 40), 16, 8);
    // The saver gives back an optional path. It is read by each check below, so an empty one has
    // to end the test here.
    ASSERT_TRUE(path);
    EXPECT_TRUE(
        fs::equivalent(*path, dir.path() / "Pictures" / "Dessins_Pavo" / "dessin_Pavo-1.jpg"));
    auto image = ImageIo::load(*path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 16);
    EXPECT_EQ(image->height, 8);
    // JPEG is lossy, so the colours read back are only near those saved; 12 steps out of 255 leave
    // room for that and still tell the channels apart.
    EXPECT_NEAR(image->pixels[0], 200, 12);
    EXPECT_NEAR(image->pixels[1], 30, 12);
    EXPECT_NEAR(image->pixels[2], 40, 12);
    // Nothing but the photo is left in the album (no temporary file).
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(*path).parent_path()),
                            fs::directory_iterator()),
              1);
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives the entries in no set order, so they are sorted before a test
    // compares them with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string contentOf(const fs::path& file) {
    // Read as binary so that the bytes compare as they are on disk. A file that cannot be opened
    // gives an empty string, which no test here expects.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ServicesTest, AFolderThatCannotBeMadeGivesFailureAndOneLogLine) {
    // A file where the pictures folder should be: no album can be made in it, even as root.
    dir.write("Pictures", "not a folder");
    DesktopFolders folders(dir.str());
    DesktopGallerySaver saver(folders);
    Log::clear();
    EXPECT_FALSE(saver.saveJpeg("Dessins_Pavo", "d.jpg", filled(4, 2, 0, 0, 0), 4, 2));
    EXPECT_EQ(Log::lines().size(), 1u);
    // The file standing in the way must not be replaced by a folder or emptied.
    EXPECT_EQ(contentOf(dir.path() / "Pictures"), "not a folder");
}

// A photo already in the album must survive a failed save under the same name. The test puts a
// file there, makes the write stop early, checks that the old content and nothing else is in the
// album, then saves again without the limit.
TEST_F(ServicesTest, AWriteThatFailsHalfwayLeavesThePreviousPhotoWhole) {
    DesktopFolders folders(dir.str());
    DesktopGallerySaver saver(folders);
    const fs::path album = dir.path() / "Pictures" / "Dessins_Pavo";
    const std::string before = "the photo saved before";
    dir.write("Pictures/Dessins_Pavo/d.jpg", before);
    // A file size limit makes the encoder's bytes stop part way, as a full disk would.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered. The hard one stays as it was, which lets the process raise
    // the soft limit back without special rights. A 64 × 64 JPEG needs more than 64 bytes for its
    // headers alone, so the write is sure to be cut.
    small.rlim_cur = 64;
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the saver can report.
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Log::clear();
    const auto path = saver.saveJpeg("Dessins_Pavo", "d.jpg", filled(64, 64, 9, 99, 199), 64, 64);
    // The limit holds for the whole process, including a test report written to a file, so it is
    // lifted before the first check that could print something.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(path);
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(contentOf(album / "d.jpg"), before);
    EXPECT_EQ(namesIn(album), (std::vector<std::string>{"d.jpg"})); // no temporary left
    // Once the disk has room again the photo replaces the old file whole.
    ASSERT_TRUE(saver.saveJpeg("Dessins_Pavo", "d.jpg", filled(64, 64, 9, 99, 199), 64, 64));
    auto image = ImageIo::load((album / "d.jpg").string());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(namesIn(album), (std::vector<std::string>{"d.jpg"}));
}

// Neither the album nor the file name may be empty, be "..", or contain a separator. Each refusal
// gives an empty result and exactly one log line.
TEST_F(ServicesTest, TheGallerySaverRefusesNamesThatAreNotPlain) {
    DesktopFolders folders(dir.str());
    DesktopGallerySaver saver(folders);
    const auto rgb = filled(2, 2, 0, 0, 0);
    for (const auto& [album, name] :
         std::vector<std::pair<std::string, std::string>>{{"Dessins_Pavo", "../x.jpg"},
                                                          {"Dessins_Pavo", "a/b.jpg"},
                                                          {"Dessins_Pavo", ".."},
                                                          {"Dessins_Pavo", ""},
                                                          {"..", "x.jpg"},
                                                          {"../../tmp", "x.jpg"}}) {
        Log::clear();
        EXPECT_FALSE(saver.saveJpeg(album, name, rgb, 2, 2)) << album << "/" << name;
        EXPECT_EQ(Log::lines().size(), 1u);
    }
    // The 2 × 2 pixels are 12 bytes, while a 3 × 2 picture needs 18. The sizes are compared before
    // encoding can read past the end of the buffer.
    EXPECT_FALSE(saver.saveJpeg("Dessins_Pavo", "short.jpg", rgb, 3, 2)); // pixels do not match
    // These are the places the names would have led to: the album ".." ends in the data folder
    // itself, and "../x.jpg" from the album ends in Pictures.
    EXPECT_FALSE(fs::exists(dir.path() / "x.jpg"));
    EXPECT_FALSE(fs::exists(dir.path() / "Pictures" / "x.jpg"));
}

TEST_F(ServicesTest, ADataFolderGivenHoldsEveryFolder) {
    DesktopFolders folders(dir.str());
    EXPECT_EQ(folders.persistentData(), dir.str());
    EXPECT_EQ(fs::path(folders.temporaryCache()), dir.path() / "cache");
    EXPECT_EQ(fs::path(folders.pictures()), dir.path() / "Pictures");
    // The cache folder has to exist by the time its path is given out, so that a caller can write
    // there at once.
    EXPECT_TRUE(fs::is_directory(folders.temporaryCache()));
}

TEST_F(ServicesTest, WithoutADataFolderTheUsersFoldersAreUsed) {
    ScopedEnv env;
    // All four variables point into the temporary folder, so the real home of whoever runs the
    // tests is neither read nor written.
    env.set("HOME", dir.str().c_str());
    env.set("XDG_DATA_HOME", (dir.path() / "share").c_str());
    env.set("XDG_CACHE_HOME", (dir.path() / "cache").c_str());
    env.set("XDG_CONFIG_HOME", (dir.path() / "config").c_str());
    DesktopFolders folders;
    EXPECT_TRUE(fs::is_directory(folders.persistentData()));
    // The data folder's name below "share" is left open. lexically_relative gives an empty path
    // when no relation can be made and one that begins with ".." when the folder lies outside, so
    // the two checks together prove that it is inside.
    const fs::path inData =
        fs::path(folders.persistentData()).lexically_relative(dir.path() / "share");
    EXPECT_FALSE(inData.empty());
    EXPECT_NE(*inData.begin(), "..") << folders.persistentData();
    // The user's cache folder is shared with other programs, so "pavo" gets a folder of its own in
    // it. With a data folder given, the cache is directly "cache".
    EXPECT_EQ(fs::path(folders.temporaryCache()), dir.path() / "cache" / "pavo");
    EXPECT_EQ(fs::path(folders.pictures()), dir.path() / "Pictures");
    dir.write("config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Images\"\n");
    // The setting is read by a new DesktopFolders made after the file was written. Before that,
    // without the file, the answer was HOME/Pictures.
    EXPECT_EQ(fs::path(DesktopFolders().pictures()), dir.path() / "Images");
    // A data folder given still holds the pictures, whatever the desktop says.
    EXPECT_EQ(fs::path(DesktopFolders(dir.str()).pictures()), dir.path() / "Pictures");
}

TEST_F(ServicesTest, ThePicturesFolderIsTheOneTheDesktopNames) {
    // This folder does not exist while the cases run, so the paths have to be worked out from the
    // settings alone, without asking whether they exist.
    const std::string home = (dir.path() / "home").string();
    struct Case {
        const char* what;
        std::optional<std::string> file; // user-dirs.dirs, none: no file
        std::string expected;            // relative to home unless absolute
        // A setting that is merely absent is normal and logs nothing. One that is there but cannot
        // be used gives the default folder and one line.
        size_t logLines;
    };
    // A usable value is absolute or begins with $HOME. A setting behind '#' does not count, spaces
    // before the key are allowed, and a space inside the quotes belongs to the name: "$HOME/Mes
    // images" gives "Mes images".
    const std::vector<Case> cases = {
        {"quoted $HOME path", "XDG_PICTURES_DIR=\"$HOME/Images\"\n", "Images", 0},
        {"among other keys and a comment",
         "# This file is written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
         "#XDG_PICTURES_DIR=\"$HOME/Old\"\n  XDG_PICTURES_DIR=\"$HOME/Mes images\"\n"
         "XDG_MUSIC_DIR=\"$HOME/Musique\"\n",
         "Mes images", 0},
        {"absolute path", "XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos", 0},
        {"the last setting wins", "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n",
         "B", 0},
        {"missing file", std::nullopt, "Pictures", 0},
        {"missing key", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "Pictures", 0},
        {"relative junk", "XDG_PICTURES_DIR=\"Images\"\n", "Pictures", 1},
        {"another variable", "XDG_PICTURES_DIR=\"$USER/Images\"\n", "Pictures", 1},
        {"empty value", "XDG_PICTURES_DIR=\"\"\n", "Pictures", 1},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the file of the case before from being read in the
        // "missing file" case.
        TempDir config;
        if (c.file) config.write("user-dirs.dirs", *c.file);
        Log::clear();
        const fs::path expected =
            c.expected.front() == '/' ? fs::path(c.expected) : fs::path(home) / c.expected;
        EXPECT_EQ(fs::path(userPicturesFolder(home, config.str())), expected) << c.what;
        EXPECT_EQ(Log::lines().size(), c.logLines) << c.what;
    }
    // Without XDG_CONFIG_HOME the file is looked for in ~/.config.
    dir.write("home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Images\"\n");
    // An empty configuration folder stands for the variable not being set.
    EXPECT_EQ(fs::path(userPicturesFolder(home, "")), fs::path(home) / "Images");
}

TEST(Languages, LocalesMapToLanguageNames) {
    // Only the part before '_', '-', '.' or '@' decides, in either case of letters: "it_IT@euro"
    // is read as "it". "C", "POSIX" and an empty locale mean English, while a code that is not
    // known gives "UNKNOWN" instead of falling back to English.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"fr", "FRENCH"},     {"fr_FR.UTF-8", "FRENCH"}, {"fr-CA", "FRENCH"},
        {"en_GB", "ENGLISH"}, {"EN", "ENGLISH"},         {"de_DE", "GERMAN"},
        {"es", "SPANISH"},    {"it_IT@euro", "ITALIAN"}, {"pt_BR", "PORTUGUESE"},
        {"C", "ENGLISH"},     {"POSIX", "ENGLISH"},      {"", "ENGLISH"},
        {"xx_YY", "UNKNOWN"},
    };
    for (const auto& [locale, name] : cases)
        EXPECT_EQ(languageOfLocale(locale), name) << locale;
}

TEST(Languages, TheDesktopLocaleFollowsTheOrderOfTheVariables) {
    struct Case {
        std::map<std::string, std::string> variables;
        std::string locale;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG. LANGUAGE is looked at only when the
    // locale found this way is a real one: with LC_ALL=C.UTF-8, LANG=fr_FR and LANGUAGE=fr, LC_ALL
    // decides, it is the C locale, and the answer is empty.
    const std::vector<Case> cases = {
        {{}, ""},
        {{{"LANG", "fr_FR.UTF-8"}}, "fr_FR.UTF-8"},
        {{{"LANG", "C.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr_FR.UTF-8"},
        {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "en_GB"}}, "en_GB"},
        {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "en_GB"}, {"LC_ALL", "de_DE"}}, "de_DE"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:en"}}, "fr"},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LANGUAGE", "fr_CA"}}, "fr_CA"},
        // LANGUAGE counts for nothing under the C locale, or with no locale at all.
        {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, ""},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "fr_FR"}, {"LANGUAGE", "fr"}}, ""},
        {{{"LC_ALL", "POSIX"}, {"LANGUAGE", "fr"}}, ""},
        {{{"LANGUAGE", "fr"}}, ""},
        {{{"LANG", "en_GB"}, {"LANGUAGE", ":fr"}}, "fr"},
        {{{"LANG", "en_GB"}, {"LANGUAGE", ":"}}, "en_GB"},
    };
    for (const Case& c : cases) {
        // Stands in for the environment, so the test changes no real variable. A variable that is
        // not there reads as empty, so desktopLocale cannot tell unset from empty.
        auto read = [&](const char* name) {
            auto it = c.variables.find(name);
            return it == c.variables.end() ? std::string() : it->second;
        };
        std::string what;
        for (const auto& [k, v] : c.variables)
            what += k + "=" + v + " ";
        EXPECT_EQ(desktopLocale(read), c.locale) << what;
    }
}

// LANGUAGE as gettext reads it: a list by preference, of which the first language that
// the program has a translation for (French, English) wins; when none has, the locale
// decides. An entry "C" asks for the untranslated texts, which are English.
TEST(Languages, TheFirstLanguageOfTheListThatTheProgramHasWins) {
    struct Case {
        std::map<std::string, std::string> variables;
        std::string locale;
    };
    const std::vector<Case> cases = {
        {{{"LANGUAGE", "de:fr"}}, "fr"},
        {{{"LANGUAGE", "fr_CA:en"}}, "fr_CA"},
        {{{"LANGUAGE", "de:en"}}, "en"},
        {{{"LANGUAGE", "en:fr"}}, "en"},
        {{{"LANGUAGE", "de_AT:it:fr_FR.UTF-8:en"}}, "fr_FR.UTF-8"},
        {{{"LANGUAGE", "C:fr"}}, "C"},
        // Empty entries are skipped, wherever they stand.
        {{{"LANGUAGE", "::fr"}}, "fr"},
        {{{"LANGUAGE", "de::en:"}}, "en"},
        {{{"LANGUAGE", ":::"}}, "en_US.UTF-8"},
        {{{"LANGUAGE", ""}}, "en_US.UTF-8"},
        // No language of the list has a translation: the locale says, in its own order.
        {{{"LANGUAGE", "de"}, {"LANG", "fr_FR.UTF-8"}}, "fr_FR.UTF-8"},
        {{{"LANGUAGE", "de:it"}, {"LANG", "en_GB"}, {"LC_MESSAGES", "fr_BE"}}, "fr_BE"},
        {{{"LANGUAGE", "de:xx"}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "fr_FR"}}, "de_DE.UTF-8"},
        // Under the C locale the list counts for nothing, however it reads.
        {{{"LANGUAGE", "de:fr"}, {"LANG", "C.UTF-8"}}, ""},
        {{{"LANGUAGE", "de:fr"}, {"LC_ALL", "POSIX"}, {"LANG", "fr_FR"}}, ""},
    };
    for (const Case& c : cases) {
        // The list only counts under a real locale, so each case starts from LANG=en_US.UTF-8. A
        // case that names LANG itself replaces this value.
        std::map<std::string, std::string> variables = {{"LANG", "en_US.UTF-8"}};
        for (const auto& [k, v] : c.variables)
            variables[k] = v;
        auto read = [&](const char* name) {
            auto it = variables.find(name);
            return it == variables.end() ? std::string() : it->second;
        };
        std::string what;
        for (const auto& [k, v] : variables)
            what += k + "=" + v + " ";
        EXPECT_EQ(desktopLocale(read), c.locale) << what;
    }
    // Which languages count is the program's to say.
    auto germanOnly = [](const std::string& language) { return language == "GERMAN"; };
    auto read = [](const char* name) {
        return std::string(name) == "LANGUAGE" ? "fr:it:de_CH:en"
               : std::string(name) == "LANG"   ? "fr_FR"
                                               : "";
    };
    // "fr" and "it" are passed over because the predicate wants only GERMAN. "de_CH" maps to
    // GERMAN and wins before "en" is reached, and it is returned as written, with its region.
    EXPECT_EQ(desktopLocale(read, germanOnly), "de_CH");
}

TEST(Languages, TheDesktopLanguageComesFromThePreferredLocales) {
    ScopedEnv env;
    // These variables could otherwise decide the language on the machine that runs the test, above
    // all in the last case, where SDL is given no preferred locales.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.set(name, nullptr);
    env.set("LANG", "C");
    // SDL reads this variable as a list separated by commas. The first entry decides even when it
    // is German: "de_DE,fr_FR" gives GERMAN, not FRENCH.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"fr_FR", "FRENCH"}, {"en_GB", "ENGLISH"}, {"de_DE,fr_FR", "GERMAN"}, {nullptr, "ENGLISH"}};
    // One object serves all the cases while the variable changes under it, so the language has to
    // be looked up at each call and not kept from the constructor.
    DesktopSystemLanguage system;
    for (const auto& [locales, name] : cases) {
        env.set("SDL_PREFERRED_LOCALES", locales);
        EXPECT_EQ(system.language(), name) << (locales ? locales : "unset");
    }
    env.set("SDL_PREFERRED_LOCALES", "en_US");
    // A language given to the constructor goes before the preferred locale en_US. It may be a
    // locale code or a language name, in capitals or not.
    EXPECT_EQ(DesktopSystemLanguage("fr").language(), "FRENCH");
    EXPECT_EQ(DesktopSystemLanguage("FRENCH").language(), "FRENCH");
    EXPECT_EQ(DesktopSystemLanguage("english").language(), "ENGLISH");
}

// The clock's year, counted from year 0 (this file was written in 2025), unless forced.
TEST(Calendars, TheDesktopYearComesFromTheClockUnlessForced) {
    int annee = DesktopCalendar().year();
    EXPECT_GE(annee, 2025);
    EXPECT_LE(annee, 9999);
    EXPECT_EQ(DesktopCalendar(2031).year(), 2031);
    // A start time told on the command line runs on from there; its year is the year.
    DesktopCalendar told(0, LocalTime{2024, 3, 15, 14, 5, 0, 0});
    // The first argument, 0, forces no year, so the year comes from the start time.
    EXPECT_EQ(told.year(), 2024);
    // The clock has moved on since it was made, but starting at 14:05:00 it stays within the same
    // minute for a test this short. The seconds are left unchecked for that reason.
    const LocalTime now = told.now();
    EXPECT_EQ(now.day, 15);
    EXPECT_EQ(now.hour, 14);
    EXPECT_EQ(now.minute, 5);
    // With both given, the forced year wins over the year of the start time.
    EXPECT_EQ(DesktopCalendar(2031, LocalTime{2024, 3, 15, 14, 5, 0, 0}).year(), 2031);
    const LocalTime clock = DesktopCalendar().now();
    EXPECT_GE(clock.centisecond, 0);
    EXPECT_LE(clock.centisecond, 99);
}

TEST_F(ServicesTest, TheDesktopHasNoAndroid) {
    DesktopAndroidBridge android;
    EXPECT_FALSE(android.available());
    // The intent is complete, with an action, a type and a text, so the refusal comes from the
    // missing Android and not from what is asked.
    Intent intent{Intent::kActionSend, "image/jpeg", {{Intent::kExtraText, "Regarde"}}};
    EXPECT_FALSE(android.startActivity(intent));
    EXPECT_TRUE(logged("no Android runtime on this device"));
    EXPECT_EQ(Log::lines().size(), 1u);
}

TEST(Keyboard, TextTypedIsCollectedOnlyWhileOpen) {
    DesktopKeyboard keyboard;
    // Text that arrives before open is dropped: the keyboard then starts from "Zo", the text that
    // open is given, without "lost" in front.
    keyboard.onTextInput("lost");
    keyboard.open("Zo");
    EXPECT_TRUE(keyboard.isOpen());
    keyboard.onTextInput("é");
    keyboard.onTextInput("!");
    keyboard.onBackspace();
    EXPECT_EQ(keyboard.text(), "Zoé");
    keyboard.onBackspace(); // one character, two bytes
    EXPECT_EQ(keyboard.text(), "Zo");
    keyboard.close();
    keyboard.onTextInput("x");
    keyboard.onBackspace();
    EXPECT_FALSE(keyboard.isOpen());
    // Closing keeps the text readable. Neither the "x" nor the backspace that follows may change
    // it.
    EXPECT_EQ(keyboard.text(), "Zo");
}

// The keys the app draws reach both keyboards the same way: a character added, the last
// character (all its bytes) taken back, nothing while closed.
TEST(Keyboard, TheAppsOwnKeysTypeAndDeleteOnEveryKeyboard) {
    ServiceLog log;
    DesktopKeyboard desktop;
    RecordingKeyboard recording(log);
    // Both are driven through the Keyboard interface, as the app does it. After open the text goes
    // "Zo", "Zoé", "Zoé@", then back to "Zoé" and "Zo", so the second erase has to remove the two
    // bytes of "é" together.
    for (Keyboard* k : std::initializer_list<Keyboard*>{&desktop, &recording}) {
        k->press("x");
        k->open("Zo");
        k->press("é");
        k->press("@");
        k->erase();
        EXPECT_EQ(k->text(), "Zoé");
        k->erase();
        EXPECT_EQ(k->text(), "Zo");
        k->close();
        k->press("y");
        k->erase();
        EXPECT_EQ(k->text(), "Zo");
    }
}

// Calls the services as the app would and then compares the whole log. What the test does through
// recording, such as typing or choosing a share result, plays the part of the device and its user.
TEST_F(ServicesTest, RecordingServicesLogEveryCallWithItsFrame) {
    RecordingServices recording(dir.str(), (dir.path() / "cache").string(),
                                (dir.path() / "Pictures").string(), "FRENCH", 2031);
    DeviceServices s = recording.services();
    ServiceLog& log = recording.log();
    // The log does not count frames itself. The number set here is stamped on the calls that
    // follow until the next setFrame.
    log.setFrame(3);
    EXPECT_TRUE(s.video->play("intro-16-9-android.mp4"));
    log.setFrame(4);
    // The answer has to be chosen before share is called, since the recorded call already carries
    // it.
    recording.share().setResult(ShareOutcome::NotShared, "");
    std::optional<ShareOutcome> shared;
    s.share->share("share-1.png", "subject", "text",
                   [&](ShareOutcome o, const std::string&) { shared = o; });
    EXPECT_FALSE(shared) << "the outcome comes back through the main thread's queue";
    // The callback runs here, inside runPosted, which returns how many posted functions it ran. It
    // writes to the local variable shared, so it has to run before the test ends.
    EXPECT_EQ(s.mainThread->runPosted(), 1);
    Intent intent{Intent::kActionSend,
                  "image/jpeg",
                  {{Intent::kExtraStream, "file:///d/share-1.png"}, {Intent::kExtraText, "text"}}};
    EXPECT_FALSE(s.android->startActivity(intent));
    s.keyboard->open("Lé");
    // Typing is the user's doing and not a call of a service, so it adds no entry. It shows only
    // in the text that close records: "Lé" and "a" give "Léa".
    recording.keyboard().type("a");
    s.keyboard->close();
    // The recording quitter only notes the request; the process goes on and the checks below still
    // run.
    s.quit->quit();
    EXPECT_EQ(shared, ShareOutcome::NotShared);
    EXPECT_TRUE(s.quit->quitRequested());
    EXPECT_EQ(s.language->language(), "FRENCH");
    EXPECT_EQ(s.calendar->year(), 2031);
    EXPECT_EQ(s.folders->persistentData(), dir.str());

    using Args = std::vector<std::string>;
    // The entries stand in the order of the calls. An intent is laid out flat as its action, its
    // type, then the name and value of each extra, with the result "unavailable" last.
    const std::vector<ServiceCall> expected = {
        {3, "VideoPlayer.play", Args{"intro-16-9-android.mp4"}},
        {4, "ShareSheet.share", Args{"share-1.png", "subject", "text", "NotShared", ""}},
        {4, "AndroidBridge.startActivity",
         Args{"android.intent.action.SEND", "image/jpeg", "android.intent.extra.STREAM",
              "file:///d/share-1.png", "android.intent.extra.TEXT", "text", "unavailable"}},
        {4, "Keyboard.open", Args{"Lé"}},
        {4, "Keyboard.close", Args{"Léa"}},
        {4, "Quitter.quit", Args{}},
    };
    // A different count has to stop the test before the loop reads an entry that is not there.
    ASSERT_EQ(log.calls().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.calls()[i].frame, expected[i].frame) << i;
        EXPECT_EQ(log.calls()[i].service, expected[i].service) << i;
        EXPECT_EQ(log.calls()[i].arguments, expected[i].arguments) << i;
    }
    EXPECT_EQ(log.callsTo("Keyboard.open").size(), 1u);
    EXPECT_TRUE(logged("no Android runtime on this device"));
}

TEST_F(ServicesTest, TheRecordingGallerySaverWritesWhatItRecords) {
    ServiceLog log;
    RecordingGallerySaver saver(log, (dir.path() / "Pictures").string());
    auto path = saver.saveJpeg("Dessins_Pavo", "d.jpg", filled(4, 2, 0, 0, 250), 4, 2);
    ASSERT_TRUE(path);
    auto image = ImageIo::load(*path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 4);
    EXPECT_NEAR(image->pixels[2], 250, 12);
    EXPECT_FALSE(saver.saveJpeg("Dessins_Pavo", "../x.jpg", filled(4, 2, 0, 0, 0), 4, 2));
    // The refused save is recorded as well, so there are two entries. The picture is noted by its
    // size, 4x2, not by its pixels.
    ASSERT_EQ(log.calls().size(), 2u);
    EXPECT_EQ(log.calls()[0].arguments,
              (std::vector<std::string>{"Dessins_Pavo", "d.jpg", "4x2", "saved"}));
    EXPECT_EQ(log.calls()[1].arguments.back(), "refused");

    // With no folder to write in, the saver only reports: the path it gives back is just the album
    // and the name.
    RecordingGallerySaver reportOnly(log, "");
    EXPECT_EQ(reportOnly.saveJpeg("A", "b.jpg", filled(1, 1, 0, 0, 0), 1, 1), "A/b.jpg");
}

// Video decoding and playback on a tiny file made by the ffmpeg tool.
struct VideoTest : ServicesTest {
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so a machine without the tool reports
        // these tests as skipped and not as failed.
        if (std::system("ffmpeg -version > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "the ffmpeg tool is not installed";
        video = (dir.path() / "red.mp4").string();
        // Five frames at 10 a second make half a second of film. yuv420p halves the colour planes
        // both ways, which is why width and height are even. The single quotes keep a path with
        // spaces in one piece for the shell.
        const std::string make = "ffmpeg -v error -y -f lavfi -i color=c=red:s=64x36:r=10 "
                                 "-frames:v 5 -pix_fmt yuv420p '" +
                                 video + "'";
        ASSERT_EQ(std::system(make.c_str()), 0);
    }
    std::string video;
};

TEST_F(VideoTest, TheDecoderReadsEveryFrame) {
    // The second argument is the folder in which the decoder module is looked for, here the one of
    // the test program.
    auto probe = probeVideo(video, test::programDir());
    ASSERT_TRUE(probe);
    // The number found by the probe and the one found by counting the frames have to agree.
    EXPECT_EQ(probe->frames, 5);
    EXPECT_EQ(countVideoFrames(video, test::programDir()), 5);
    EXPECT_EQ(probe->width, 64);
    EXPECT_EQ(probe->height, 36);
    EXPECT_NEAR(probe->framesPerSecond, 10, 0.01);
    // The first frame has 4 bytes a pixel: 64 × 36 × 4 = 9216. The size is checked before the
    // middle pixel is read out of it.
    ASSERT_EQ(probe->firstFrame.size(), 64u * 36u * 4u);
    // The pixel at column 32 of row 18: (18 × 64 + 32) × 4 = byte 4736.
    const unsigned char* centre = &probe->firstFrame[(18 * 64 + 32) * 4];
    // Red does not come back as exactly 255, 0, 0 after the change to YUV and the lossy coding, so
    // the bounds are wide.
    EXPECT_GT(centre[0], 200);
    EXPECT_LT(centre[1], 60);
    EXPECT_LT(centre[2], 60);
}

TEST_F(VideoTest, FilesThatAreNotVideosGiveNoneWithOneLine) {
    // -1 stands for a file that cannot be read, which keeps it apart from a video with 0 frames.
    EXPECT_EQ(countVideoFrames((dir.path() / "missing.mp4").string(), test::programDir()), -1);
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_TRUE(logged("missing.mp4"));
    Log::clear();
    auto junk = dir.write("junk.mp4", std::string(4096, 'j')).string();
    EXPECT_FALSE(probeVideo(junk, test::programDir()));
    EXPECT_EQ(Log::lines().size(), 1u);
}

// The player reads local files and nothing else: the same file reached through another of
// FFmpeg's protocols, or a local playlist that points through one, does not play.
TEST_F(VideoTest, OnlyLocalFilesAreOpened) {
    // The "file:" prefix is another way to write a local path and is accepted.
    EXPECT_EQ(countVideoFrames("file:" + video, test::programDir()), 5);
    const std::string playlist = dir.write("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n"
                                                        "#EXTINF:1,\nsubfile,,start,0,end,0,,:" +
                                                            video + "\n#EXT-X-ENDLIST\n")
                                     .string();
    // The subfile address and the playlist both lead to the same good video, so it is the way to
    // the bytes that is refused, not the bytes. The http address points at this machine, so the
    // test needs no network.
    for (const std::string& other : std::vector<std::string>{
             "subfile,,start,0,end,0,,:" + video, "http://127.0.0.1:9/red.mp4", playlist}) {
        Log::clear();
        EXPECT_EQ(countVideoFrames(other, test::programDir()), -1) << other;
        EXPECT_EQ(Log::lines().size(), 1u) << other;
    }
}

// Adds a hidden window with a renderer to the sample film. The player is given the window, and
// what it drew is read back through this renderer.
struct WindowVideoTest : VideoTest {
    void SetUp() override {
        VideoTest::SetUp();
        // A skip or a failed ASSERT in the base SetUp only returns from that function. Without
        // this check the window would still be made for a test that is not going to run.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("video", 0, 0, 128, 128, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        // The software renderer works without a graphics card, so the pixels can be checked on a
        // machine that has none.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_TRUE(renderer) << SDL_GetError();
    }
    // gtest calls this even after SetUp stopped early, hence the null checks. The renderer goes
    // before its window, and the video system last. A player made in the test body is already
    // destroyed by then.
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // The window's pixel at (x, y) from the top left, as 0xRRGGBB.
    Uint32 pixel(int x, int y) {
        Uint32 rgb = 0;
        SDL_Rect at{x, y, 1, 1};
        SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_RGB888, &rgb, 4);
        // RGB888 takes 4 bytes a pixel in SDL and the top one carries no colour, so it is masked
        // off before comparing.
        return rgb & 0xffffff;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(WindowVideoTest, PlaysLetterboxedOverWhite) {
    OnDemandVideoPlayer player(window, test::programDir());
    ASSERT_TRUE(player.play(video));
    EXPECT_TRUE(player.playing());
    // Half a second of video, drawn once a frame as the main loop does; the bound only
    // keeps a broken player from holding the test.
    int frames = 0;
    // present draws the picture that is due and returns false once the video is over. At 5 ms or
    // more a turn, the bound of 1000 leaves at least 5 seconds for half a second of film.
    while (player.present() && frames < 1000) {
        ++frames;
        SDL_Delay(5);
    }
    EXPECT_FALSE(player.playing());
    EXPECT_GT(frames, 1) << "one picture a frame, not the whole video at once";
    // 64 × 36 fills the width of a 128 × 128 window: 72 rows of red between white bands.
    EXPECT_EQ(pixel(64, 5), 0xffffffu);
    // The scale is 128 / 64 = 2, so the picture is 72 rows high and leaves (128 − 72) / 2 = 28
    // white rows above and below. Red covers rows 28 to 99, so rows 5 and 122 are white and row 64
    // is red.
    EXPECT_EQ(pixel(64, 122), 0xffffffu);
    Uint32 centre = pixel(64, 64);
    EXPECT_GT(centre >> 16, 200u);
    EXPECT_LT((centre >> 8) & 0xff, 60u);
    EXPECT_TRUE(Log::lines().empty());
}

// Taps and keys during the video are the scene's: the player leaves every event queued
// for the main loop.
TEST_F(WindowVideoTest, InputDuringTheVideoStaysQueuedForTheScene) {
    // Making the window may have queued events of its own. They are removed so that the counts
    // below see only the two pushed here.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    OnDemandVideoPlayer player(window, test::programDir());
    ASSERT_TRUE(player.play(video));
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
    // SDL_Event is a union: without this reset, the bytes of the mouse event would stay in the key
    // event.
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    for (int i = 0; i < 3; ++i)
        player.present();
    // With SDL_PEEKEVENT and no buffer, SDL counts the matching events and leaves them in the
    // queue.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONDOWN),
              1);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1);
    // The queue belongs to the process, so the two events would otherwise still be there for a
    // later test.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(WindowVideoTest, StopEndsTheVideoAtOnce) {
    OnDemandVideoPlayer player(window, test::programDir());
    ASSERT_TRUE(player.play(video));
    player.stop();
    EXPECT_FALSE(player.playing());
    // After a stop there is nothing left to draw, so a main loop that still calls present gets
    // false at once.
    EXPECT_FALSE(player.present());
    EXPECT_TRUE(player.play(video)) << "and another may start";
    EXPECT_TRUE(player.playing());
}

// FFmpeg is in memory only while a video plays: loaded by the first picture, unloaded once
// the last has had its time, or at a stop.
TEST_F(WindowVideoTest, TheDecoderIsLoadedOnlyWhileAVideoPlays) {
    // Linux lists the files mapped into the process in /proc/self/maps. A line that names
    // libavformat means the library is in memory, whatever the player says about itself.
    auto ffmpegMapped = [] {
        std::ifstream maps("/proc/self/maps");
        std::string line;
        while (std::getline(maps, line))
            if (line.find("libavformat") != std::string::npos) return true;
        return false;
    };
    OnDemandVideoPlayer player(window, test::programDir());
    // In a build that keeps the module mapped, an earlier test may already have loaded it, so its
    // absence can be checked only in the other builds.
    if (!kStaysLoaded) {
        EXPECT_FALSE(ffmpegMapped()) << "not before";
    }
    ASSERT_TRUE(player.play(video));
    // loaded() is what the player reports and ffmpegMapped() what the system shows. Both are
    // asked, since a forgotten handle would leave the library mapped behind the player's back.
    EXPECT_TRUE(player.loaded());
    EXPECT_TRUE(ffmpegMapped());
    for (int frames = 0; player.present() && frames < 1000; ++frames)
        SDL_Delay(5);
    EXPECT_FALSE(player.loaded()) << "the video ended";
    EXPECT_EQ(ffmpegMapped(), kStaysLoaded) << "a sanitizer build keeps the module mapped";
    // The same player has to be able to load the module again after unloading it. This second
    // round ends by stop instead of by the last picture.
    ASSERT_TRUE(player.play(video));
    player.stop();
    EXPECT_FALSE(player.loaded()) << "stopped";
    EXPECT_EQ(ffmpegMapped(), kStaysLoaded);
}

// Without its module the window plays no video, with one line; the intro then goes on
// as for any video that cannot be played.
TEST_F(WindowVideoTest, WithoutTheModuleNoVideoPlays) {
    // The folder "empty" is never made, so the module cannot be found in it although the video
    // itself is good.
    OnDemandVideoPlayer player(window, (dir.path() / "empty").string());
    EXPECT_FALSE(player.play(video));
    EXPECT_FALSE(player.playing());
    EXPECT_FALSE(player.loaded());
    // The next check reads the first line, so the test has to end here if there is none.
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].text.find("no decoder"), std::string::npos) << Log::lines()[0].text;
}

TEST_F(WindowVideoTest, AMissingFileIsNotPlayed) {
    OnDemandVideoPlayer player(window, test::programDir());
    EXPECT_FALSE(player.play((dir.path() / "none.mp4").string()));
    EXPECT_TRUE(logged("none.mp4"));
    // A player without a window has nowhere to draw, so play refuses even a good video.
    OnDemandVideoPlayer noWindow(nullptr, test::programDir());
    EXPECT_FALSE(noWindow.play(video));
}

} // namespace
} // namespace pavo
