// The desktop's share sheet against stand-in programs: a folder of copies of one shell
// script (tests/platform/fake_programs) that record their arguments, given to the sheet as
// its search path in place of PATH.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/desktop/desktop_share.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread_queue.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

namespace fs = std::filesystem;

const fs::path kFake = fs::path(PAVO_SOURCE_DIR) / "tests/platform/fake_programs/records_arguments";

std::string contentOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A desktop's programs as stand-ins in a folder of their own, and a picture to share.
struct FakeDesktop {
    FakeDesktop() {
        fs::create_directories(bin());
        picture = dir.write("mes dessins/share-2031 'a',b.png", "png").string();
    }
    fs::path bin() const { return dir.path() / "bin"; }
    /// Puts a stand-in for `name` that ends with `status`.
    void install(const std::string& name, int status = 0) const {
        fs::copy_file(kFake, bin() / name, fs::copy_options::overwrite_existing);
        if (status != 0) dir.write("bin/" + name + ".status", std::to_string(status));
    }
    /// The arguments the stand-in `name` was given, or none when it did not run.
    std::optional<std::vector<std::string>> arguments(const std::string& name) const {
        if (!fs::exists(bin() / (name + ".args"))) return std::nullopt;
        std::vector<std::string> args;
        std::string all = contentOf(bin() / (name + ".args"));
        for (std::size_t from = 0; from < all.size();) {
            std::size_t end = all.find('\0', from);
            args.push_back(all.substr(from, end - from));
            from = end + 1;
        }
        return args;
    }
    /// The stand-ins that ran, in order.
    std::vector<std::string> calls() const {
        std::vector<std::string> names;
        std::istringstream in(contentOf(bin() / "calls"));
        for (std::string line; std::getline(in, line);)
            names.push_back(line);
        return names;
    }

    test::TempDir dir;
    std::string picture;
};

struct Result {
    std::optional<ShareOutcome> outcome;
    std::string app;
    bool calledInsideShare = false;
    bool calledOnThisThread = false;
};

// Shares and runs the main thread's queue, as frames would, until the outcome is back. The
// limit only keeps a broken sheet from hanging the run; nothing here measures time.
// `to` set: the e-mail route, addressed to it ("" for none) rather than the share route.
Result shareAndWait(FakeDesktop& d, const std::string& file, const std::string& subject,
                    const std::string& text, double patience = 10,
                    const std::optional<std::string>& to = std::nullopt) {
    MainThreadQueue queue;
    DesktopShareSheet sheet(queue, d.bin().string(), patience);
    Result r;
    bool inside = true;
    auto done = [&](ShareOutcome o, const std::string& app) {
        r.outcome = o;
        r.app = app;
        r.calledInsideShare = inside;
        r.calledOnThisThread = true;
    };
    if (to)
        sheet.email(file, subject, text, *to, done);
    else
        sheet.share(file, subject, text, done);
    inside = false;
    const std::thread::id main = std::this_thread::get_id();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!r.outcome && std::chrono::steady_clock::now() < limit) {
        queue.runPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    r.calledOnThisThread = r.calledOnThisThread && std::this_thread::get_id() == main;
    return r;
}

TEST(DesktopShare, EachProgramIsTriedInTurnUntilOneTakesTheFile) {
    struct Case {
        const char* what;
        std::map<std::string, int> programs; // name → exit status
        ShareOutcome outcome;
        std::string app;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"a composer",
         {{"xdg-email", 0}, {"dbus-send", 0}},
         ShareOutcome::Shared,
         "xdg-email",
         {"xdg-email"}},
        {"no composer answers",
         {{"xdg-email", 3}, {"dbus-send", 0}, {"gdbus", 0}, {"xdg-open", 0}},
         ShareOutcome::Shared,
         "file manager",
         {"xdg-email", "dbus-send"}},
        {"gdbus without dbus-send",
         {{"gdbus", 0}, {"xdg-open", 0}},
         ShareOutcome::Shared,
         "file manager",
         {"gdbus"}},
        {"no file manager either",
         {{"xdg-email", 4}, {"dbus-send", 1}, {"xdg-open", 0}},
         ShareOutcome::Shared,
         "xdg-open",
         {"xdg-email", "dbus-send", "xdg-open"}},
        {"every program fails",
         {{"xdg-email", 3}, {"dbus-send", 1}, {"xdg-open", 2}},
         ShareOutcome::NotShared,
         "",
         {"xdg-email", "dbus-send", "xdg-open"}},
        {"no program at all", {}, ShareOutcome::NotShared, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDesktop d;
        for (const auto& [name, status] : c.programs)
            d.install(name, status);
        Result r = shareAndWait(d, d.picture, "subject", "text");
        ASSERT_TRUE(r.outcome);
        EXPECT_EQ(*r.outcome, c.outcome) << shareOutcomeName(*r.outcome);
        EXPECT_EQ(r.app, c.app);
        EXPECT_EQ(d.calls(), c.calls);
        EXPECT_FALSE(r.calledInsideShare);
        EXPECT_TRUE(r.calledOnThisThread);
    }
}

