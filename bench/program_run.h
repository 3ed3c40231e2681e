#pragma once

// What the memory and start-up benchmarks share: the program's own world built as the
// headless program builds it, and the moments they measure at.

#include <filesystem>
#include <string>

#include "platform/program/options.h"
#include "platform/program/program.h"

namespace pavo {

class Scene;

namespace bench {

/// A fresh, empty data folder under the system's temporary folder, removed on destruction:
/// a run never sees the preferences of an earlier one (the rating popup of a fourth launch).
struct FreshDataFolder {
    FreshDataFolder();
    ~FreshDataFolder();
    FreshDataFolder(const FreshDataFolder&) = delete;
    FreshDataFolder& operator=(const FreshDataFolder&) = delete;
    std::filesystem::path path;
};

/// The options of the runs measured: the repository's resources, seed 3, 1280 × 720, no
/// intro video, the data in `dataDir`.
Options benchOptions(const std::string& dataDir);

/// What the program hands its backend for these options.
SystemSetup benchSetup(const Options& options);

/// Whether the palette holds its twenty shapes and every one has finished growing in.
bool paletteFilled(Scene& scene);

} // namespace bench
} // namespace pavo
