/*
 * Measures and tests closed paths, and cuts a simple one into convex pieces. Points come in as
 * float, are worked on in double and are rounded back on the way out. The convex cut cleans the
 * path, refuses crossing or flat ones, turns the rest counter-clockwise, clips ears into
 * triangles, merges these across shared edges and drops slivers. That order matters: clipping and
 * merging read a positive cross product as a convex corner, so they need a simple,
 * counter-clockwise path. Until the final rounding a piece is a list of indices into one point
 * array, which must stay unchanged meanwhile.
 */
#include "platform/engine/polygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <utility>

namespace pavo {

namespace {

// Computations run in double: a difference of two floats and most products are then exact,
// so the turn tests below do not flip on rounding.
struct P {
    double x = 0, y = 0;
};

P toP(Vec2 v) {
    return {v.x, v.y};
}
Vec2 toVec(P p) {
    return {float(p.x), float(p.y)};
}

// Twice the signed area of triangle o, a, b, positive when b lies left of the ray from o to a:
// (0,0), (2,0), (0,3) gives 6. Divided by the length of one side it is the distance of the
// opposite point from that side, hence the comparisons with `tol` times a length below.
double cross(P o, P a, P b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
double dot(P o, P a, P b) {
    return (a.x - o.x) * (b.x - o.x) + (a.y - o.y) * (b.y - o.y);
}
double dist(P a, P b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

std::vector<P> toPoints(const std::vector<Vec2>& path) {
    std::vector<P> out;
    out.reserve(path.size());
    for (Vec2 v : path)
        out.push_back(toP(v));
    return out;
}

// Shoelace sum: twice the signed area, positive when counter-clockwise. The unit square gives 2,
// an empty path 0.
double area2(const std::vector<P>& v) {
    double s = 0;
    for (std::size_t i = 0, n = v.size(); i < n; ++i) {
        const P& a = v[i];
        const P& b = v[(i + 1) % n];
        s += a.x * b.y - b.x * a.y;
    }
    return s;
}

bool allFinite(const std::vector<Vec2>& path) {
    return std::all_of(path.begin(), path.end(),
                       [](Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); });
}

// The largest extent of the path's bounding box: tolerances are relative to it.
double extent(const std::vector<P>& v) {
    // Reads v[0] unasked, so the path must not be empty.
    double x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (const P& p : v) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return std::max(x1 - x0, y1 - y0);
}

// Whether `p`, known to be on the line through a and b, lies on the closed segment.
bool withinBox(P a, P b, P p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

int sign(double v) {
    return (v > 0) - (v < 0);
}

// Closed segments: touching counts as meeting.
bool segmentsMeet(P a, P b, P c, P d) {
    int d1 = sign(cross(a, b, c)), d2 = sign(cross(a, b, d));
    int d3 = sign(cross(c, d, a)), d4 = sign(cross(c, d, b));
    // A proper crossing: each segment has its ends strictly on opposite sides of the other.
    // Multiplying signs rather than the cross products themselves cannot underflow to zero.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && withinBox(a, b, c)) || (d2 == 0 && withinBox(a, b, d)) ||
           (d3 == 0 && withinBox(c, d, a)) || (d4 == 0 && withinBox(c, d, b));
}

double segmentDistance(P a, P b, P p) {
    double len2 = dot(a, b, b);
    // The clamp keeps the nearest point on the segment: from (0,0) to (4,0) with p at (6,0), 24 /
    // 16 = 1.5 becomes 1 and the distance is 2. A segment of no length counts as the point a.
    double t = len2 > 0 ? std::clamp(dot(a, b, p) / len2, 0.0, 1.0) : 0.0;
    return dist(p, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
}

std::vector<P> withoutExactRepeats(const std::vector<Vec2>& path) {
    std::vector<P> v;
    for (Vec2 q : path)
        if (v.empty() || v.back().x != q.x || v.back().y != q.y) v.push_back(toP(q));
    // The path closes by itself, so a last point equal to the first is a repeat too.
    while (v.size() > 1 && v.back().x == v.front().x && v.back().y == v.front().y)
        v.pop_back();
    return v;
}

// Compares all pairs of edges, so the cost grows with the square of the point count. Repeats must
// be gone already: in A, B, B, C the edges on either side of the doubled point are no longer
// neighbours yet touch, and the path would fail.
bool simplePoints(const std::vector<P>& v) {
    std::size_t n = v.size();
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i) {
        P a = v[i], b = v[(i + 1) % n];
        for (std::size_t j = i + 1; j < n; ++j) {
            P c = v[j], d = v[(j + 1) % n];
            bool next = j == i + 1, wraps = i == 0 && j == n - 1;
            if (next || wraps) {
                // Neighbours share one point; they must not fold back over each other.
                P s = next ? b : a, p = next ? a : b, q = next ? d : c;
                // Seen from the shared point, both edges leave in the same direction, as at (4,0)
                // in (0,0), (4,0), (2,0). A straight continuation has a negative dot product and
                // passes.
                if (cross(s, p, q) == 0 && dot(s, p, q) > 0) return false;
            } else if (segmentsMeet(a, b, c, d)) {
                return false;
            }
        }
    }
    return true;
}

// A point whose neighbours see it within `tol` of the line between them, and between them.
bool flatAt(P a, P b, P c, double tol) {
    double ac = dist(a, c);
    return ac > 0 && std::abs(cross(a, b, c)) <= tol * ac && dot(a, c, b) >= 0 && dot(c, a, b) >= 0;
}

std::vector<P> withoutFlatPoints(std::vector<P> v, double tol) {
    bool changed = true;
    // Removing a point gives its neighbours a new line to be measured against, and the point that
    // slides into its index is skipped in this pass, so passes repeat until one removes nothing.
    // The result can shrink to two points; callers that need an area must check.
    while (changed && v.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < v.size() && v.size() >= 3; ++i) {
            std::size_t n = v.size();
            if (flatAt(v[(i + n - 1) % n], v[i], v[(i + 1) % n], tol)) {
                v.erase(v.begin() + std::ptrdiff_t(i));
                changed = true;
            }
        }
    }
    return v;
}

bool allNearOneLine(const std::vector<P>& v, double tol) {
    std::size_t far = 0;
    // The farthest point from the first gives a long base line, against which the distance of the
    // others is then measured.
    for (std::size_t i = 1; i < v.size(); ++i)
        if (dist(v[0], v[i]) > dist(v[0], v[far])) far = i;
    double len = dist(v[0], v[far]);
    if (len <= tol) return true;
    return std::all_of(v.begin(), v.end(),
                       [&](P p) { return std::abs(cross(v[0], v[far], p)) <= tol * len; });
}

// ---- ear clipping ------------------------------------------------------------------------

using Piece = std::vector<int>; // indices into the cleaned path, counter-clockwise

// Holds only for a counter-clockwise triangle; the border counts as inside.
bool insideClosed(P a, P b, P c, P p) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// How far from a sliver a triangle is: twice its area over its longest edge squared.
double roundness(P a, P b, P c) {
    // An equilateral triangle scores about 0.87, a right one with both legs 1 scores 1 / 2 = 0.5,
    // and a reflex corner scores below zero.
    double e = std::max({dist(a, b), dist(b, c), dist(c, a)});
    return cross(a, b, c) / (e * e);
}

bool isEar(const std::vector<P>& v, const std::vector<int>& ring, std::size_t k, double tol) {
    std::size_t m = ring.size();
    int ia = ring[(k + m - 1) % m], ib = ring[k], ic = ring[(k + 1) % m];
    if (cross(v[ia], v[ib], v[ic]) <= tol * dist(v[ia], v[ic])) return false;
    // A remaining point on the triangle's border blocks the ear as well, since cutting there would
    // leave a ring that touches itself.
    for (int j : ring)
        if (j != ia && j != ib && j != ic && insideClosed(v[ia], v[ib], v[ic], v[j])) return false;
    return true;
}

// The ear with the roundest triangle, or the flattest corner when rounding hides every ear
// (its triangle is then dropped, or kept when it still has an area).
std::size_t pickEar(const std::vector<P>& v, const std::vector<int>& ring, double tol) {
    std::size_t m = ring.size(), best = m, flattest = 0;
    double bestQ = -1, flatQ = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < m; ++k) {
        P a = v[ring[(k + m - 1) % m]], b = v[ring[k]], c = v[ring[(k + 1) % m]];
        double q = roundness(a, b, c);
        if (std::abs(q) < flatQ) flatQ = std::abs(q), flattest = k;
        // The score is compared first because isEar walks the whole ring; only a corner that beats
        // the best so far pays for it.
        if (q > bestQ && isEar(v, ring, k, tol)) bestQ = q, best = k;
    }
    return best < m ? best : flattest;
}

std::vector<Piece> triangulate(const std::vector<P>& v, double tol) {
    std::vector<int> ring(v.size());
    std::iota(ring.begin(), ring.end(), 0);
    std::vector<Piece> tris;
    // Each turn erases one index whether or not it yields a triangle, so the loop ends, with at
    // most n - 2 triangles for n points.
    while (ring.size() >= 3) {
        std::size_t m = ring.size();
        std::size_t k = m == 3 ? 1 : pickEar(v, ring, tol);
        int ia = ring[(k + m - 1) % m], ib = ring[k], ic = ring[(k + 1) % m];
        if (cross(v[ia], v[ib], v[ic]) > tol * dist(v[ia], v[ic])) tris.push_back({ia, ib, ic});
        ring.erase(ring.begin() + std::ptrdiff_t(k));
    }
    return tris;
}

// ---- Hertel-Mehlhorn merge ---------------------------------------------------------------

// Counts the corners that really turn; nullopt when some corner turns the wrong way.
std::optional<int> convexCorners(const std::vector<P>& v, const Piece& p, double tol) {
    int corners = 0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        P a = v[p[(i + n - 1) % n]], b = v[p[i]], c = v[p[(i + 1) % n]];
        double cr = cross(a, b, c), ac = dist(a, c);
        if (cr < -tol * ac) return std::nullopt;
        // Nearly straight corners are not counted but their points stay in the piece, so it can
        // hold more than `maxVertices` indices until finished() drops them.
        if (cr > tol * ac) ++corners;
    }
    return corners;
}

// Joins b onto a across their shared edge, a[e] -> a[e+1] being b[f+1] -> b[f].
Piece joined(const Piece& a, std::size_t e, const Piece& b, std::size_t f) {
    // With a = {0,1,2}, e = 2 and b = {0,2,3}, f = 0, the shared edge is 2 -> 0: a gives 0, 1, 2
    // and b adds its remaining point 3.
    Piece out;
    std::size_t na = a.size(), nb = b.size();
    for (std::size_t i = 0; i < na; ++i)
        out.push_back(a[(e + 1 + i) % na]);
    for (std::size_t i = 2; i < nb; ++i)
        out.push_back(b[(f + i) % nb]);
    return out;
}

using EdgeMap = std::map<std::pair<int, int>, std::size_t>;

// Edges are stored with their direction. Pieces all wind the same way, so the neighbour across an
// edge is found under the reversed pair.
void recordEdges(EdgeMap& edges, const Piece& p, std::size_t owner) {
    for (std::size_t i = 0, n = p.size(); i < n; ++i)
        edges[{p[i], p[(i + 1) % n]}] = owner;
}

void forgetEdges(EdgeMap& edges, const Piece& p) {
    for (std::size_t i = 0, n = p.size(); i < n; ++i)
        edges.erase({p[i], p[(i + 1) % n]});
}

std::size_t edgeIndex(const Piece& p, int from) {
    return std::size_t(std::find(p.begin(), p.end(), from) - p.begin());
}

// Tries to merge piece i with a neighbour across one of its edges; true when it did.
bool mergeOnce(const std::vector<P>& v, std::vector<Piece>& pieces, EdgeMap& edges, std::size_t i,
               int maxVertices, double tol) {
    Piece& a = pieces[i];
    for (std::size_t e = 0, n = a.size(); e < n; ++e) {
        auto it = edges.find({a[(e + 1) % n], a[e]});
        if (it == edges.end() || it->second == i) continue;
        Piece& b = pieces[it->second];
        Piece m = joined(a, e, b, edgeIndex(b, a[(e + 1) % n]));
        auto corners = convexCorners(v, m, tol);
        // A square cut into two triangles merges back when `maxVertices` is 4, but stays in two
        // when it is 3. Nothing has been changed yet at this point, so a refusal needs no undoing.
        if (!corners || *corners > maxVertices) continue;
        forgetEdges(edges, a);
        forgetEdges(edges, b);
        // Emptied, not erased: the edge map holds indices into `pieces`, which erasing would
        // shift. merged() removes the empty ones at the end.
        b.clear();
        a = std::move(m);
        recordEdges(edges, a, i);
        return true;
    }
    return false;
}

std::vector<Piece> merged(const std::vector<P>& v, std::vector<Piece> pieces, int maxVertices,
                          double tol) {
    EdgeMap edges;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        recordEdges(edges, pieces[i], i);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        while (!pieces[i].empty() && mergeOnce(v, pieces, edges, i, maxVertices, tol)) {
        }
    std::erase_if(pieces, [](const Piece& p) { return p.empty(); });
    return pieces;
}

std::vector<Vec2> finished(const std::vector<P>& v, const Piece& p, double tol) {
    std::vector<P> pts;
    for (int i : p)
        pts.push_back(v[i]);
    std::vector<Vec2> out;
    for (P q : withoutFlatPoints(std::move(pts), tol))
        out.push_back(toVec(q));
    return out;
}

// A convex piece with too many points, cut into fans from its first point (only rounding can
// leave one: the merge counts real corners).
void addCapped(std::vector<std::vector<Vec2>>& out, std::vector<Vec2> piece, int maxVertices) {
    if (int(piece.size()) <= maxVertices) return out.push_back(std::move(piece));
    // Neighbouring fans share a point so that no gap opens: six points with a limit of 4 give
    // 0,1,2,3 and 0,3,4,5. The limit must be at least 3, or the step would not advance properly.
    for (std::size_t i = 1; i + 1 < piece.size(); i += std::size_t(maxVertices) - 2) {
        std::vector<Vec2> fan{piece[0]};
        for (std::size_t j = i; j < piece.size() && j < i + std::size_t(maxVertices) - 1; ++j)
            fan.push_back(piece[j]);
        if (fan.size() >= 3) out.push_back(std::move(fan));
    }
}

std::nullopt_t refuse(std::string* reason, const char* why) {
    if (reason) *reason = why;
    return std::nullopt;
}

} // namespace

