/*
 * Checks how the translation manager is obtained: null when there is nothing to find or build, the
 * component already in the scene, or one made from the template and then reused.
 */
#include <gtest/gtest.h>

#include "language/trad_manager.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

struct TradManagerTest : ::testing::Test {
    TradManagerTest() {
        // Echo is switched off for the test and back on in the destructor, as the setting is
        // shared by the whole process.
        Log::setEcho(false);
        platform.resources = &resources;
    }
    ~TradManagerTest() override { Log::setEcho(true); }
    test::TempDir dir;
    Resources resources{dir.str(), nullptr};
    Platform platform;
};

TEST_F(TradManagerTest, FoundInTheSceneOrMadeFromItsTemplateOnce) {
    {
        // The inner block ends this scene before the template is written, so the next lookup
        // cannot be answered by its manager.
        Scene scene(platform);
        EXPECT_EQ(TradManager::GetInstance(scene), nullptr) << "no object and no template";
        auto& o = scene.create("TradManager");
        auto* t = o.addComponent<TradManager>();
        EXPECT_EQ(TradManager::GetInstance(scene), t);
    }
    dir.write("Traductions/TradManager.xml",
              "<Template><Object name=\"Gabarit\"><TradManager/></Object></Template>");
    Scene scene(platform);
    TradManager* made = TradManager::GetInstance(scene);
    ASSERT_NE(made, nullptr) << "the instance of the last scene died with it";
    // The template's own object name, "Gabarit", is replaced.
    EXPECT_EQ(made->object().name(), "TradManager");
    EXPECT_EQ(TradManager::GetInstance(scene), made);
    EXPECT_EQ(scene.roots().size(), 1u) << "made once";
}

} // namespace
} // namespace pavo
