/*
 * Loads a small scene from XML text and checks that the layer pairs listed in its PhysicsLayers
 * element no longer collide, while unlisted and unusable pairs change nothing.
 */
#include <gtest/gtest.h>

#include "platform/engine/physics.h"
#include "platform/engine/scene.h"
#include "platform/files/scene_loader.h"

namespace pavo {
namespace {

TEST(PhysicsLayers, TheSceneFileSwitchesPairsOff) {
    Platform platform;
    Scene scene(platform);
    ASSERT_TRUE(loadScene(scene,
                          R"(<Scene><Object name="Physique">
                               <PhysicsLayers ignore="8 8; 9 8; 40 1; 2.5 3"/>
                             </Object></Scene>)",
                          "test"));
    EXPECT_FALSE(scene.physics().layersCollide(8, 8));
    // Listed as "9 8" and asked as 8, 9: the order within a pair does not matter.
    EXPECT_FALSE(scene.physics().layersCollide(8, 9));
    // Layer 9 was switched off against 8 alone, so it still meets itself.
    EXPECT_TRUE(scene.physics().layersCollide(9, 9));
    EXPECT_TRUE(scene.physics().layersCollide(2, 3)) << "a pair that is not two layers is skipped";
}

} // namespace
} // namespace pavo
