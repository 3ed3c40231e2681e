/*
 * Checks the sheet on which shapes are laid and the walls around it, in a bare scene stepped at 60
 * frames per second without input. One group loads the sheet from scene text and switches its
 * clicking off and on, by call and by operation name, watching its position. The other adds a
 * bordered area to the same fixture and throws loose bodies at it, so the physics, not just the
 * collider numbers, shows which sides are closed. Components are given a frame to start before
 * they are examined.
 */
#include "composition/feuille.h"

#include <gtest/gtest.h>

#include <memory>

#include "composition/feuille_bords.h"
#include "platform/engine/collider.h"
#include "platform/engine/physics.h"
#include "platform/engine/platform.h"
#include "platform/engine/resources.h"
#include "platform/engine/rigidbody.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/scene_loader.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

constexpr float kFrame = 1 / 60.f;

// The members depend on one another in declaration order: the resources read from the directory,
// the platform points at the resources and the scene refers to the platform. Reordering them would
// build or destroy one while another still needs it.
struct Feuille : ::testing::Test {
    Feuille() { platform.resources = &res; }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.frame(kFrame, Input{});
    }
    test::TempDir dir;
    Resources res{dir.str(), nullptr};
    Platform platform;
    Scene scene{platform};
};

TEST_F(Feuille, CoveringWindowsMoveTheSheetAwayOrKeepItAndBlockTheTurning) {
    ASSERT_TRUE(loadScene(scene, R"(<Scene>
        <Object name="Feuille" position="0 0 0"><_feuille clicAutoriser="false"/>
          <Object name="Formes"><Object name="+RondBleu1" position="2 3 0"/></Object>
        </Object></Scene>)",
                          "test"));
    frames(1);
    SceneObject& feuille = *scene.find("Feuille");
    SceneObject& forme = *scene.find("+RondBleu1");
    auto& f = *feuille.getComponent<_feuille>();
    EXPECT_FALSE(f.clicAutoriser) << "the scene's value";

    f.autoriseLeClic(); // as the share window closing, with nothing having covered it
    EXPECT_TRUE(f.clicAutoriser);

    // Windows reach the sheet by name, with a number for the flag.
    ASSERT_TRUE(scene.dispatch(feuille, "interditLeClic", 1));
    EXPECT_FALSE(f.clicAutoriser);
    // The default way of blocking clicks parks the sheet far to the right. The shape is a child,
    // so its world x goes from 2 to 2 + 5555 = 5557.
    EXPECT_EQ(feuille.position(), (Vec3{5555, 0, 0}));
    EXPECT_EQ(forme.position(), (Vec3{5557, 3, 0})) << "its shapes go with it";

    ASSERT_TRUE(scene.dispatch(feuille, "autoriseLeClic"));
    EXPECT_TRUE(f.clicAutoriser);
    EXPECT_EQ(forme.position(), (Vec3{2, 3, 0})) << "back to the same place";

    // Starting off the origin makes the effect visible: with `false` the sheet is not left where
    // it stands but put back at its usual place, while clicks are still refused.
    feuille.setPosition({1, 1, 0});
    f.interditLeClic(false);
    EXPECT_FALSE(f.clicAutoriser);
    EXPECT_EQ(feuille.position(), (Vec3{0, 0, 0})) << "stays in view";
}

// Adds the bordered area to the sheet fixture. The box is attached before the border component,
// which resizes it when the frame starts it.
struct Bords : Feuille {
    Bords() {
        // The screen is 10 units high: the walls' inner edges (x 6.5, y ±4.8 from the
        // object) frame it; the area's box sits on layer 13 as the scene gives it.
        SceneObject& o = scene.create("Bords_feuille");
        o.setLayer(13);
        o.addComponent<BoxCollider>();
        bords = o.addComponent<_feuilleBords>();
        frames(1);
    }
    // A loose shape on the sheet's layer, moving at `v` units per second.
    SceneObject& forme(Vec2 at, Vec2 v, Vec2 size = {1, 1}) {
        // Layer 9 is also the walls' layer, so the shape can hit them. Without gravity it keeps
        // the velocity it was given until something stops it.
        SceneObject& o = scene.create("forme");
        o.setLayer(9);
        o.setPosition({at.x, at.y, 0});
        o.addComponent<BoxCollider>()->size = size;
        auto* rb = o.addComponent<Rigidbody>();
        rb->gravityScale = 0;
        rb->setVelocity(v);
        return o;
    }
    _feuilleBords* bords = nullptr;
};