float signedArea(const std::vector<Vec2>& path) {
    return float(area2(toPoints(path)) / 2);
}

bool isCounterClockwise(const std::vector<Vec2>& path) {
    return signedArea(path) > 0;
}

std::vector<Vec2> removeDuplicatePoints(const std::vector<Vec2>& path, float tolerance) {
    std::vector<Vec2> out;
    // Compares with the last point kept, not the last one read: at 0, 0.6 and 1.2 on a line with
    // tolerance 1, the first and third stay.
    for (Vec2 p : path)
        if (out.empty() || dist(toP(p), toP(out.back())) > tolerance) out.push_back(p);
    while (out.size() > 1 && dist(toP(out.back()), toP(out.front())) <= tolerance)
        out.pop_back();
    return out;
}

std::vector<Vec2> removeCollinearPoints(const std::vector<Vec2>& path, float tolerance) {
    std::vector<Vec2> out;
    for (P p : withoutFlatPoints(toPoints(path), tolerance))
        out.push_back(toVec(p));
    return out;
}

bool isSimple(const std::vector<Vec2>& path) {
    return allFinite(path) && simplePoints(withoutExactRepeats(path));
}

bool isConvex(const std::vector<Vec2>& path) {
    // Turning one way is not enough: a five-pointed star drawn in one stroke does so too, yet
    // crosses itself.
    if (!isSimple(path)) return false;
    std::vector<P> v = withoutExactRepeats(path);
    bool left = false, right = false;
    for (std::size_t i = 0, n = v.size(); i < n; ++i) {
        double c = cross(v[(i + n - 1) % n], v[i], v[(i + 1) % n]);
        left = left || c > 0;
        right = right || c < 0;
    }
    return !(left && right);
}

