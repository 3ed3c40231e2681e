#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace pavo {

// Plain geometry on closed paths (the last point joins the first). No physics library here:
// the collider turns these pieces into physics shapes.

/// The area enclosed by a closed path: positive when it runs counter-clockwise.
float signedArea(const std::vector<Vec2>& path);
/// Whether a closed path runs counter-clockwise (positive area).
bool isCounterClockwise(const std::vector<Vec2>& path);
/// The path without points closer than `tolerance` to the point kept before them (the last
/// point is also compared with the first).
std::vector<Vec2> removeDuplicatePoints(const std::vector<Vec2>& path, float tolerance);
/// The path without points lying within `tolerance` of the line through their neighbours.
std::vector<Vec2> removeCollinearPoints(const std::vector<Vec2>& path, float tolerance);
/// Whether a closed path has at least 3 points, finite coordinates, and no edge that
/// crosses or touches another (except neighbours at their shared point).
bool isSimple(const std::vector<Vec2>& path);
/// Whether a closed path turns the same way at every point (collinear points allowed).
bool isConvex(const std::vector<Vec2>& path);
/// Whether `p` lies inside a simple closed path or on its border, within `tolerance`.
bool containsPoint(const std::vector<Vec2>& path, Vec2 p, float tolerance = 1e-5f);

/// Splits a simple closed path of either winding into convex pieces of at most
/// `maxVertices` points (at least 3), each counter-clockwise, without duplicate or collinear
/// points, whose union is the path's inside. Refuses (none, and `reason` says why) fewer
/// than 3 distinct points, a zero area, a self-intersecting path and non-finite numbers.
std::optional<std::vector<std::vector<Vec2>>>
convexPieces(const std::vector<Vec2>& path, int maxVertices = 8, std::string* reason = nullptr);

} // namespace pavo