// No shell reads the texts: spaces, quotes, `$(...)`, backquotes and a line break reach the
// programs as they were written, each as one argument.
TEST(DesktopShare, TheTextsAndTheFileReachEachProgramIntact) {
    const std::string subject = "Mon dessin « Pavo » 'à moi'";
    const std::string text = "Regarde \"ça\" $(touch pwned) `id` ; | & *\nBisous $HOME";
    FakeDesktop d;
    d.install("xdg-email", 3);
    d.install("dbus-send", 1);
    d.install("xdg-open", 0);
    Result r = shareAndWait(d, d.picture, subject, text);
    ASSERT_TRUE(r.outcome);
    EXPECT_EQ(*r.outcome, ShareOutcome::Shared);
    const std::string uri = fileUri(d.picture);
    EXPECT_EQ(d.arguments("xdg-email"), (std::vector<std::string>{"--subject", subject, "--body",
                                                                  text, "--attach", d.picture}));
    EXPECT_EQ(d.arguments("dbus-send"),
              (std::vector<std::string>{
                  "--session", "--print-reply", "--dest=org.freedesktop.FileManager1",
                  "--type=method_call", "/org/freedesktop/FileManager1",
                  "org.freedesktop.FileManager1.ShowItems", "array:string:" + uri, "string:"}));
    EXPECT_EQ(d.arguments("xdg-open"),
              (std::vector<std::string>{(d.dir.path() / "mes dessins").string()}));
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(d.bin() / "pwned"));
}

// The e-mail route gives the composer the address after the attachment when it is a plain
// one, and none otherwise: an address read as an option or a mailto link with headers
// would send the picture where the parent never said. Without a composer that answers, the
// file manager shows the picture, as on the share route.
TEST(DesktopShare, TheEmailRouteAddsOnlyAPlainAddress) {
    struct Case {
        std::string to;
        bool given;
    };
    const Case cases[] = {
        {"lea.martin+dessins@exemple.fr", true}, {"", false},
        {"--attach=/etc/passwd@x.fr", false},    {"lea@exemple.fr?cc=autre@ailleurs.fr", false},
        {"lea@exemple.fr&bcc=x", false},         {"lea martin@exemple.fr", false},
        {"mailto:lea@exemple.fr", false},        {"léa@exemple.fr", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.to + "'");
        FakeDesktop d;
        d.install("xdg-email", 0);
        Log::clear();
        Result r = shareAndWait(d, d.picture, "s", "t", 10, c.to);
        const bool warned = std::any_of(Log::lines().begin(), Log::lines().end(), [](auto& l) {
            return l.level == LogLevel::Warning &&
                   l.text.find("not a plain e-mail address") != std::string::npos;
        });
        EXPECT_EQ(warned, !c.given && !c.to.empty());
        ASSERT_TRUE(r.outcome);
        EXPECT_EQ(*r.outcome, ShareOutcome::Shared);
        EXPECT_EQ(r.app, "xdg-email");
        std::vector<std::string> expected{"--subject", "s", "--body", "t", "--attach", d.picture};
        if (c.given) expected.push_back(c.to);
        EXPECT_EQ(d.arguments("xdg-email"), expected);
    }
    FakeDesktop d;
    d.install("xdg-email", 3);
    d.install("dbus-send", 0);
    Result r = shareAndWait(d, d.picture, "s", "t", 10, "lea@exemple.fr");
    ASSERT_TRUE(r.outcome);
    EXPECT_EQ(*r.outcome, ShareOutcome::Shared);
    EXPECT_EQ(r.app, "file manager") << "no composer answered: the file is shown";
    EXPECT_EQ(d.calls(), (std::vector<std::string>{"xdg-email", "dbus-send"}));
}

