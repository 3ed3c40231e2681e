#include "support/run_program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace pavo::test {

ProgramRun runProgram(const std::vector<std::string>& args, const TempDir& home) {
    ProgramRun r;
    std::string out = (home.path() / "program-output.txt").string();
    std::vector<std::string> env = {"HOME=" + home.str(),
                                    "XDG_DATA_HOME=" + home.str() + "/xdg-data",
                                    "XDG_CACHE_HOME=" + home.str() + "/xdg-cache",
                                    "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        bool ours = false;
        for (const char* k :
             {"HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER="})
            ours = ours || v.rfind(k, 0) == 0;
        if (!ours) env.push_back(v);
    }
    std::vector<char*> argv{const_cast<char*>(PAVO_BINARY)};
    for (auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    if (posix_spawn(&pid, PAVO_BINARY, &actions, nullptr, argv.data(), envp.data()) == 0) {
        int st = 0;
        waitpid(pid, &st, 0);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(out);
    std::ostringstream s;
    s << in.rdbuf();
    r.output = s.str();
    return r;
}

HeadlessRun runHeadless(const TempDir& dir, const std::string& script,
                        const std::vector<std::string>& extra) {
    std::string scriptPath = dir.write("script.txt", script).string();
    std::string dumpPath = (dir.path() / "dump.json").string();
    std::vector<std::string> args = {"--headless", "--data-dir", (dir.path() / "data").string(),
                                     "--seed",     "1",          "--script",
                                     scriptPath,   "--dump",     dumpPath};
    args.insert(args.end(), extra.begin(), extra.end());
    HeadlessRun h;
    h.run = runProgram(args, dir);
    std::ifstream in(dumpPath);
    if (in) {
        std::ostringstream s;
        s << in.rdbuf();
        h.dump = Json::parse(s.str());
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
    EXPECT_EQ(h.run.status, 0) << h.run.output;
    EXPECT_TRUE(h.dump) << h.run.output;
    return h.dump ? *h.dump : Json();
}

} // namespace pavo::test
