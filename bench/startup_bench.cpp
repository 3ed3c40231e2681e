// How soon the program shows its first frame and fills its palette, measured from outside:
// each run is a new process of this program (started as the program starts, with a fresh
// data folder), and the clock runs from just before the process is made to the moment its
// report arrives on a pipe. Beside the program, plain SDL programs show one picture the same
// way, the one the program's first frame shows (the intro's cover, which hides the paper):
// the floor of the same run.
//
//   pavo_startup [RUNS]        every row, RUNS times each (5 by default), medians printed
//   pavo_startup --child MODE  one run, reporting on fd 3 (used by the rows above)

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/program_run.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/headless/headless_backend.h"
#include "platform/media/sdl_desktop.h"
#include "platform/sdl/window_backend.h"

extern char** environ;

namespace pavo::bench {
namespace {

constexpr int kReportFd = 3;
using Clock = std::chrono::steady_clock;

void say(const char* what) {
    std::string line = std::string(what) + "\n";
    if (write(kReportFd, line.data(), line.size()) < 0) std::_Exit(3);
}

// ---- the children -------------------------------------------------------------------------

// Reports the end of the first frame (drawn and presented) and of the frame in which the
// palette is full, then ends the process at once: what comes after is not measured.
void watch(Scene& scene, bool first) {
    scene.atEndOfFrame([&scene, first] {
        if (first) say("first");
        if (paletteFilled(scene)) {
            say("palette");
            std::_Exit(0);
        }
        watch(scene, false);
    });
}

int childProgram(bool headless) {
    Log::setEcho(false);
    FreshDataFolder data;
    Options options = benchOptions(data.path.string());
    options.headless = headless;
    options.frames = 1200; // the palette fills in about 200; a run that never fills ends
    SystemSetup setup = benchSetup(options);
    setup.hook = [](Scene& s) { watch(s, true); };
    return headless ? runHeadless(options, setup) : runWindow(options, setup);
}

// The plain SDL floor: one picture, the intro's cover, loaded and drawn once.
int childPlain(bool headless) {
    std::string cover = std::string(PAVO_SOURCE_DIR) + "/resources/Divers_png/intro_couverture.png";
    if (headless) sdlUseDummyDevices();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = nullptr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* r = nullptr;
    if (headless) {
        target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
        r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    } else {
        window = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                  720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        r = window ? SDL_CreateRenderer(window, -1,
                                        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                            SDL_RENDERER_PRESENTVSYNC)
                   : nullptr;
    }
    SDL_Surface* picture = r ? IMG_Load(cover.c_str()) : nullptr;
    SDL_Texture* t = picture ? SDL_CreateTextureFromSurface(r, picture) : nullptr;
    if (!t) return 1;
    SDL_RenderClear(r);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderPresent(r);
    say("first");
    std::_Exit(0);
}

// ---- the parent ---------------------------------------------------------------------------

struct Sample {
    double first = -1, palette = -1; ///< milliseconds; -1: not reported
};

// One child run of `mode`, timed from just before it is made.
Sample runChild(const std::string& self, const std::string& mode) {
    int fds[2];
    Sample s;
    if (pipe(fds) != 0) return s;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The read end first: it may be the very number the report goes to.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kReportFd);
    std::vector<std::string> args{self, "--child", mode};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    Clock::time_point t0 = Clock::now();
    pid_t pid = -1;
    int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned == 0) {
        FILE* in = fdopen(fds[0], "r");
        char line[64];
        while (in && std::fgets(line, sizeof line, in)) {
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            if (std::strncmp(line, "first", 5) == 0) s.first = ms;
            if (std::strncmp(line, "palette", 7) == 0) s.palette = ms;
        }
        if (in) std::fclose(in);
        int status = 0;
        waitpid(pid, &status, 0);
    } else {
        close(fds[0]);
    }
    return s;
}

double median(std::vector<double> v) {
    v.erase(std::remove(v.begin(), v.end(), -1.0), v.end());
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The floor's runs and the program's taking turns, so that a change in the machine's load
// while the rows run weighs on both alike, and each run of the program has a floor run
// beside it.
void rows(const std::string& self, const std::string& mode, int runs) {
    std::vector<double> plain, first, palette, ratios;
    for (int i = 0; i < runs; ++i) {
        Sample floor = runChild(self, "plain-" + mode);
        Sample s = runChild(self, "pavo-" + mode);
        plain.push_back(floor.first);
        first.push_back(s.first);
        palette.push_back(s.palette);
        if (floor.first > 0 && s.first > 0) ratios.push_back(s.first / floor.first);
    }
    std::sort(ratios.begin(), ratios.end());
    const double f0 = median(plain), f = median(first), p = median(palette);
    std::printf("| plain SDL %-6s | %8.1f | %10s | |\n", mode.c_str(), f0, "-");
    std::printf("| pavo %-11s | %8.1f | %10s | %s", mode.c_str(), f,
                p < 0 ? "-" : std::to_string(int(p + 0.5)).c_str(),
                f0 > 0 && f > 0 ? (std::to_string(f / f0).substr(0, 4) + "x").c_str() : "");
    if (!ratios.empty()) std::printf(" (each run: %.2f-%.2fx)", ratios.front(), ratios.back());
    std::printf(" |\n");
    std::fflush(stdout);
}

// A private X server for the window rows when there is no display; its pid, or -1.
pid_t startXvfb() {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return -1;
    std::string display = ":" + std::to_string(90 + getpid() % 9);
    std::vector<std::string> args{"Xvfb",        display,     "-screen", "0",
                                  "1600x900x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    setenv("DISPLAY", display.c_str(), 1);
    usleep(1500 * 1000); // the server takes a moment to listen
    return pid;
}

int parent(const std::string& self, int runs) {
    std::printf("| run              | first ms | palette ms | first vs plain SDL |\n"
                "|------------------|----------|------------|--------------------|\n");
    rows(self, "headless", runs);
    pid_t xvfb = std::getenv("DISPLAY") ? 0 : startXvfb();
    if (xvfb < 0) {
        std::printf("(no display and no Xvfb: no window rows)\n");
        return 0;
    }
    rows(self, "window", runs);
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return 0;
}

} // namespace
} // namespace pavo::bench

int main(int argc, char** argv) {
    using namespace pavo::bench;
    std::string self = std::filesystem::canonical("/proc/self/exe").string();
    if (argc == 3 && std::string(argv[1]) == "--child") {
        std::string mode = argv[2];
        if (mode == "pavo-headless" || mode == "pavo-window")
            return childProgram(mode == "pavo-headless");
        return childPlain(mode == "plain-headless");
    }
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    return parent(self, runs);
}
