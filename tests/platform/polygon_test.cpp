/*
 * Checks the splitting of a closed 2D path into convex pieces, together with the small polygon
 * helpers that go with it. Generated and literal paths go through convexPieces, whose result is
 * either a list of pieces or empty with a reason written to a string. The parameterised test
 * judges the pieces by properties rather than by an expected list, so another way of cutting still
 * passes if it keeps the rules. The plain tests pin down exact counts, refusals and helper
 * results.
 */
#include "platform/engine/polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace pavo {
namespace {

using Path = std::vector<Vec2>;

Path reversed(Path p) {
    std::reverse(p.begin(), p.end());
    return p;
}

// Corners alternate between the two radii, half a tip apart: with 5 tips that is 10 points every
// 36 degrees, even ones outer and odd ones inner. The angle grows, so the path runs
// counter-clockwise.
Path star(int tips, float outer, float inner) {
    Path p;
    for (int i = 0; i < 2 * tips; ++i) {
        float a = kPi * float(i) / float(tips), r = i % 2 ? inner : outer;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

Path circle(int n, float r) {
    Path p;
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * float(i) / float(n);
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

// Strictly turning left at every corner: what a physics polygon needs.
bool strictlyConvexCcw(const Path& p) {
    // Adding n before subtracting 1 keeps the unsigned index from wrapping at i = 0. The cross
    // product of the two edges must be above zero, so a straight corner or a repeated point fails
    // as well as a right turn.
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) <= 0) return false;
    }
    return true;
}

struct Shape {
    const char* name;
    Path path;
};

class ConvexPieces : public ::testing::TestWithParam<Shape> {};

TEST_P(ConvexPieces, PiecesAreConvexSmallAndCoverExactlyThePath) {
    // Both windings are tried, since the pieces must come out counter-clockwise whichever way the
    // path was drawn.
    for (const Path& path : {GetParam().path, reversed(GetParam().path)}) {
        std::string why;
        auto pieces = convexPieces(path, 8, &why);
        ASSERT_TRUE(pieces) << why;
        float area = 0;
        for (const Path& piece : *pieces) {
            EXPECT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), 8u);
            EXPECT_TRUE(strictlyConvexCcw(piece));
            area += signedArea(piece);
        }
        // The reversed path has a negative area while its pieces count positive, hence the
        // absolute value. Equal areas alone could hide an overlap that makes up for a gap; the
        // grid below tells them apart.
        float whole = std::abs(signedArea(path));
        EXPECT_NEAR(area, whole, 1e-4f * whole);

        // Sample a grid over the bounding box, off the grid lines of the test shapes: a point
        // is inside the path exactly when it is inside one piece (never in two).
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (Vec2 v : path) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
        }
        for (int i = 0; i < 41; ++i)
            for (int j = 0; j < 41; ++j) {
                Vec2 q{lo.x + (hi.x - lo.x) * (float(i) + 0.37f) / 41,
                       lo.y + (hi.y - lo.y) * (float(j) + 0.61f) / 41};
                int in = 0;
                for (const Path& piece : *pieces)
                    in += containsPoint(piece, q, 0);
                EXPECT_EQ(in > 0, containsPoint(path, q, 0)) << q.x << "," << q.y;
                EXPECT_LE(in, 1) << q.x << "," << q.y;
            }
    }
}

