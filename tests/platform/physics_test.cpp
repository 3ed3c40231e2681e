#include "platform/engine/physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/log.h"
#include "platform/engine/platform.h"
#include "platform/engine/rigidbody.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace pavo {
namespace {

// Sixty of these make one second of scene time, so after frames(60) a speed in units per second
// reads directly as a distance.
constexpr float kFrame = 1 / 60.f;

// Gives each test its own Platform and Scene, with short helpers to build, advance and query them.
struct PhysicsTest : ::testing::Test {

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.frame(kFrame, Input{});
    }
    // The size is written after the collider has been added, so the physics has to pick up fields
    // changed later, not just those present when the component appeared.
    SceneObject& box(const std::string& name, Vec3 at, Vec2 size = {1, 1}) {
        SceneObject& o = scene.create(name);
        o.setPosition(at);
        o.addComponent<BoxCollider>()->size = size;
        return o;
    }
    // A dynamic box that ignores gravity, for tests that steer it with velocities.
    Rigidbody& floating(SceneObject& o) {
        auto* rb = o.addComponent<Rigidbody>();
        rb->gravityScale = 0;
        return *rb;
    }
    // Asks the physics directly and runs no frame, so the answer reflects the objects as they
    // stand at the call.
    std::vector<SceneObject*> at(Vec2 p) { return scene.physics().objectsAt(p); }
    bool logged(const std::string& part) const {
        return std::any_of(Log::lines().begin(), Log::lines().end(), [&](const LogLine& l) {
            return l.text.find(part) != std::string::npos;
        });
    }

    // Must stay above scene: members are built in declaration order and destroyed in reverse, so
    // the platform exists before the scene that is constructed from it and outlives it.
    Platform platform;
    Scene scene{platform};
};

// ---- picking -----------------------------------------------------------------------------

TEST_F(PhysicsTest, PickingFindsEveryOverlappingColliderBeforeAnyStep) {
    // In x, near covers -1 to 1 and far covers -0.5 to 1.5, so 0.2 lies in both and 1.4 only in
    // far. Their different depths play no part, and the order of the two results is left open.
    SceneObject& near = box("near", {0, 0, -1}, {2, 2});
    SceneObject& far = box("far", {0.5f, 0, 4}, {2, 2});
    auto both = at({0.2f, 0.3f});
    EXPECT_EQ(both.size(), 2u);
    EXPECT_NE(std::find(both.begin(), both.end(), &near), both.end());
    EXPECT_NE(std::find(both.begin(), both.end(), &far), both.end());
    EXPECT_EQ(at({1.4f, 0}), std::vector<SceneObject*>{&far});
    EXPECT_TRUE(at({5, 5}).empty());
    frames(3); // static colliders stay put and stay pickable
    EXPECT_EQ(at({0.2f, 0.3f}).size(), 2u);
}

TEST_F(PhysicsTest, PickingFollowsRotationScaleOffsetAndParents) {
    struct Case {
        const char* name;
        float rotation;
        Vec2 scale, size, offset, point;
        bool inside;
    };
    // Worked examples: a unit box stretched to 2 by 1 and turned 90 degrees reaches 1 up but only
    // 0.5 across, so (0, 0.9) hits and (0.9, 0) misses. A 2 by 2 box turned 45 degrees has its
    // tips at about 1.41, so 1.3 on the axis hits, while (0.9, 0.9) lies beyond the flank. Offsets
    // turn and mirror with the object: (2, 0) turned 90 degrees becomes (0, 2).
    for (const Case& c : std::vector<Case>{
             {"turned, stretched: long side up", 90, {2, 1}, {1, 1}, {}, {0, 0.9f}, true},
             {"turned, stretched: short side across", 90, {2, 1}, {1, 1}, {}, {0.9f, 0}, false},
             {"diamond tip", 45, {1, 1}, {2, 2}, {}, {1.3f, 0}, true},
             {"diamond flank", 45, {1, 1}, {2, 2}, {}, {0.9f, 0.9f}, false},
             {"offset turns too", 90, {1, 1}, {1, 1}, {2, 0}, {0, 2}, true},
             {"offset not left unturned", 90, {1, 1}, {1, 1}, {2, 0}, {2, 0}, false},
             {"mirrored offset", 0, {-1, 1}, {1, 1}, {1, 0}, {-1, 0}, true},
             {"mirrored offset, other side", 0, {-1, 1}, {1, 1}, {1, 0}, {1, 0}, false},
             {"flattened", 0, {0, 1}, {1, 1}, {}, {0, 0}, false},
         }) {
        // A separate scene for each row keeps the colliders of earlier rows out of the count.
        Platform p;
        Scene s(p);
        SceneObject& o = s.create("o");
        o.setRotation(c.rotation);
        o.setLocalScale({c.scale.x, c.scale.y, 1});
        auto* col = o.addComponent<BoxCollider>();
        col->size = c.size;
        col->offset = c.offset;
        EXPECT_EQ(s.physics().objectsAt(c.point).size(), c.inside ? 1u : 0u) << c.name;
    }

    SceneObject& parent = scene.create("parent");
    parent.setPosition({10, 0, 0});
    // The child's unit box becomes 3 wide through its parent and spans 8.5 to 11.5, which puts
    // 11.4 inside and 11.6 outside. With the parent at 20 the right edge is at 21.5.
    parent.setLocalScale({3, 3, 1});
    SceneObject& child = scene.create("child", &parent);
    child.addComponent<BoxCollider>();
    EXPECT_EQ(at({11.4f, 0}), std::vector<SceneObject*>{&child});
    EXPECT_TRUE(at({11.6f, 0}).empty());
    parent.setPosition({20, 0, 0}); // moved by code, no step in between
    EXPECT_EQ(at({21.4f, 1.4f}), std::vector<SceneObject*>{&child});
}

