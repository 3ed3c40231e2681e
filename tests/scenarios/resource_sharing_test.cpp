#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/run_program.h"

namespace pavo::test {
namespace {

// The distinct pictures named by the dump's sprites (all, or only those being drawn).
std::set<std::string> picturesNamed(const Json& dump, bool drawnOnly) {
    std::set<std::string> named;
    for (const Json& o : dump["objects"].arr()) {
        if (!o.has("texture") || o["texture"].str().empty()) continue;
        if (drawnOnly && !(o["activeInHierarchy"].boolean() && o["rendererEnabled"].boolean()))
            continue;
        named.insert(o["texture"].str());
    }
    return named;
}

// The distinct sounds named by the sound fields of every active object ("a; b" lists too).
std::set<std::string> soundsNamed(const Json& dump) {
    std::set<std::string> named;
    for (const Json& o : dump["objects"].arr()) {
        if (!o["activeInHierarchy"].boolean()) continue;
        for (const Json& c : o["components"].arr())
            for (const auto& [name, value] : c["fields"].obj()) {
                if (name.rfind("sound", 0) != 0) continue;
                std::string list = value.str() + ";";
                for (std::size_t at = 0, end; (end = list.find(';', at)) != std::string::npos;
                     at = end + 1) {
                    std::string one = list.substr(at, end - at);
                    one.erase(0, one.find_first_not_of(' '));
                    if (!one.empty()) named.insert(one);
                }
            }
    }
    return named;
}

// The first frame (the intro's cover, the drawing screen waiting behind it) decodes the
// cover and what the start lays out, not the pictures it hides; once the palette is full,
// its twenty shapes share their pictures and sounds, each decoded once.
TEST(SceneResources, TheFirstFrameDecodesLittleAndThePaletteSharesEveryDecode) {
    TempDir dir;
    HeadlessRun h = runHeadless(dir,
                                "frames 1\n"
                                "dump " +
                                    (dir.path() / "premiere.json").string() +
                                    "\n"
                                    "wait 3.5\n",
                                {"--skip-intro", "--seed", "3"});
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    Json first = dumpAt(dir.path() / "premiere.json");
    ASSERT_TRUE(first.isObject());
    EXPECT_GT(picturesNamed(first, true).size(), 20u) << "the screen behind the cover";
    // The cover, the empty drawing cell kept by the drawings' manager, and one hidden
    // picture made ready after the frame was shown; the paper is laid out from its header.
    EXPECT_LE(first["resources"]["pictureDecodes"].num(), 3);

    const Json& full = *h.dump;
    const Json& store = full["resources"];
    std::set<std::string> sounds = soundsNamed(full);
    EXPECT_GE(sounds.size(), 10u);
    EXPECT_EQ(store["soundsHeld"].num(), double(sounds.size()));
    EXPECT_EQ(store["soundDecodes"].num(), double(sounds.size())) << "never one twice";
    EXPECT_LE(store["pictureDecodes"].num(), double(picturesNamed(full, false).size()));
    EXPECT_GE(store["picturesHeld"].num(), double(picturesNamed(full, true).size()));
}

} // namespace
} // namespace pavo::test