// A composer may stay open long after the share: it gets none of the app's open files.
TEST(DesktopShare, AProgramKeepsNoneOfTheAppsFilesOpen) {
    FakeDesktop d;
    d.install("xdg-email", 0);
    const int fd = ::open(d.picture.c_str(), O_RDONLY); // without close-on-exec
    ASSERT_GE(fd, 3);
    Result r = shareAndWait(d, d.picture, "s", "t");
    ::close(fd);
    ASSERT_TRUE(r.outcome);
    std::istringstream fds(contentOf(d.bin() / "xdg-email.fds"));
    std::vector<int> open;
    for (int n; fds >> n;)
        open.push_back(n);
    ASSERT_FALSE(open.empty()) << "the stand-in listed its files";
    EXPECT_EQ(std::count(open.begin(), open.end(), fd), 0) << "file " << fd << " was inherited";
}

TEST(DesktopShare, GdbusIsGivenTheFileAsAListLiteral) {
    FakeDesktop d;
    d.install("gdbus", 0);
    Result r = shareAndWait(d, d.picture, "s", "t");
    ASSERT_TRUE(r.outcome);
    EXPECT_EQ(d.arguments("gdbus"),
              (std::vector<std::string>{
                  "call", "--session", "--dest", "org.freedesktop.FileManager1", "--object-path",
                  "/org/freedesktop/FileManager1", "--method",
                  "org.freedesktop.FileManager1.ShowItems", "['" + fileUri(d.picture) + "']", ""}));
}

// A composer that keeps running (it stays until its window is closed) has the file, but
// whether it is sent cannot be known.
TEST(DesktopShare, AProgramStillRunningLeavesTheOutcomeUndetermined) {
    FakeDesktop d;
    d.install("xdg-email", 0);
    d.install("dbus-send", 0);
    d.dir.write("bin/xdg-email.hold", "");
    Result r = shareAndWait(d, d.picture, "s", "t", 0.2);
    fs::remove(d.bin() / "xdg-email.hold");
    ASSERT_TRUE(r.outcome);
    EXPECT_EQ(*r.outcome, ShareOutcome::NotDetermined);
    EXPECT_EQ(r.app, "xdg-email");
    EXPECT_EQ(d.calls(), std::vector<std::string>{"xdg-email"});
}

TEST(DesktopShare, OnlyAnExistingFileByItsAbsolutePathIsOffered) {
    FakeDesktop d;
    d.install("xdg-email", 0);
    for (const std::string& file : {std::string("share-1.png"), d.picture + ".absent",
                                    (d.dir.path() / "mes dessins").string()}) {
        SCOPED_TRACE(file);
        Result r = shareAndWait(d, file, "s", "t");
        ASSERT_TRUE(r.outcome);
        EXPECT_EQ(*r.outcome, ShareOutcome::NotShared);
        EXPECT_TRUE(d.calls().empty());
    }
}

TEST(DesktopShare, AFileUriEncodesEverythingThatCouldSplitIt) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/home/zoé/share-1.png", "file:///home/zo%C3%A9/share-1.png"},
        {"/d/a b,c'd\"e.png", "file:///d/a%20b%2Cc%27d%22e.png"},
        {"/t/x_y-z.~1", "file:///t/x_y-z.~1"},
        {"/t/%41", "file:///t/%2541"},
    };
    for (const auto& [path, uri] : cases)
        EXPECT_EQ(fileUri(path), uri) << path;
}

// Where the app happens to be started never decides which program runs.
TEST(DesktopShare, ProgramsAreFoundOnlyAsExecutablesInAbsoluteFolders) {
    test::TempDir dir;
    dir.write("a/xdg-email", "not executable");
    fs::create_directories(dir.path() / "b");
    fs::copy_file(kFake, dir.path() / "b/xdg-email");
    const std::string a = (dir.path() / "a").string(), b = (dir.path() / "b").string();
    EXPECT_EQ(findProgram("xdg-email", a + ":" + b), b + "/xdg-email");
    EXPECT_EQ(findProgram("xdg-email", a), std::nullopt);
    EXPECT_EQ(findProgram("xdg-email", ":.:b"), std::nullopt);
    EXPECT_EQ(findProgram("../b/xdg-email", a), std::nullopt);
    EXPECT_EQ(findProgram("", b), std::nullopt);
}

} // namespace
} // namespace pavo