// The L has one inward corner and the comb six, while the circle is already convex and is cut only
// because its 40 points exceed the cap of 8. Names become part of the test names, so they must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ConvexPieces,
    ::testing::Values(Shape{"L", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}},
                      Shape{"Arch",
                            {{0, 0}, {1, 0}, {1, 2}, {3, 2}, {3, 0}, {4, 0}, {4, 3}, {0, 3}}},
                      Shape{"Star", star(5, 2, 0.8f)}, Shape{"Circle", circle(40, 1.5f)},
                      Shape{"Comb",
                            {{0, 0},
                             {7, 0},
                             {7, 3},
                             {6, 3},
                             {6, 1},
                             {5, 1},
                             {5, 3},
                             {4, 3},
                             {4, 1},
                             {3, 1},
                             {3, 3},
                             {2, 3},
                             {2, 1},
                             {1, 1},
                             {1, 3},
                             {0, 3}}}),
    [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

TEST(ConvexPiecesTest, ConvexPathWithFewPointsStaysOnePiece) {
    // The rectangle is passed clockwise, so a piece returned untouched would fail the orientation
    // check.
    auto pieces = convexPieces(reversed({{0, 0}, {2, 0}, {2, 1}, {0, 1}}));
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->size(), 1u);
    EXPECT_EQ((*pieces)[0].size(), 4u);
    EXPECT_TRUE(isCounterClockwise((*pieces)[0]));
}

TEST(ConvexPiecesTest, CapOnPointsIsKept) {
    auto pieces = convexPieces(circle(30, 1), 5);
    ASSERT_TRUE(pieces);
    EXPECT_GT(pieces->size(), 1u);
    for (const Path& piece : *pieces)
        EXPECT_LE(piece.size(), 5u);
}

TEST(ConvexPiecesTest, RepeatedAndCollinearPointsAreDropped) {
    // A square drawn with its closing point repeated, a doubled corner and edge midpoints.
    Path p{{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
    // Nine points come down to four: the closing point, the doubled corner and three midpoints go.
    auto pieces = convexPieces(p);
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->size(), 1u);
    EXPECT_EQ((*pieces)[0].size(), 4u);
}

TEST(ConvexPiecesTest, DegeneratePathsAreRefusedWithAReason) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Path path;
    };
    // Zero area does not catch them all: "touching itself" encloses 8 units, but its corner (2, 0)
    // lies on the bottom edge.
    for (const Case& c : std::vector<Case>{
             {"empty", {}},
             {"two points", {{0, 0}, {1, 1}}},
             {"one point thrice", {{1, 1}, {1, 1}, {1, 1}}},
             {"collinear", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
             {"collinear back and forth", {{0, 0}, {2, 0}, {1, 0}}},
             {"bowtie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}},
             {"figure eight", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, -1}, {0, -1}}},
             {"touching itself", {{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}},
             {"nan", {{0, 0}, {1, 0}, {nan, 1}}},
             {"infinite", {{0, 0}, {inf, 0}, {1, 1}}},
         }) {
        std::string why;
        EXPECT_FALSE(convexPieces(c.path, 8, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(PolygonTest, SimplicityOrientationAndContainment) {
    Path l{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    EXPECT_TRUE(isSimple(l));
    EXPECT_FALSE(isConvex(l));
    // The bottom bar gives 3 × 1 and the upright 1 × 2, so 5.
    EXPECT_FLOAT_EQ(signedArea(l), 5);
    EXPECT_FLOAT_EQ(signedArea(reversed(l)), -5);
    EXPECT_TRUE(isCounterClockwise(l));
    EXPECT_FALSE(isSimple({{0, 0}, {1, 1}, {1, 0}, {0, 1}}));
    EXPECT_TRUE(containsPoint(l, {0.5f, 2.5f}));
    EXPECT_TRUE(containsPoint(l, {3, 0.5f})); // on the border
    // Inside the bounding box but in the notch of the L.
    EXPECT_FALSE(containsPoint(l, {2, 2}));
    EXPECT_EQ(removeCollinearPoints({{0, 0}, {1, 0}, {2, 0}, {2, 2}}, 1e-6f).size(), 3u);
    // The second point is within the tolerance of the first, and the last repeats the first across
    // the closing edge, which leaves two.
    EXPECT_EQ(removeDuplicatePoints({{0, 0}, {0, 1e-7f}, {1, 0}, {0, 0}}, 1e-6f).size(), 2u);
}

} // namespace
} // namespace pavo