TEST_F(PhysicsTest, ConcavePolygonIsPickedOnlyInsideItsOutline) {
    SceneObject& o = scene.create("l");
    o.addComponent<PolygonCollider>()->path = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    EXPECT_EQ(at({2.5f, 0.5f}).size(), 1u);
    EXPECT_EQ(at({0.5f, 2.5f}).size(), 1u);
    EXPECT_TRUE(at({2, 2}).empty());   // inside the hull, outside the L
    EXPECT_TRUE(Log::lines().empty()); // a path set just after the collider is not an error
}

TEST_F(PhysicsTest, DisabledColliderAndInactiveObjectAreNotPicked) {
    SceneObject& o = box("o", {});
    auto* col = o.getComponent<BoxCollider>();
    // Disabling the only collider takes the whole body out of the world, not just the shape out of
    // picking. Both directions must show at once, as no frame runs in this test.
    col->setEnabled(false);
    EXPECT_TRUE(at({0, 0}).empty());
    EXPECT_FALSE(scene.physics().hasBody(o));
    col->setEnabled(true);
    EXPECT_EQ(at({0, 0}).size(), 1u);
    o.setActive(false);
    EXPECT_TRUE(at({0, 0}).empty());
    o.setActive(true);
    EXPECT_EQ(at({0, 0}).size(), 1u);
}

// ---- bodies ------------------------------------------------------------------------------

TEST_F(PhysicsTest, LayerMatrixDecidesWhetherBoxesMeet) {
    struct Case {
        int layerA, layerB;
        bool ignoreThem;
        bool passThrough;
    };
    for (const Case& c : std::vector<Case>{
             {1, 2, false, false}, {1, 2, true, true}, {3, 3, true, true}, {1, 3, false, false}}) {
        Platform p;
        Scene s(p);
        // The pair is switched off before either body exists, so the filter has to hold for shapes
        // created afterwards.
        if (c.ignoreThem) s.physics().ignoreLayerCollision(c.layerA, c.layerB);
        auto make = [&](const char* name, float x, float vx, int layer) -> SceneObject& {
            SceneObject& o = s.create(name);
            o.setLayer(layer);
            o.setPosition({x, 0, 0});
            o.addComponent<BoxCollider>();
            auto* rb = o.addComponent<Rigidbody>();
            rb->gravityScale = 0;
            rb->setVelocity({vx, 0});
            return o;
        };
        SceneObject& a = make("a", -2, 3, c.layerA);
        SceneObject& b = make("b", 2, -3, c.layerB);
        for (int i = 0; i < 60; ++i)
            s.frame(kFrame, Input{});
        // Started at -2 and 2 with speeds of 3 and -3, boxes that pass through stand at 1 and -1
        // after one second. Boxes that collide cannot bring their centres closer than 1, and 0.95
        // allows for a little solver overlap.
        float ax = a.position().x, bx = b.position().x;
        if (c.passThrough) {
            EXPECT_NEAR(ax, 1, 0.05f) << c.layerA << "/" << c.layerB;
            EXPECT_NEAR(bx, -1, 0.05f) << c.layerA << "/" << c.layerB;
        } else {
            EXPECT_GT(bx - ax, 0.95f) << c.layerA << "/" << c.layerB;
        }
    }
}