bool containsPoint(const std::vector<Vec2>& path, Vec2 point, float tolerance) {
    std::vector<P> v = toPoints(path);
    P p = toP(point);
    bool inside = false;
    for (std::size_t i = 0, n = v.size(); i < n; ++i) {
        P a = v[i], b = v[(i + 1) % n];
        if (segmentDistance(a, b, p) <= tolerance) return true;
        // Counts the edges that a ray to the right crosses. The half-open comparison counts a
        // corner at the ray's height once where the path passes through, and skips horizontal
        // edges, so the division never has a zero divisor.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

std::optional<std::vector<std::vector<Vec2>>> convexPieces(const std::vector<Vec2>& path,
                                                           int maxVertices, std::string* reason) {
    if (!allFinite(path)) return refuse(reason, "the path has a coordinate that is not a number");
    std::vector<P> v = withoutExactRepeats(path);
    if (v.size() < 3) return refuse(reason, "the path has fewer than 3 distinct points");
    // Relative to the size of the path: one 10 units across gets 1e-5.
    double tol = 1e-6 * extent(v);
    v = toPoints(removeDuplicatePoints(path, float(tol)));
    if (v.size() < 3) return refuse(reason, "the path has fewer than 3 distinct points");
    // Comes before the crossing test, because a flat path folds back over itself and would
    // otherwise be refused with the wrong reason.
    if (allNearOneLine(v, tol)) return refuse(reason, "the path encloses no area");
    if (!simplePoints(v)) return refuse(reason, "the path crosses itself");
    v = withoutFlatPoints(std::move(v), tol);
    double a2 = area2(v);
    // The size is tested first because extent() needs a point.
    if (v.size() < 3 || std::abs(a2) <= 2 * tol * extent(v))
        return refuse(reason, "the path encloses no area");
    if (a2 < 0) std::reverse(v.begin(), v.end());

    maxVertices = std::max(maxVertices, 3);
    std::vector<Piece> pieces = merged(v, triangulate(v, tol), maxVertices, tol);
    std::vector<std::vector<Vec2>> out;
    // Measured on the rounded points the caller receives, so slivers that collapse in float are
    // dropped; a path 10 units across loses pieces of area 1e-6 or less.
    double minArea = 1e-8 * extent(v) * extent(v);
    for (const Piece& p : pieces) {
        std::vector<Vec2> piece = finished(v, p, tol);
        if (piece.size() >= 3 && signedArea(piece) > minArea)
            addCapped(out, std::move(piece), maxVertices);
    }
    if (out.empty()) return refuse(reason, "the path encloses no area");
    return out;
}

} // namespace pavo
