// The program: reads the command line, picks the window or the headless backend and runs it.
#include <cstdio>
#include <string>
#include <variant>

#include "platform/headless/headless_backend.h"
#include "platform/options.h"
#include "platform/program.h"
#include "platform/sdl/window_backend.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help") {
            std::fputs(pavo::usage(), stdout);
            return 0;
        }
    auto parsed = pavo::parseOptions(argc, argv);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "%s\n%s", error->c_str(), pavo::usage());
        return 2;
    }
    const pavo::Options& options = std::get<pavo::Options>(parsed);
    pavo::SystemSetup setup;
    // The command line's settings for the scene's components.
    if (options.skipIntro) setup.overrides.emplace_back("DEBUG_skip_intro", "true");
    return options.headless ? pavo::runHeadless(options, setup) : pavo::runWindow(options, setup);
}