TEST_F(PhysicsTest, LayerMatrixIsSymmetricAndRestorable) {
    Physics& ph = scene.physics();
    EXPECT_TRUE(ph.layersCollide(4, 9));
    ph.ignoreLayerCollision(4, 9);
    EXPECT_FALSE(ph.layersCollide(4, 9));
    EXPECT_FALSE(ph.layersCollide(9, 4));
    EXPECT_TRUE(ph.layersCollide(4, 4));
    EXPECT_TRUE(ph.layersCollide(9, 10));
    // False as the third argument restores the pair. The layers are given the other way round to
    // show that one call covers both orders.
    ph.ignoreLayerCollision(9, 4, false);
    EXPECT_TRUE(ph.layersCollide(4, 9));
    ph.ignoreLayerCollision(0, 40); // out of range: ignored
    EXPECT_TRUE(ph.layersCollide(0, 31));
}

TEST_F(PhysicsTest, MassSetsHowMuchAnImpulseMoves) {
    SceneObject& heavy = box("heavy", {0, 0, 0});
    SceneObject& byArea = box("byArea", {5, 0, 0}, {2, 1});
    Rigidbody& h = floating(heavy);
    h.mass = 4;
    // A mass of 0 asks for the mass to be taken from the area of the shape, here 2 by 1.
    floating(byArea).mass = 0; // from its area: 2
    // The masses were written after the components were added, so a frame runs before the impulses
    // that depend on them.
    frames(1);
    h.addImpulse({2, 0});
    byArea.getComponent<Rigidbody>()->addImpulse({2, 0});
    // Speed gained is impulse divided by mass: 2 / 4 = 0.5 for heavy and 2 / 2 = 1 for byArea. It
    // is read back with no frame in between.
    EXPECT_NEAR(h.velocity().x, 0.5f, 1e-4f);
    EXPECT_NEAR(byArea.getComponent<Rigidbody>()->velocity().x, 1.f, 1e-4f);
    h.mass = 1; // changed at run time
    // Clears the 0.5 left from the first impulse, so the next reading is 2 / 1 = 2 and not a sum.
    h.setVelocity({});
    frames(1);
    h.addImpulse({2, 0});
    EXPECT_NEAR(h.velocity().x, 2.f, 1e-4f);
}

TEST_F(PhysicsTest, DynamicBodyFallsTurnsAndIsTeleportedWhenMovedByCode) {
    SceneObject& o = box("o", {0, 5, 3});
    Rigidbody& rb = *o.addComponent<Rigidbody>();
    // Without damping, 90 degrees per second held for 60 frames gives the quarter turn expected
    // below.
    rb.angularDamping = 0;
    rb.setAngularVelocity(90);
    frames(60);
    EXPECT_LT(o.position().y, 0.5f); // about 4.9 units in a second
    EXPECT_NEAR(o.rotation(), 90, 1);
    EXPECT_FLOAT_EQ(o.position().z, 3); // depth is the scene's, not the world's
    // A position set by code must win over the one the body has reached. The body then goes on
    // falling from there: at roughly 9.8 units per second one frame costs about 0.16, hence the
    // bounds of 9.5 and 10.
    o.setPosition({10, 10, 3});
    frames(1);
    EXPECT_NEAR(o.position().x, 10, 1e-3f);
    EXPECT_LT(o.position().y, 10);
    EXPECT_GT(o.position().y, 9.5f);
}

TEST_F(PhysicsTest, ChildBodyWritesItsWorldPlaceThroughItsParent) {
    SceneObject& parent = scene.create("parent");
    parent.setPosition({5, 0, 0});
    parent.setRotation(90);
    parent.setLocalScale({2, 2, 1});
    SceneObject& child = scene.create("child", &parent);
    child.addComponent<BoxCollider>();
    // The velocity is in world axes, so one second takes the child from (5, 0) to (5, -1). Under a
    // parent turned 90 degrees and scaled by 2 that is (-0.5, 0) in local terms; writing the world
    // place straight into the local one would end up elsewhere.
    floating(child).setVelocity({0, -1});
    frames(60);
    EXPECT_NEAR(child.position().x, 5, 1e-3f);
    EXPECT_NEAR(child.position().y, -1, 0.02f);
    EXPECT_NEAR(child.rotation(), 90, 1e-3f);
}

