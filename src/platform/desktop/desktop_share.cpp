#include "platform/desktop/desktop_share.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/log.h"
#include "platform/files/email_address.h"

extern char** environ;

namespace pavo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileManagerName = "org.freedesktop.FileManager1";
constexpr const char* kFileManagerPath = "/org/freedesktop/FileManager1";
constexpr const char* kShowItems = "org.freedesktop.FileManager1.ShowItems";

// A program by name and its arguments.
struct Command {
    std::string name;
    std::vector<std::string> arguments;
};

// One program to try, found, with its arguments; `app` names it in the outcome.
struct Attempt {
    std::string program;
    std::vector<std::string> arguments;
    const char* app;
};

// How a program run went.
enum class Ran { Succeeded, Failed, StillRunning, StatusLost };

// The file manager's ShowItems call, through dbus-send or, without it, gdbus.
Command showInFileManager(const std::string& uri, const std::string& searchPath) {
    if (!findProgram("dbus-send", searchPath) && findProgram("gdbus", searchPath)) {
        // The URI is percent-encoded, so no quote or backslash can end the literal early.
        return {"gdbus",
                {"call", "--session", "--dest", kFileManagerName, "--object-path", kFileManagerPath,
                 "--method", kShowItems, "['" + uri + "']", ""}};
    }
    // --print-reply makes dbus-send wait for the answer, so that its status says whether a
    // file manager took the call rather than only whether the call was sent.
    return {"dbus-send",
            {"--session", "--print-reply", std::string("--dest=") + kFileManagerName,
             "--type=method_call", kFileManagerPath, kShowItems, "array:string:" + uri, "string:"}};
}

// The composer's arguments: the texts and the attachment, then the address when there is
// one (already checked as a plain address, so it can be read as no option).
Command composer(const std::string& file, const std::string& subject, const std::string& text,
                 const std::string& to) {
    Command c{"xdg-email", {"--subject", subject, "--body", text, "--attach", file}};
    if (!to.empty()) c.arguments.push_back(to);
    return c;
}

// The programs to try for one share, in order, each as found in `searchPath`.
std::vector<Attempt> attemptsFor(const std::string& file, const std::string& subject,
                                 const std::string& text, const std::string& to,
                                 const std::string& searchPath, std::vector<std::string>& notes) {
    const std::pair<Command, const char*> commands[] = {
        {composer(file, subject, text, to), DesktopShareSheet::kEmail},
        {showInFileManager(fileUri(file), searchPath), DesktopShareSheet::kFileManager},
        {{"xdg-open", {fs::path(file).parent_path().string()}}, DesktopShareSheet::kOpener},
    };
    std::vector<Attempt> attempts;
    for (const auto& [command, app] : commands) {
        if (std::optional<std::string> path = findProgram(command.name, searchPath))
            attempts.push_back({*path, command.arguments, app});
        else
            notes.push_back("share: no " + command.name + " on this desktop");
    }
    return attempts;
}

