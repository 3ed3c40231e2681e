/*
 * Starts the built program as a child process in a private home, waits for it or kills it, and
 * turns its output and scene dump into values a test can check. `runHeadless` writes a script,
 * passes it through `startProgram` and `waitProgram`, then parses the dump; `RunningProgram` keeps
 * the child's id instead, for tests that end it themselves. The last functions produce script
 * lines or read positions and service calls from a dump, so that one run's dump can steer the next
 * script.
 */
#include "support/run_program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

extern char** environ;

namespace pavo::test {

std::string programDir() {
    return std::filesystem::path(PAVO_BINARY).parent_path().string();
}

namespace {

// The status as `runProgram` gives it: the exit status, or 128 + the signal that ended it.
int statusOf(int st) {
    // An exit with 3 gives 3, and SIGKILL (9) gives 137. A program may also exit with 137 by
    // itself, which is why `ProgramRun` keeps `signalled` apart.
    return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

std::string nameOf(const std::string& variable) {
    // Without an "=", `find` gives npos and the whole text is the name.
    return variable.substr(0, variable.find('='));
}

// The variables set by `over` (and those it names alone, removed) replace those of `base`.
void overlay(std::vector<std::string>& base, const std::vector<std::string>& over) {
    for (const std::string& v : over) {
        // The old entries go first, so a name never stands twice in the environment, where which
        // one the child reads would be uncertain.
        std::erase_if(base, [&](const std::string& b) { return nameOf(b) == nameOf(v); });
        if (v.find('=') != std::string::npos) base.push_back(v);
    }
}

} // namespace

StartedProgram startProgram(const std::vector<std::string>& args, const TempDir& home,
                            const std::vector<std::string>& changes) {
    StartedProgram started;
    std::string out = (home.path() / "program-output.txt").string();
    started.output = out;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    // The order of the two overlays matters: the caller's changes come second, so they can replace
    // or remove even HOME and the dummy drivers.
    overlay(env, {"HOME=" + home.str(), "XDG_DATA_HOME=" + home.str() + "/xdg-data",
                  "XDG_CACHE_HOME=" + home.str() + "/xdg-cache", "SDL_VIDEODRIVER=dummy",
                  "SDL_AUDIODRIVER=dummy"});
    overlay(env, changes);
    std::vector<char*> argv{const_cast<char*>(PAVO_BINARY)};
    for (auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // These pointers lead into the strings of `env`, which must not change from here until the
    // spawn. Both lists end with a null pointer, as the spawn call requires.
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file is emptied at each start, so a second start in the same home discards the first
    // one's output.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // This must follow the opening of descriptor 1: stderr then shares its file position, and the
    // two streams do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    if (posix_spawn(&pid, PAVO_BINARY, &actions, nullptr, argv.data(), envp.data()) == 0)
        started.pid = pid;
    posix_spawn_file_actions_destroy(&actions);
    return started;
}

ProgramRun waitProgram(const StartedProgram& started) {
    ProgramRun r;
    // A program that could not start keeps status -1; waiting on its id of -1 would collect some
    // other child.
    if (started.pid > 0) {
        int st = 0;
        waitpid(started.pid, &st, 0);
        r.status = statusOf(st);
        r.signalled = WIFSIGNALED(st);
    }
    std::ifstream in(started.output);
    std::ostringstream s;
    s << in.rdbuf();
    r.output = s.str();
    return r;
}

ProgramRun runProgram(const std::vector<std::string>& args, const TempDir& home,
                      const std::vector<std::string>& env) {
    return waitProgram(startProgram(args, home, env));
}

namespace {

// The test's own folder becomes $DIR, and any other test folder's number N.
std::string withoutFolder(std::string text, const std::string& folder) {
    // The exact folder is replaced first, while its number is still intact; the second loop would
    // turn "pavo-test-12" into "pavo-test-N" and hide it from this search.
    for (std::size_t at; (at = text.find(folder)) != std::string::npos;)
        text.replace(at, folder.size(), "$DIR");
    const std::string other = "pavo-test-";
    for (std::size_t at = text.find(other); at != std::string::npos;
         at = text.find(other, at + other.size())) {
        std::size_t end = at + other.size();
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        text.replace(at + other.size(), end - at - other.size(), "N");
    }
    return text;
}

// With PAVO_KEEP_DUMPS=FOLDER, every scenario's script and dump are kept there, named by the
// test, the script and its arguments (the test's own folder written as $DIR), so that the dumps of
// two builds can be compared file by file when a change must not change behaviour.
void keepDump(const TempDir& dir, const std::string& script, const std::vector<std::string>& extra,
              const std::string& dump) {
    const char* keep = std::getenv("PAVO_KEEP_DUMPS");
    if (!keep || !*keep) return;
    // Folder names are removed before hashing, since they differ from run to run and the same
    // script would otherwise get another file name each time.
    std::string run = withoutFolder(script, dir.str());
    for (const std::string& a : extra)
        run += "\n" + withoutFolder(a, dir.str());
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (unsigned char c : run)
        hash = (hash ^ c) * 1099511628211ull;
    // Named by the test too: two tests in parallel may run one script with different
    // surroundings (a data folder reused, the environment), and neither may overwrite the
    // other's dump.
    std::string test = "no-test";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        test = std::string(info->test_suite_name()) + "." + info->name();
    // The name becomes part of a file name, so a character such as the "/" of a parameterised test
    // turns into "_".
    for (char& c : test)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') c = '_';
    static std::map<std::string, int> seen; // a script run again in the same test
    std::string key = test + "-" + std::to_string(hash);
    // The first run of a script in a test ends in "-0", the next identical one in "-1".
    std::string name = key + "-" + std::to_string(seen[key]++);
    std::filesystem::create_directories(keep);
    std::ofstream(std::filesystem::path(keep) / (name + ".txt")) << run;
    std::ofstream(std::filesystem::path(keep) / (name + ".json")) << withoutFolder(dump, dir.str());
}

} // namespace

// A failed start gives -1, stored as 0, which here means that no child is left to wait for. The -1
// must not reach the kill call, where it would address every process this one may signal.
RunningProgram::RunningProgram(const std::vector<std::string>& args, const TempDir& home)
    : pid_(std::max(0, startProgram(args, home).pid)) {}

RunningProgram::~RunningProgram() {
    kill();
}

bool RunningProgram::ended() {
    if (pid_ == 0) return true;
    int st = 0;
    // With WNOHANG the call gives 0 while the child still runs, so only its own id means it has
    // ended.
    if (waitpid(pid_, &st, WNOHANG) != pid_) return false;
    status_ = statusOf(st);
    // Once collected, the id may be given to another process, so it is forgotten and a later
    // `kill` just returns the kept status.
    pid_ = 0;
    return true;
}

int RunningProgram::kill() {
    if (pid_ != 0) {
        ::kill(pid_, SIGKILL);
        int st = 0;
        // SIGKILL cannot be caught, so this wait ends soon and leaves no zombie. If the child had
        // already ended unnoticed, its real status is collected here rather than 137.
        waitpid(pid_, &st, 0);
        status_ = statusOf(st);
        pid_ = 0;
    }
    return status_;
}

HeadlessRun runHeadless(const TempDir& dir, const std::string& script,
                        const std::vector<std::string>& extra) {
    std::string scriptPath = dir.write("script.txt", script).string();
    std::string dumpPath = (dir.path() / "dump.json").string();
    // The seed is fixed so that runs of one script draw the same random numbers; `extra` comes
    // after these arguments.
    std::vector<std::string> args = {"--headless", "--data-dir", (dir.path() / "data").string(),
                                     "--seed",     "1",          "--script",
                                     scriptPath,   "--dump",     dumpPath};
    args.insert(args.end(), extra.begin(), extra.end());
    HeadlessRun h;
    h.run = runProgram(args, dir);
    // Without a dump file `dump` stays empty, and the caller can still look at the status and
    // output.
    std::ifstream in(dumpPath);
    if (in) {
        std::ostringstream s;
        s << in.rdbuf();
        h.dump = Json::parse(s.str());
        keepDump(dir, script, extra, s.str());
    }
    return h;
}

Json dumpAt(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return Json::parse(s.str()).value_or(Json());
}

Json dumpOfRun(const std::string& script, const std::vector<std::string>& extra) {
    TempDir dir;
    HeadlessRun h = runHeadless(dir, script, extra);
    // These checks do not stop the test, so the missing dump is handled again below.
    EXPECT_EQ(h.run.status, 0) << h.run.output;
    EXPECT_TRUE(h.dump) << h.run.output;
    return h.dump ? *h.dump : Json();
}

std::string num(double v) {
    std::ostringstream s;
    // A stream writes six significant digits by default: 2.5 gives "2.5", but 1234.5678 gives
    // "1234.57".
    s << v;
    return s.str();
}

std::string tap(double x, double y) {
    return "press " + num(x) + " " + num(y) + "\nrelease\n";
}

std::string presse(const Json& dump, const std::string& chemin) {
    const Json& o = objectAt(dump, chemin);
    EXPECT_TRUE(o.isObject()) << chemin;
    // The offset is text holding two numbers, such as "0.5 -1"; if it is empty, both stay 0 and
    // the press falls on the object's own position.
    std::istringstream decalage(fieldsOf(dump, chemin, "BoxCollider")["offset"].str());
    double dx = 0, dy = 0;
    decalage >> dx >> dy;
    return "press " + std::to_string(o["position"][0].num() + dx) + " " +
           std::to_string(o["position"][1].num() + dy) + "\nrelease\nwait 0.5\n";
}

std::string glisse(double x0, double y0, double x1, double y1, bool relache) {
    std::string s = "press " + num(x0) + " " + num(y0) + "\nframes 3\n";
    // Each point is computed from the start, so rounding does not add up and the sixth is the end
    // point. From x 0 to 3 the moves go to 0.5, 1, 1.5, 2, 2.5 and 3.
    for (int i = 1; i <= 6; ++i)
        s += "move " + num(x0 + (x1 - x0) * i / 6) + " " + num(y0 + (y1 - y0) * i / 6) +
             "\nframes 3\n";
    return relache ? s + "release\n" : s;
}

std::pair<double, double> formeDuBas(const Json& dump) {
    const double kHatY = -4.2; // the main button, as the scene places it
    std::pair<double, double> best{0, 1e9};
    for (const Json& o : dump["objects"].arr()) {
        const std::string& p = o["path"].str();
        // The "+" stands at index 16, so a later "/" marks a child of a shape, which is skipped.
        if (p.rfind("Menu/Menu_forme/+", 0) != 0 || p.find('/', 16) != std::string::npos) continue;
        // A shape whose slot reaches behind the hat is hidden and takes no press.
        if (!o["rendererEnabled"].boolean()) continue;
        const double y = o["position"][1].num();
        // Only shapes above y -3 (-4.2 + 1.2) count; the starting 1e9 lets the first one found win
        // and remains if there is none.
        if (y > kHatY + 1.2 && y < best.second) best = {o["position"][0].num(), y};
    }
    return best;
}

// The pointers lead into the dump's own array, so the dump must outlive the result and cannot be a
// temporary.
std::vector<const Json*> serviceCalls(const Json& dump, const std::string& service) {
    std::vector<const Json*> out;
    for (const Json& c : dump["services"].arr())
        if (c["service"].str() == service) out.push_back(&c);
    return out;
}

std::vector<std::string> argsOf(const Json& call) {
    std::vector<std::string> out;
    for (const Json& a : call["args"].arr())
        out.push_back(a.str());
    return out;
}

} // namespace pavo::test
