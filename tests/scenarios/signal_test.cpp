#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/run_program.h"

namespace pavo::test {
namespace {

// Whether process `pid` catches both SIGINT and SIGTERM now, or has already ended: until
// then a signal would find nothing of ours to take it.
bool catchingOrGone(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("State:", 0) == 0 && line.find('Z') != std::string::npos) return true;
        if (line.rfind("SigCgt:", 0) != 0) continue;
        unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
        auto bit = [](int s) { return 1ull << (s - 1); };
        return (mask & bit(SIGINT)) && (mask & bit(SIGTERM));
    }
    return !in.is_open();
}

// Ctrl-C and `kill` (or `timeout`) end a run in a window as in headless: the run stops at
// its next frame, says so in one line and ends with 128 + the signal, writing no dump. The
// headless run is given frames enough for minutes: it ends at all only if it heard.
TEST(Signals, InterruptAndTerminateEndARunPromptly) {
    struct Case {
        bool headless;
        int signal;
        const char* name;
    };
    const Case cases[] = {
        {true, SIGINT, "SIGINT"},
        {true, SIGTERM, "SIGTERM"},
        {false, SIGINT, "SIGINT"},
        {false, SIGTERM, "SIGTERM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.headless ? "headless " : "window ") + c.name);
        TempDir dir;
        std::string dump = dir.str() + "/dump.json";
        std::vector<std::string> args = {"--data-dir", dir.str() + "/data", "--skip-intro"};
        if (c.headless)
            args.insert(args.end(), {"--headless", "--frames", "36000", "--dump", dump});
        StartedProgram started = startProgram(args, dir);
        ASSERT_GT(started.pid, 0);
        while (!catchingOrGone(started.pid))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        kill(started.pid, c.signal);
        ProgramRun r = waitProgram(started);
        EXPECT_FALSE(r.signalled) << "the program caught it and ended by itself";
        EXPECT_EQ(r.status, 128 + c.signal) << r.output;
        EXPECT_NE(r.output.find(std::string("stopped by ") + c.name), std::string::npos)
            << r.output;
        EXPECT_FALSE(std::ifstream(dump).good()) << "an interrupted run writes no dump";
    }
}

} // namespace
} // namespace pavo::test
