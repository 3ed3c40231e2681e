// A sheet of the shipped scene holding more shapes than lie side by side on it: once it has
// come to rest, the shapes left deep in each other stay so. A shape pushed into the crowd
// moves the shapes near it, not the whole picture, and a sheet filled past full keeps its
// shapes in the picture.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "composition/forme.h"
#include "platform/engine/physics.h"
#include "platform/engine/rigidbody.h"
#include "platform/engine/scene_object.h"
#include "platform/files/scene_loader.h"
#include "support/shipped_scene.h"

namespace pavo {
namespace {

// The shipped scene, headless, and the shapes dropped on its sheet.
struct FullSheet : test::ShippedScene {
    std::vector<SceneObject*> shapes;

    FullSheet() : ShippedScene(3) { frames(60); }
    // Drops cols × rows shapes at once, in a grid over the drawing area.
    void dropGrid(int cols, int rows) {
        for (int i = 0; i < cols * rows; ++i)
            drop(i, {-6.5f + 13.f * float(i % cols) / float(cols - 1),
                     -4 + 8.f * float(i / cols) / float(rows - 1)});
    }
    // Drops a shape of the i-th kind (of ten) at a place of the sheet.
    SceneObject& drop(int i, Vec2 at) {
        SceneObject* o = instantiate(*scene, "Forme", scene->find("Formes"));
        auto* f = o->getComponent<_forme>();
        f->choisirUneForme(i % 10);
        f->dansLeMenu = false;
        o->setLayer(9);
        o->setPosition({at.x, at.y, 0});
        shapes.push_back(o);
        return *o;
    }
    // Runs until nothing moves; false if the sheet is still moving after `most` frames.
    bool settle(int most) {
        for (int i = 0; i < most; ++i) {
            frames(1);
            if (scene->physics().awakeBodies() == 0) return true;
        }
        return false;
    }
};

TEST(FullSheet, AShapePushedIntoTheCrowdMovesOnlyTheShapesNearIt) {
    FullSheet s;
    s.dropGrid(20, 15); // twice as many as lie side by side on the area
    ASSERT_TRUE(s.settle(900)) << "the crowded sheet comes to rest";
    std::vector<Vec3> rested;
    for (SceneObject* o : s.shapes)
        rested.push_back(o->position());

    // Carried a little way into the crowd, as a finger drags it, then let go.
    SceneObject& carried = *s.shapes[150];
    Vec3 from = carried.position();
    for (int i = 0; i <= 30; ++i) {
        carried.setPosition({from.x + 1.5f * float(i) / 30, from.y, 0});
        s.frames(1);
    }
    ASSERT_TRUE(s.settle(600)) << "and comes to rest again once let go";

    int moved = 0; // by more than a pixel or so
    for (std::size_t i = 0; i < s.shapes.size(); ++i) {
        Vec3 p = s.shapes[i]->position(), q = rested[i];
        moved += &carried != s.shapes[i] && std::hypot(p.x - q.x, p.y - q.y) > 0.05f;
        EXPECT_LE(p.x, 8.9f) << s.shapes[i]->name() << ": the right wall holds";
        EXPECT_LE(std::abs(p.y), 4.8f) << s.shapes[i]->name() << ": the top and bottom hold";
    }
    EXPECT_GT(moved, 0) << "the carried shape pushed what it met";
    EXPECT_LT(moved, int(s.shapes.size()) / 3) << "most of the picture lay still";
}

// A child fills the sheet one shape after another, past what lies side by side on it. The
// sheet is open on the left, towards the palette: a crowd that could not lie over itself
// pushed its shapes out there, out of the picture.
TEST(FullSheet, ShapesDroppedOneByOneOnAFullSheetStayInThePicture) {
    FullSheet s;
    std::mt19937 draw(11);
    std::uniform_real_distribution<float> x(-5, 8), y(-4, 4);
    for (int i = 0; i < 200; ++i) {
        // As heavy as a shape let go on the sheet, one a little over a second, as quick
        // hands drag them from the palette.
        s.drop(i, {x(draw), y(draw)}).getComponent<Rigidbody>()->mass = 99999;
        s.frames(66);
    }
    ASSERT_TRUE(s.settle(900));
    const float leftEdge = -8.89f; // of the view at 16:9
    for (SceneObject* o : s.shapes)
        EXPECT_GT(o->position().x, leftEdge) << o->name() << " lies out of the picture";
}

// A sheet at rest whose shapes all lie in view is left as it is: the pack sleeps on and the
// world is not stepped. A shape pushed out of view comes back inside, standing still, and
// the pack falls asleep again.
TEST(FullSheet, ASleepingPackStaysAsleepAndAShapeOutOfViewComesBack) {
    FullSheet s;
    s.dropGrid(20, 15);
    ASSERT_TRUE(s.settle(900));
    const float leftEdge = -8.89f;
    for (SceneObject* o : s.shapes)
        ASSERT_GT(o->position().x, leftEdge) << o->name();
    std::vector<Vec3> rested;
    for (SceneObject* o : s.shapes)
        rested.push_back(o->position());
    const int steps = s.scene->physics().worldSteps();
    s.frames(120);
    EXPECT_EQ(s.scene->physics().worldSteps(), steps) << "nothing stepped the sleeping pack";
    for (std::size_t i = 0; i < s.shapes.size(); ++i)
        EXPECT_EQ(s.shapes[i]->position().x, rested[i].x) << s.shapes[i]->name();

    // Out through the open side, as the crowd pushes one.
    SceneObject& out = *s.shapes[40];
    out.setPosition({-10, out.position().y, 0});
    s.frames(2);
    EXPECT_GE(out.position().x, leftEdge + 1) << "back inside, past the throw-away strip";
    ASSERT_TRUE(s.settle(900)) << "and the sheet comes to rest again";
    for (SceneObject* o : s.shapes)
        EXPECT_GT(o->position().x, leftEdge) << o->name();
}

} // namespace
} // namespace pavo