TEST_F(PhysicsTest, StaticColliderFollowsItsObjectAndWakesWhatRestsOnIt) {
    SceneObject& floor = box("floor", {0, 0, 0}, {10, 1});
    SceneObject& crate = box("crate", {0, 1.2f, 0});
    crate.addComponent<Rigidbody>();
    SceneObject& wall = box("wall", {5, 1, 0});
    frames(180); // long enough to fall asleep on the floor
    // The floor's top is at 0.5 and the crate is half a unit tall from its centre, so it rests at
    // 1.
    EXPECT_NEAR(crate.position().y, 1, 0.05f);
    // The wall now spans 0.2 to 1.2 and the crate -0.5 to 0.5, an overlap of 0.3. The solver
    // pushes the crate left, and the test asks for at least half of that.
    wall.setPosition({0.7f, 1, 0}); // dropped into the sleeping crate: it must make way
    frames(30);
    EXPECT_LT(crate.position().x, -0.15f);
    // With its support gone, the crate must wake as well. Half a second of falling is about 1.2
    // units, enough to go from 1 to below 0.
    floor.setPosition({100, 0, 0});
    frames(30);
    EXPECT_LT(crate.position().y, 0);
}

TEST_F(PhysicsTest, ConcaveColliderHoldsABoxInItsNotch) {
    SceneObject& cup = scene.create("cup");
    // The notch is 2 wide with its floor at 1, so a unit box rests at 1.5. If the shape were
    // filled out to its convex hull, the crate would stop on top at 4.5.
    cup.addComponent<PolygonCollider>()->path = {{-3, 0}, {3, 0},  {3, 4},  {1, 4},
                                                 {1, 1},  {-1, 1}, {-1, 4}, {-3, 4}};
    SceneObject& crate = box("crate", {0, 6, 0}, {1, 1});
    crate.addComponent<Rigidbody>();
    frames(150);
    EXPECT_NEAR(crate.position().y, 1.5f, 0.05f); // on the notch floor, not on the rim
    EXPECT_NEAR(crate.position().x, 0, 0.05f);
}

TEST_F(PhysicsTest, TriggerSensesWithoutPushing) {
    SceneObject& gate = box("gate", {0, 0, 0}, {10, 1});
    gate.getComponent<BoxCollider>()->isTrigger = true;
    SceneObject& crate = box("crate", {0, 0.8f, 0});
    crate.addComponent<Rigidbody>();
    // The crate spans 0.3 to 1.3 and the gate reaches up to 0.5, so they overlap from the start
    // and one frame is enough to report it.
    frames(1);
    EXPECT_TRUE(scene.physics().touching(crate, gate));
    frames(60);
    EXPECT_LT(crate.position().y, -2);
    EXPECT_FALSE(scene.physics().touching(crate, gate));
}

TEST_F(PhysicsTest, ScalingAnObjectRebuildsItsShape) {
    SceneObject& a = box("a", {0, 0, 0});
    floating(a);
    // Spans 1 to 2, which leaves a gap of 0.5 to the box ending at 0.5, until the scale widens it
    // about its centre.
    SceneObject& wall = box("wall", {1.5f, 0, 0});
    frames(1);
    EXPECT_FALSE(scene.physics().touching(a, wall));
    wall.setLocalScale({3, 1, 1}); // now spans 0..3 and reaches the box
    frames(1);
    EXPECT_TRUE(scene.physics().touching(a, wall));
}

TEST_F(PhysicsTest, KinematicBodyKeepsItsCourseAndDisabledRigidbodyTurnsStatic) {
    SceneObject& k = box("k", {0, 0, 0});
    auto* kin = k.addComponent<Rigidbody>();
    kin->bodyType = "kinematic";
    frames(1);
    // Gravity is left on here, unlike in the floating helper, so the unchanged height below shows
    // that the body type itself ignores it.
    kin->setVelocity({1, 0});
    frames(60);
    EXPECT_NEAR(k.position().x, 1, 0.02f);
    EXPECT_FLOAT_EQ(k.position().y, 0); // no gravity on a kinematic body

    SceneObject& d = box("d", {10, 10, 0});
    auto* rb = d.addComponent<Rigidbody>();
    // Switching off the Rigidbody leaves the collider with a body that does not move. Switched on
    // again, half a second of falling takes it about 1.2 units down from 10, past the limit of 9.
    rb->setEnabled(false);
    frames(30);
    EXPECT_FLOAT_EQ(d.position().y, 10);
    EXPECT_TRUE(scene.physics().hasBody(d)); // its collider still stands
    rb->setEnabled(true);
    frames(30);
    EXPECT_LT(d.position().y, 9);
}

