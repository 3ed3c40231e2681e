// The program: reads the command line, picks the window or the headless backend and runs it.
#include <cstdio>
#include <string>
#include <variant>

#include "platform/desktop/data_folder.h"
#include "platform/desktop/instance_lock.h"
#include "platform/engine/log.h"
#include "platform/headless/headless_backend.h"
#include "platform/program/options.h"
#include "platform/program/program.h"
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
    // Two copies on one store would each write over what the other kept.
    const std::string dataFolder = pavo::appDataFolder(options.dataDir);
    pavo::InstanceLock lock(dataFolder);
    if (!lock.held()) {
        std::fprintf(stderr, "pavo: another copy is already running on %s; this one stops\n",
                     dataFolder.c_str());
        return 1;
    }
    // Under the lock, so that a second copy started at once never moves it half-way too.
    if (options.dataDir.empty()) pavo::moveEarlierDataFolder(dataFolder);
    pavo::SystemSetup setup;
    // The command line's settings for the scene's components.
    if (options.skipIntro) setup.overrides.emplace_back("DEBUG_skip_intro", "true");
    if (options.noQuit) setup.overrides.emplace_back("sansQuitter", "true");
    if (options.developer) setup.overrides.emplace_back("developpeur", "true");
    return options.headless ? pavo::runHeadless(options, setup) : pavo::runWindow(options, setup);
}