// Starts `a` with no shell: stdin and stdout on /dev/null, stderr shared with the app.
pid_t start(const Attempt& a, std::string& why) {
    std::vector<char*> argv{const_cast<char*>(a.program.c_str())};
    for (const std::string& s : a.arguments)
        argv.push_back(const_cast<char*>(s.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // A composer may stay open long after the share: it must not keep the app's own files
    // (the preference store, the audio device) open with it.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The helper thread's blocked signals and the app's ignored ones are not the program's.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : {SIGPIPE, SIGINT, SIGTERM, SIGCHLD, SIGHUP})
        sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    int err = posix_spawn(&pid, a.program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) {
        why = std::strerror(err);
        return -1;
    }
    return pid;
}

// Waits for `pid` up to `patience` seconds; `status` is its wait status once it ended.
Ran waitFor(pid_t pid, double patience, int& status) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double>(patience);
    for (;;) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ran::Succeeded : Ran::Failed;
        // Someone else reaped it (children ignored app-wide): it ran, its status is lost.
        if (r < 0 && errno != EINTR) return Ran::StatusLost;
        if (Clock::now() >= until) return Ran::StillRunning;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string describe(int status) {
    if (WIFEXITED(status)) return "ended with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "was stopped by signal " + std::to_string(WTERMSIG(status));
    return "ended";
}

// One share on its helper thread: the programs in turn, then the outcome to the main thread.
struct Job {
    Job(MainThreadQueue::Poster q, ShareSheet::Done d, double p)
        : queue(std::move(q)), done(std::move(d)), patience(p) {}

    MainThreadQueue::Poster queue;
    ShareSheet::Done done;
    double patience;
    std::vector<Attempt> attempts;
    std::vector<std::string> notes;

    void report(ShareOutcome outcome, const std::string& app) {
        queue.post([notes = std::move(notes), done = std::move(done), outcome, app] {
            // The log belongs to the main thread: the helper's notes are written here.
            for (const std::string& n : notes)
                Log::info(n);
            if (done) done(outcome, app);
        });
    }

    void run() {
        for (const Attempt& a : attempts) {
            std::string why;
            pid_t pid = start(a, why);
            if (pid < 0) {
                notes.push_back("share: cannot start " + a.program + ": " + why);
                continue;
            }
            int status = 0;
            Ran ran = waitFor(pid, patience, status);
            if (ran == Ran::Succeeded) {
                notes.push_back("share: " + a.program + " took the file");
                report(ShareOutcome::Shared, a.app);
                return;
            }
            if (ran == Ran::StatusLost) {
                notes.push_back("share: " + a.program + " ran; its status is not known");
                report(ShareOutcome::NotDetermined, a.app);
                return;
            }
            if (ran == Ran::StillRunning) {
                notes.push_back("share: " + a.program + " still runs; the file is with it");
                report(ShareOutcome::NotDetermined, a.app);
                // Waited for to the end, so that it leaves no zombie behind.
                while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
                }
                return;
            }
            notes.push_back("share: " + a.program + " " + describe(status));
        }
        notes.push_back("share: no program on this desktop took the file");
        report(ShareOutcome::NotShared, "");
    }
};

} // namespace

std::string fileUri(const std::string& absolutePath) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char c : absolutePath) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           c == '/';
        if (plain) {
            uri += char(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

std::optional<std::string> findProgram(const std::string& name, const std::string& searchPath) {
    if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    std::size_t from = 0;
    while (from <= searchPath.size()) {
        std::size_t to = searchPath.find(':', from);
        if (to == std::string::npos) to = searchPath.size();
        std::string folder = searchPath.substr(from, to - from);
        from = to + 1;
        if (folder.empty() || folder.front() != '/') continue;
        std::string path = (fs::path(folder) / name).string();
        struct stat st {};
        if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0)
            return path;
    }
    return std::nullopt;
}

DesktopShareSheet::DesktopShareSheet(MainThreadQueue& queue, std::string searchPath,
                                     double patience)
    : queue_(queue.poster()), searchPath_(std::move(searchPath)), patience_(patience) {}

void DesktopShareSheet::share(const std::string& file, const std::string& subject,
                              const std::string& text, Done done) {
    offer(file, subject, text, {}, std::move(done));
}

void DesktopShareSheet::email(const std::string& file, const std::string& subject,
                              const std::string& text, const std::string& to, Done done) {
    if (to.empty() || isPlainEmailAddress(to)) {
        offer(file, subject, text, to, std::move(done));
        return;
    }
    // Never handed on: the composer opens without an address, and the parent types it.
    Log::warning("share: the address given is not a plain e-mail address; the mail goes "
                 "without it");
    offer(file, subject, text, {}, std::move(done));
}

void DesktopShareSheet::offer(const std::string& file, const std::string& subject,
                              const std::string& text, const std::string& to, Done done) {
    auto job = std::make_shared<Job>(queue_, std::move(done), patience_);
    std::error_code ec;
    if (!fs::path(file).is_absolute() || !fs::is_regular_file(file, ec)) {
        job->notes.push_back("share: \"" + file + "\" is not a file to offer");
        job->report(ShareOutcome::NotShared, "");
        return;
    }
    const char* path = std::getenv("PATH");
    const std::string searchPath = !searchPath_.empty() ? searchPath_ : path ? path : "";
    job->attempts = attemptsFor(file, subject, text, to, searchPath, job->notes);
    try {
        std::thread([job] { job->run(); }).detach();
    } catch (const std::system_error& e) {
        job->notes.push_back(std::string("share: no helper thread: ") + e.what());
        job->report(ShareOutcome::NotShared, "");
    }
}

} // namespace pavo