// ---- rest ----------------------------------------------------------------------------------

// Damped shapes without gravity, as the sheet's are.
struct Crowd {
    PhysicsTest& t;
    std::vector<SceneObject*> shapes;
    void add(const std::string& name, Vec3 at) {
        SceneObject& o = t.box(name, at);
        t.floating(o).linearDamping = 8;
        o.getComponent<Rigidbody>()->fixedRotation = true;
        shapes.push_back(&o);
    }
    // 36 unit boxes in a 4 × 4 room between four walls: no room left to solve the overlaps.
    void packIntoRoom() {
        walls = {&t.box("left", {-2.5f, 0, 0}, {1, 6}), &t.box("right", {2.5f, 0, 0}, {1, 6}),
                 &t.box("top", {0, 2.5f, 0}, {6, 1}), &t.box("bottom", {0, -2.5f, 0}, {6, 1})};
        for (int i = 0; i < 36; ++i)
            add("s" + std::to_string(i),
                {-1.5f + float(i % 6) * 0.6f, -1.5f + float(i / 6) * 0.6f, 0});
    }
    // Pairs of unit boxes that lie in each other.
    int overlaps() const {
        int n = 0;
        for (std::size_t i = 0; i < shapes.size(); ++i)
            for (std::size_t j = i + 1; j < shapes.size(); ++j)
                n += lieInEachOther(*shapes[i], *shapes[j]);
        return n;
    }
    // Two boxes that lie deep in each other and touch no more: a stacked pair.
    std::pair<SceneObject*, SceneObject*> stackedPair() const {
        for (std::size_t i = 0; i < shapes.size(); ++i)
            for (std::size_t j = i + 1; j < shapes.size(); ++j)
                if (lieInEachOther(*shapes[i], *shapes[j]) &&
                    !t.scene.physics().touching(*shapes[i], *shapes[j]))
                    return {shapes[i], shapes[j]};
        return {};
    }
    static bool lieInEachOther(const SceneObject& a, const SceneObject& b) {
        Vec3 d = a.position() - b.position();
        return std::abs(d.x) < 0.95f && std::abs(d.y) < 0.95f;
    }
    std::vector<SceneObject*> walls;
};

TEST_F(PhysicsTest, OverlappingShapesWithRoomSeparateThenSleep) {
    Crowd c{*this, {}, {}};
    c.add("a", {0, 0, 0});
    c.add("b", {0.5f, 0, 0});
    frames(5);
    EXPECT_GT(scene.physics().awakeBodies(), 0);
    frames(120);
    EXPECT_EQ(scene.physics().awakeBodies(), 0);
    // The centres start 0.5 apart and unit boxes need 1; the limit of 0.98 leaves room for a small
    // overlap the solver tolerates.
    EXPECT_GE(c.shapes[1]->position().x - c.shapes[0]->position().x, 0.98f) << "pushed apart";
}

// Shapes packed into a box too small for them never solve their overlaps: without help
// the whole pack stays awake and costs the solver every step. Once it stands still it
// sleeps, and the shapes it left deep in each other lie stacked from then on: they no longer
// push each other, so what wakes the pack later costs only what it reaches.
TEST_F(PhysicsTest, APackWithNoRoomLeftSleepsOnceStillWithItsDeepOverlapsStacked) {
    Crowd c{*this, {}, {}};
    c.packIntoRoom();
    frames(5);
    EXPECT_EQ(scene.physics().awakeBodies(), 36);
    frames(180);
    EXPECT_EQ(scene.physics().awakeBodies(), 0) << "the pack stands still and sleeps";
    int overlaps = c.overlaps();
    EXPECT_GT(overlaps, 36) << "still packed: the overlaps remain";
    EXPECT_LT(scene.physics().touchingContacts(), overlaps) << "the deep ones touch no more";
    std::vector<Vec3> before;
    for (SceneObject* s : c.shapes)
        before.push_back(s->position());
    frames(30);
    for (std::size_t i = 0; i < c.shapes.size(); ++i)
        EXPECT_EQ(c.shapes[i]->position(), before[i]) << "asleep, nothing moves";
    c.shapes[14]->getComponent<Rigidbody>()->addImpulse({3, 3});
    frames(1);
    EXPECT_GE(scene.physics().awakeBodies(), 1) << "a push wakes what it reaches";
    frames(240);
    EXPECT_EQ(scene.physics().awakeBodies(), 0) << "and the pack rests again";
    for (SceneObject* s : c.shapes) { // pressed into the walls, but never through them
        EXPECT_LT(std::abs(s->position().x), 2) << s->name() << ": the walls still hold";
        EXPECT_LT(std::abs(s->position().y), 2) << s->name() << ": the walls still hold";
    }
}

