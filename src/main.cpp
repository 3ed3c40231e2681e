// The program: reads the command line, picks the window or the headless backend and runs it.
#include <cstdio>
#include <string>
#include <variant>

#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/options.h"
#include "platform/program.h"
#include "platform/sdl/window_backend.h"

int main(int argc, char** argv) {
    auto parsed = pavo::parseOptions(argc, argv);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "pavo: %s (pavo --help lists the options)\n", error->c_str());
        return 2;
    }
    const pavo::Options& options = std::get<pavo::Options>(parsed);
    if (options.help) {
        std::fputs(pavo::usage(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(pavo::versionText(), stdout);
        return 0;
    }
    // The log keeps every line for the dump; a family's terminal sees warnings and errors.
    pavo::Log::setEchoInfo(options.verbose);
    pavo::SystemSetup setup;
    // The command line's settings for the scene's components.
    if (options.skipIntro) setup.overrides.emplace_back("DEBUG_skip_intro", "true");
    return options.headless ? pavo::runHeadless(options, setup) : pavo::runWindow(options, setup);
}
