/*
 * Gives the benchmarks a throwaway data folder, fixed options and a test for the moment the
 * palette is full. The folder's path goes into benchOptions, whose result goes into benchSetup.
 */
#include "program_run.h"

#include <cstdlib>

#include "composition/forme_menu.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"

namespace pavo::bench {

FreshDataFolder::FreshDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pavo-bench-XXXXXX").string();
    // mkdtemp writes the folder's name over the X's in place. On failure it returns null, path
    // stays empty and the destructor removes nothing.
    if (char* made = mkdtemp(pattern.data())) path = made;
}

FreshDataFolder::~FreshDataFolder() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing out of the destructor.
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}

Options benchOptions(const std::string& dataDir) {
    Options o;
    o.resourcesDir = std::string(PAVO_SOURCE_DIR) + "/resources";
    o.seed = 3;
    o.seedGiven = true;
    o.dataDir = dataDir;
    o.lang = "FRENCH";
    o.skipIntro = true;
    return o;
}

SystemSetup benchSetup(const Options& options) {
    SystemSetup setup;
    // As the program's main does for --skip-intro.
    if (options.skipIntro) setup.overrides.emplace_back("DEBUG_skip_intro", "true");
    return setup;
}

bool paletteFilled(Scene& scene) {
    SceneObject* menu = scene.find("Menu_forme");
    auto* palette = menu ? menu->getComponent<_formeMenu>() : nullptr;
    if (!palette) return false;
    int grown = 0;
    // An entry with a tween still running is not counted, so with exactly twenty entries a single
    // tween gives false.
    for (const ObjectRef& o : palette->formesDuMenu)
        if (o && scene.tweens().count(*o.get()) == 0) ++grown;
    return grown >= 20;
}

} // namespace pavo::bench