// Two shapes stacked in a pack stay so while they lie in each other, wherever they are
// carried; once apart they meet again as any two shapes do.
TEST_F(PhysicsTest, StackedShapesMeetAgainOnceTheyHaveLainApart) {
    struct Case {
        const char* how;
        bool apartFirst;
        float gap; // between their centres 60 frames after they were set side by side
    };
    for (const Case& k : {Case{"carried off together", false, 0.5f},
                          Case{"one carried off first, the other brought to it", true, 1}}) {
        SCOPED_TRACE(k.how);
        Crowd c{*this, {}, {}};
        c.packIntoRoom();
        frames(180);
        ASSERT_EQ(scene.physics().awakeBodies(), 0);
        auto [a, b] = c.stackedPair();
        ASSERT_TRUE(a && b) << "the pack left two shapes stacked";
        a->setPosition({20, 0, 0});
        if (k.apartFirst) frames(1);
        b->setPosition({20.5f, 0, 0});
        frames(60);
        EXPECT_NEAR(b->position().x - a->position().x, k.gap, 0.02f);
        for (SceneObject* o : c.shapes)
            o->destroy();
        for (SceneObject* o : c.walls)
            o->destroy();
        frames(1);
    }
}

// A sleeping pack is left alone: stepping it would give the same world, at a cost that
// grows with its contacts. Each change below must still reach the world in the next frame;
// the last three wake no body, so only the change itself can call for that step.
TEST_F(PhysicsTest, ASleepingPackIsNotSteppedUntilCodeChangesIt) {
    Crowd c{*this, {}, {}};
    c.packIntoRoom();
    // Index 14 is column 2, row 2, so this shape starts near the centre with neighbours all round.
    SceneObject& middle = *c.shapes[14];
    auto touchesAShape = [&](SceneObject& o) {
        return std::any_of(c.shapes.begin(), c.shapes.end(),
                           [&](SceneObject* s) { return scene.physics().touching(o, *s); });
    };
    struct Case {
        const char* change;
        std::function<void()> make;
        // Left empty where a change shows nothing a frame later; the loop tests it first, since
        // calling an empty std::function throws.
        std::function<bool()> seen; // what the next frame shows, where it shows anything
    };
    auto woken = [&] { return scene.physics().awakeBodies() > 0; };
    const Case cases[] = {
        {"a shape pushed",
         [&] {
             middle.getComponent<Rigidbody>()->addImpulse({2, 1});
         },
         woken},
        {"a wall moved into the pack",
         [&] {
             c.walls[0]->setPosition({-2.3f, 0, 0});
         },
         woken},
        {"a post added inside the pack",
         [&] {
             box("post", {0.3f, 0.3f, 0}, {0.5f, 0.5f});
         },
         {}},
        {"a shape grown",
         [&] {
             middle.getComponent<BoxCollider>()->size = {1.2f, 1.2f};
         },
         {}},
        // Box2D drops the contacts of a refiltered body in its next step, waking nothing.
        {"a shape moved onto a layer that meets nothing",
         [&] {
             // The matrix changes before the layer, so the move to layer 5 is what parts this
             // shape from the pack. This case has to come last: afterwards the shape touches none
             // of the others, and the check at the top of the loop would fail.
             scene.physics().ignoreLayerCollision(5, 0);
             middle.setLayer(5);
         },
         [&] { return !touchesAShape(middle); }},
    };
    // The cases share one scene and their changes add up: the moved wall, the post and the grown
    // shape stay for the later ones. The 240 frames let the pack settle again each time.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        frames(240);
        ASSERT_EQ(scene.physics().awakeBodies(), 0) << "the pack came to rest";
        ASSERT_TRUE(touchesAShape(middle));
        // Taken once the pack is asleep. Thirty idle frames must leave the counter alone, and the
        // single frame after the change must add exactly one.
        int steps = scene.physics().worldSteps();
        frames(30);
        EXPECT_EQ(scene.physics().worldSteps(), steps) << "nothing changed: nothing computed";
        k.make();
        frames(1);
        EXPECT_EQ(scene.physics().worldSteps(), steps + 1) << "a change is stepped at once";
        if (k.seen) {
            EXPECT_TRUE(k.seen());
        }
    }
}

