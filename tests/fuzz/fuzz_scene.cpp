// Any text given as a scene file and as the template "Fuzz", built both ways (so that a
// template can instance itself): the scene builds what it can, then runs a few frames,
// with log lines for what it refuses.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/files/scene_loader.h"
#include "support/test_world.h"

namespace {

// The shipped templates and outlines, without the pictures and sounds: what a scene
// instances is real, and no input pays for decoding images.
void copyShippedText(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(PAVO_SOURCE_DIR) / "resources";
    for (const auto& e : fs::recursive_directory_iterator(from)) {
        const auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".xml" && ext != ".txt")) continue;
        const fs::path target = to / fs::relative(e.path(), from);
        fs::create_directories(target.parent_path());
        fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing);
    }
}

pavo::test::TestWorld& world() {
    static pavo::test::TestWorld* w = [] {
        pavo::Log::setEcho(false);
        auto* made = new pavo::test::TestWorld;
        copyShippedText(made->dir.path());
        return made;
    }();
    return *w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pavo::test::TestWorld& w = world();
    pavo::Log::clear();
    const std::string xml(reinterpret_cast<const char*>(data), size);
    std::ofstream(w.dir.path() / "Fuzz.xml", std::ios::binary | std::ios::trunc) << xml;
    pavo::Scene& scene = w.makeScene();
    pavo::loadScene(scene, xml, "fuzz");
    pavo::instantiate(scene, "Fuzz");
    w.frame(3);
    w.scene.reset();
    return 0;
}