TEST_F(Bords, WallsFollowTheTableAndLeaveTheLeftOpen) {
    SceneObject& o = bords->object();
    auto* zone = o.getComponent<BoxCollider>();
    // The framed opening is 13 by 9.6 (twice 6.5 and twice 4.8); the area's box is 10 larger in
    // both directions.
    EXPECT_EQ(zone->size, (Vec2{23, 19.6f}));
    SceneObject* murs = o.findChild("Bords");
    ASSERT_NE(murs, nullptr);
    EXPECT_EQ(murs->layer(), 9);
    struct Wall {
        Vec2 size, offset;
    };
    // Right, top, bottom, and no left wall. A wall's inner edge is its offset less half its
    // thickness: 16.5 - 10 = 6.5 for the right one, 14.8 - 10 = 4.8 for the top. The lengths
    // overrun the opening, 9.6 + 20 = 29.6 and 13 + 20 = 33, so the corners have no gap.
    std::vector<Wall> want{
        {{20, 29.6f}, {16.5f, 0}}, {{33, 20}, {0, 14.8f}}, {{33, 20}, {0, -14.8f}}};
    std::vector<Wall> got;
    // The walls are several boxes on one object, so they are gathered from its component list.
    // They are compared by index, which makes their order part of what is checked.
    for (auto& c : murs->components())
        if (auto* b = dynamic_cast<BoxCollider*>(c.get())) got.push_back({b->size, b->offset});
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_NEAR(got[k].size.x, want[k].size.x, 1e-4f) << k;
        EXPECT_NEAR(got[k].size.y, want[k].size.y, 1e-4f) << k;
        EXPECT_NEAR(got[k].offset.x, want[k].offset.x, 1e-4f) << k;
        EXPECT_NEAR(got[k].offset.y, want[k].offset.y, 1e-4f) << k;
    }
    // The area's layer must ignore the shapes' layer, or its box, which covers the sheet, would
    // push them out. Shapes and walls share layer 9, which must collide with itself.
    EXPECT_FALSE(scene.physics().layersCollide(9, 13));
    EXPECT_TRUE(scene.physics().layersCollide(9, 9));
}

TEST_F(Bords, ShapesThrownAtTheWallsStayInsideAndTheLeftIsOpen) {
    struct Case {
        const char* wall;
        Vec2 velocity;
        bool inside; // whether it must end inside the framed screen
    };
    for (const Case& c : {Case{"right", {40, 3}, true}, Case{"top", {2, 40}, true},
                          Case{"bottom", {-2, -40}, true}, Case{"left (open)", {-40, 0}, false}}) {
        // Two seconds at 40 units per second would carry a free shape 80 units, far past both
        // limits tested below.
        SceneObject& f = forme({0, 0}, c.velocity);
        frames(120);
        Vec3 p = f.position();
        if (c.inside) {
            // Half of the unit-sized shape is added to reach its edge; 0.05 allows for slight
            // penetration in the solver.
            EXPECT_LE(p.x + 0.5f, 6.5f + 0.05f) << c.wall;
            EXPECT_LE(p.y + 0.5f, 4.8f + 0.05f) << c.wall;
            EXPECT_GE(p.y - 0.5f, -4.8f - 0.05f) << c.wall;
        } else {
            EXPECT_LT(p.x, -20) << c.wall;
        }
        // The frame completes the removal, so the next shape does not start on top of this one.
        f.destroy();
        frames(1);
    }
}

TEST_F(Bords, TheAreaBoxNeitherPushesShapesOutNorLetsThemThroughEachOther) {
    SceneObject& still = forme({1, 1}, {0, 0});
    frames(30);
    EXPECT_NEAR(still.position().x, 1, 1e-4f) << "inside the area's box, left alone";
    EXPECT_NEAR(still.position().y, 1, 1e-4f);

    // They start 6 apart and close at 20 units per second, so they touch after (6 - 1) / 20 = 0.25
    // s. Had they passed through, the difference measured after a second would be negative.
    SceneObject& a = forme({-3, -2}, {10, 0});
    SceneObject& b = forme({3, -2}, {-10, 0});
    frames(60);
    EXPECT_GE(b.position().x - a.position().x, 1 - 0.05f) << "shapes meet, never overlap";

    // A shape pushed into the wall by code (a drag) is put back inside on release.
    SceneObject& pushed = forme({0, 3}, {0, 0});
    // Centred at 7, the shape spans 6.5 to 7.5 and so lies wholly inside the right wall; the
    // solver has to bring its centre back to about 6.
    pushed.setPosition({7, 3, 0});
    frames(30);
    EXPECT_LE(pushed.position().x + 0.5f, 6.5f + 0.05f);
}

} // namespace
} // namespace pavo