TEST_F(PhysicsTest, DestroyedObjectsLeaveTheWorld) {
    SceneObject& a = box("a", {0, 0, 0});
    a.addComponent<Rigidbody>();
    SceneObject& b = box("b", {3, 0, 0});
    SceneObject& c = box("c", {6, 0, 0});
    // Three objects make three bodies: the Rigidbody on a shares the body of its collider. The
    // count is already right before any frame.
    EXPECT_EQ(scene.physics().bodyCount(), 3);
    a.destroy();
    frames(1);
    EXPECT_EQ(scene.physics().bodyCount(), 2);
    // The object itself lives on, but with its only collider gone and no Rigidbody it has nothing
    // to keep in the world.
    b.removeComponent(b.getComponent<BoxCollider>());
    frames(1);
    EXPECT_EQ(scene.physics().bodyCount(), 1);
    EXPECT_TRUE(at({0, 0}).empty());
    EXPECT_TRUE(at({3, 0}).empty());
    frames(10);
    EXPECT_EQ(at({6, 0}), std::vector<SceneObject*>{&c});
}

TEST_F(PhysicsTest, UnusablePathLogsAndLeavesNoShapeUntilFixed) {
    SceneObject& o = scene.create("knot");
    auto* col = o.addComponent<PolygonCollider>();
    // The first and third edges cross at (0.5, 0.5), so the path encloses no simple area. It is
    // refused with a false result, a log line naming the object, and no pieces.
    EXPECT_FALSE(col->setPath({{0, 0}, {1, 1}, {1, 0}, {0, 1}}));
    EXPECT_TRUE(logged("knot"));
    EXPECT_TRUE(col->pieces().empty());
    o.addComponent<Rigidbody>();
    frames(5);
    EXPECT_TRUE(at({0.5f, 0.2f}).empty());
    EXPECT_TRUE(col->setPath({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    // A Rigidbody was added while there was no shape and frames have run since, so the point is
    // taken through the object's transform rather than assumed to be at the origin.
    EXPECT_EQ(at(o.transformPoint({0.5f, 0.5f})).size(), 1u);
}

// Shapes that are fine as paths but degenerate at the physics world's scale (slivers, tiny
// or huge scales, many points) must never reach the physics library's assertions.
TEST_F(PhysicsTest, AwkwardShapesNeverAbort) {
    // A fixed seed repeats the same shapes from run to run, so a failure can be reproduced.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> radius(0.05f, 2.f);
    std::vector<std::vector<Vec2>> paths = {
        {{0, 0}, {1, 0}, {0.5f, 1e-4f}},
        {{0, 0}, {1, 0}, {1, 1e-3f}, {0, 1e-3f}},
        {{0, 0}, {1, 0}, {1, 1}, {0.5f, 1e-5f}, {0, 1}},
        {{5000, 0}, {5001, 0}, {5000.5f, 0.01f}}, // far from its body's origin
        // Nearly collinear: handed as it is to the physics library, whose float hull finds
        // fewer than 3 corners, it would abort the process.
        {{14.8602295f, 0.627178013f},
         {15.5228109f, 1.96961844f},
         {15.6838417f, 2.30582428f},
         {15.1304474f, 1.17792296f}},
    };
    for (int k = 0; k < 12; ++k) {
        std::vector<Vec2> p;
        // From 5 corners up to 82. The angles only increase around the origin while the radius
        // jumps, which gives jagged outlines that do not cross themselves.
        int n = 5 + k * 7;
        for (int i = 0; i < n; ++i) {
            float a = 2 * kPi * float(i) / float(n), r = radius(rng);
            p.push_back({r * std::cos(a), r * std::sin(a)});
        }
        paths.push_back(p);
    }
    std::vector<SceneObject*> made;
    // The 5 hand-written paths and 12 generated ones, at four scales each, make 68 objects.
    for (std::size_t i = 0; i < paths.size(); ++i)
        for (float scale : {0.001f, 0.01f, 1.f, 300.f}) {
            SceneObject& o = scene.create("s" + std::to_string(i));
            o.setPosition({float(made.size()) * 1500, 0, 0}); // apart: overlaps are not the point
            o.setLocalScale({scale, scale, 1});
            auto* col = o.addComponent<PolygonCollider>();
            // Written straight to the field, so there is no result to check here: a path may turn
            // out unusable, and the test asks only for finite positions and no abort.
            col->path = paths[i];
            if (scale == 1) col->offset = {-3000, 2000};
            o.addComponent<Rigidbody>();
            made.push_back(&o);
        }
    frames(30);
    for (SceneObject* o : made) {
        EXPECT_TRUE(std::isfinite(o->position().x) && std::isfinite(o->position().y));
        o->setLocalScale({0.02f, 0.05f, 1}); // rebuilt at a new scale mid-run
    }
    frames(5);
    for (SceneObject* o : made)
        EXPECT_TRUE(std::isfinite(o->position().y));
}

// Numbers that are not numbers, or absurdly far, from code or a damaged file: the physics
// library aborts on the first non-finite value it is handed, so none reaches it.
TEST_F(PhysicsTest, NonFiniteAndAbsurdValuesNeverReachThePhysicsLibrary) {
    // Used to spoil one input per row: place, scale, speed or gravity scale. Huge finite numbers
    // stand beside them, since these pass a finiteness check and still lie far outside a usable
    // world.
    const float nan = std::nanf(""), inf = INFINITY;
    struct Case {
        const char* name;
        Vec3 at;
        Vec3 scale;
        Vec2 velocity;
        float gravityScale;
    };
    const Case cases[] = {
        {"nan place", {nan, nan, 0}, {1, 1, 1}, {0, 0}, 1},
        {"infinite place", {inf, -inf, 0}, {1, 1, 1}, {0, 0}, 1},
        {"far place", {1e30f, -1e38f, 0}, {1, 1, 1}, {0, 0}, 1},
        {"huge scale", {0, 0, 0}, {1e30f, 1e30f, 1}, {0, 0}, 1},
        {"nan scale", {0, 0, 0}, {nan, 1, 1}, {0, 0}, 1},
        {"nan speed", {0, 0, 0}, {1, 1, 1}, {nan, inf}, 1},
        {"nan gravity scale", {0, 0, 0}, {1, 1, 1}, {0, 0}, nan},
    };
    std::vector<SceneObject*> made;
    for (const Case& c : cases) {
        SceneObject& o = box(c.name, c.at);
        o.setLocalScale(c.scale);
        floating(o).gravityScale = c.gravityScale;
        made.push_back(&o);
    }
    // Lets the bodies come into being first, so the calls below act on existing ones.
    frames(2);
    for (std::size_t i = 0; i < made.size(); ++i) {
        // Goes to the physics directly, without the Rigidbody in between. Row i of cases belongs
        // to made[i], as both were filled in the same order.
        scene.physics().setVelocity(*made[i], cases[i].velocity);
        scene.physics().setAngularVelocity(*made[i], nan);
        scene.physics().addImpulse(*made[i], {inf, 0});
    }
    scene.physics().setGravity({nan, -9.81f});
    // Index 3 is the huge scale row, which began at a sound position. This covers a place that
    // turns bad later, where the first rows cover one that is bad from the start.
    made[3]->setPosition({nan, 0, 0}); // moved by code to nowhere after its body exists
    frames(10);
    EXPECT_TRUE(std::isfinite(scene.physics().gravity().x));
    for (SceneObject* o : made) {
        SCOPED_TRACE(o->name());
        // Bad input must not cost an object its body; it stays in the world with usable values.
        EXPECT_TRUE(scene.physics().hasBody(*o));
        Vec2 v = scene.physics().velocity(*o);
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        // A moving body writes its place back: within reach, and a number.
        EXPECT_TRUE(std::isfinite(o->position().x) && std::isfinite(o->position().y));
    }
    // The message starts with the object's name, here the first row of the table, so a log reader
    // can find the culprit.
    EXPECT_TRUE(logged("physics: nan place stands at"));
}

} // namespace
} // namespace pavo
