#include "platform/engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/collider.h"
#include "platform/engine/log.h"
#include "platform/engine/refs.h"
#include "platform/engine/rigidbody.h"
#include "platform/engine/scene_object.h"

namespace pavo {

namespace {

constexpr int kLayers = 32;
constexpr float kDegrees = 180.f / kPi;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMaxStep = 1.f / 30;
constexpr int kMaxSubsteps = 8;
// Box2D aborts on a non-finite number and loses its precision far out. Our world is some
// tens of units across: a place, a shape or a speed beyond this is bad data, never play.
constexpr float kFar = 1e6f;
// Box2D's own sleeping rule: an island whose bodies all stayed this slow for this long.
constexpr float kRestLinear = b2_linearSleepTolerance;
constexpr float kRestAngular = b2_angularSleepTolerance;
constexpr float kTimeToRest = b2_timeToSleep;
// How deep two shapes may lie in each other and still count as solved, as Box2D's own
// position solver counts them before it lets an island sleep.
constexpr float kSolvedDepth = 3 * b2_linearSlop;

// The fixtures one collider gave its body, and the shape they were made from.
struct Attached {
    std::uint64_t collider = 0;
    std::uint64_t version = 0; // 0: not made yet
    bool trigger = false;
    std::vector<b2Fixture*> fixtures;
};

// One object's body: what shapes it, what drives it, and where its object last stood.
struct Body {
    std::uint64_t object = 0;
    b2Body* body = nullptr;
    std::vector<Attached> colliders;
    std::uint64_t rigidbody = 0;
    Vec2 scale{1, 1};   // the lossy scale the fixtures were made for
    Vec2 position{};    // the object's world place as last pushed or written back
    float rotation = 0; // the object's world rotation as last pushed or written back
    int layer = 0;
    bool massStale = true;
    float mass = 0;
    float rest = 0; // seconds the body has been still, as Box2D's sleep timer counts them
    std::string warnedType;
    bool warnedPlace = false;
};

Collider* colliderOf(const Attached& a) {
    return dynamic_cast<Collider*>(Liveness::component(a.collider));
}

Rigidbody* rigidbodyOf(const Body& rec) {
    return rec.rigidbody ? dynamic_cast<Rigidbody*>(Liveness::component(rec.rigidbody)) : nullptr;
}

bool usable(float v) {
    return std::abs(v) <= kFar; // false for NaN too
}
bool usable(Vec2 v) {
    return usable(v.x) && usable(v.y);
}
// A place or an angle as Box2D may take it: clamped into the world, 0 when not a number.
float tame(float v) {
    return std::isnan(v) ? 0.f : std::clamp(v, -kFar, kFar);
}
Vec2 tame(Vec2 v) {
    return {tame(v.x), tame(v.y)};
}

bool near(Vec2 a, Vec2 b, float tol) {
    return std::abs(a.x - b.x) <= tol * (1 + std::abs(a.x)) &&
           std::abs(a.y - b.y) <= tol * (1 + std::abs(a.y));
}

double cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
    return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

// The strictly convex hull of the points, counter-clockwise (monotone chain).
std::vector<b2Vec2> hull(std::vector<b2Vec2> pts) {
    std::sort(pts.begin(), pts.end(),
              [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<b2Vec2> h(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0)
            --k;
        h[k++] = pts[i];
    }
    for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(h[k - 2], h[k - 1], pts[i]) <= 0)
            --k;
        h[k++] = pts[i];
    }
    h.resize(k > 0 ? k - 1 : 0);
    return h;
}

// Box2D wraps the hull again in float; far from the body origin its rounding can call a
// shallow corner collinear (or worse) where the double test above did not. Corners whose
// turn is within a wide bound of that rounding go, so both tests agree.
std::vector<b2Vec2> withoutShallowCorners(std::vector<b2Vec2> h) {
    double reach = 1;
    for (b2Vec2 v : h)
        reach = std::max({reach, double(std::abs(v.x)), double(std::abs(v.y))});
    for (std::size_t i = 0; h.size() >= 3 && i < h.size();) {
        std::size_t n = h.size();
        b2Vec2 a = h[(i + n - 1) % n], b = h[i], c = h[(i + 1) % n];
        double bound = 4e-6 * reach * (double(b2Distance(a, b)) + b2Distance(b, c));
        if (cross(a, b, c) > bound) {
            ++i;
            continue;
        }
        h.erase(h.begin() + std::ptrdiff_t(i));
        i = 0;
    }
    return h;
}

// Box2D asserts (and so aborts) on polygons that are degenerate at its own scale: points
// closer than its welding distance, fewer than 3 corners, more than 8, or no area. Such a
// piece is dropped here instead; it is a sliver too thin to matter.
std::optional<b2PolygonShape> polygonShape(const std::vector<Vec2>& piece, Vec2 scale) {
    std::vector<b2Vec2> pts;
    for (Vec2 p : piece) {
        b2Vec2 v(p.x * scale.x, p.y * scale.y);
        if (!usable(Vec2{v.x, v.y})) return std::nullopt;
        bool apart = std::all_of(pts.begin(), pts.end(), [&](b2Vec2 q) {
            return b2DistanceSquared(v, q) > b2_linearSlop * b2_linearSlop;
        });
        if (apart) pts.push_back(v);
    }
    if (pts.size() < 3) return std::nullopt;
    std::vector<b2Vec2> h = withoutShallowCorners(hull(std::move(pts)));
    if (h.size() < 3 || h.size() > b2_maxPolygonVertices) return std::nullopt;
    double area2 = 0;
    for (std::size_t i = 1; i + 1 < h.size(); ++i)
        area2 += cross(h[0], h[i], h[i + 1]);
    if (area2 / 2 <= double(b2_linearSlop) * b2_linearSlop) return std::nullopt;
    b2PolygonShape shape;
    shape.Set(h.data(), int32(h.size()));
    return shape;
}

// Area (density 1), centroid and polar moment about the centroid of a convex polygon.
struct PieceMass {
    double area = 0, cx = 0, cy = 0, inertia = 0;
};

PieceMass pieceMass(const b2PolygonShape& s) {
    // Relative to the first point, so that far-off pieces keep their precision.
    b2Vec2 o = s.m_vertices[0];
    double a = 0, cx = 0, cy = 0, j = 0;
    for (int32 i = 0; i < s.m_count; ++i) {
        b2Vec2 p = s.m_vertices[i] - o, q = s.m_vertices[(i + 1) % s.m_count] - o;
        double px = p.x, py = p.y, qx = q.x, qy = q.y, c = px * qy - qx * py;
        a += c;
        cx += (px + qx) * c;
        cy += (py + qy) * c;
        j += c * (px * px + px * qx + qx * qx + py * py + py * qy + qy * qy);
    }
    a /= 2;
    if (a <= 0) return {};
    cx /= 6 * a;
    cy /= 6 * a;
    return {a, o.x + cx, o.y + cy, j / 12 - a * (cx * cx + cy * cy)};
}

PieceMass bodyMass(b2Body& body) {
    std::vector<PieceMass> parts;
    PieceMass sum;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetType() != b2Shape::e_polygon) continue;
        PieceMass m = pieceMass(*static_cast<b2PolygonShape*>(f->GetShape()));
        if (m.area <= 0) continue;
        parts.push_back(m);
        sum.area += m.area;
        sum.cx += m.area * m.cx;
        sum.cy += m.area * m.cy;
    }
    if (sum.area <= 0) return {};
    sum.cx /= sum.area;
    sum.cy /= sum.area;
    for (const PieceMass& m : parts) {
        double dx = m.cx - sum.cx, dy = m.cy - sum.cy;
        sum.inertia += m.inertia + m.area * (dx * dx + dy * dy);
    }
    return sum;
}

// Box2D takes the inertia about the body origin and subtracts mass × |centre|² again,
// asserting that what is left is positive; keep it positive after float rounding.
float inertiaAboutOrigin(const b2MassData& md, double aboutCentre) {
    float centre = md.mass * b2Dot(md.center, md.center);
    float about = float(aboutCentre);
    if (!std::isfinite(about) || !(about > 1e-12f) || !std::isfinite(centre)) return 0;
    return centre + std::max(about, centre * 1e-5f);
}

b2BodyType typeNamed(const std::string& name) {
    if (name == "kinematic") return b2_kinematicBody;
    if (name == "static") return b2_staticBody;
    return b2_dynamicBody;
}

void wakeAround(b2World& world, b2Body& body) {
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    body.SetAwake(true);
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
        e->other->SetAwake(true);
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        world.QueryAABB(&waker, f->GetAABB(0));
}

// A body the solver moves: Box2D's own test for taking one into an island.
bool moving(const b2Body& b) {
    return b.GetType() != b2_staticBody && b.IsAwake() && b.IsEnabled();
}

// Two bodies by the serials of their objects, the smaller first.
using BodyPair = std::pair<std::uint64_t, std::uint64_t>;

BodyPair pairOf(b2Body& a, b2Body& b) {
    std::uint64_t x = a.GetUserData().pointer, y = b.GetUserData().pointer;
    return x < y ? BodyPair{x, y} : BodyPair{y, x};
}

// The box around every fixture of a body, as they stood at the end of the last step.
std::optional<b2AABB> boundsOf(const b2Body& body) {
    std::optional<b2AABB> box;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            const b2AABB& a = f->GetAABB(i);
            if (box)
                box->Combine(a);
            else
                box = a;
        }
    return box;
}

// How far the two bodies of a touching contact lie in each other (0 when they do not).
float depthOf(const b2Contact& c) {
    b2WorldManifold m;
    c.GetWorldManifold(&m);
    float depth = 0;
    for (int32 i = 0; i < c.GetManifold()->pointCount; ++i)
        depth = std::max(depth, -m.separations[i]);
    return depth;
}

} // namespace

// The world and the bodies, keyed by object serial in creation order, so that every run
// creates bodies in the same order and so steps the same.
struct Physics::Impl : b2ContactFilter {
    std::array<std::uint32_t, kLayers> masks;
    b2World world{b2Vec2(0, -9.81f)};
    std::map<std::uint64_t, Body> bodies;
    // Box2D has work queued for its next step even if every body sleeps: new fixtures, or
    // proxies moved or refiltered, whose contacts it makes or drops then.
    bool stirred = true;
    int steps = 0; // frames the world advanced

    Impl() {
        masks.fill(~std::uint32_t(0));
        world.SetContactFilter(this);
        // Nothing here flies fast enough to tunnel through a shape in one step, and the
        // time-of-impact pass costs most of a step once many shapes touch.
        world.SetContinuousPhysics(false);
    }

    // Shapes that a pack with no room left leaves lying deep in each other (see
    // restJammed). They no longer push each other, as paper cut-outs laid one over the
    // other, until they lie apart again. Only pairs of dynamic bodies: a wall holds.
    std::map<BodyPair, std::array<b2Body*, 2>> stacked;

    // Runs inside Step: reads layers and stacks only, never changes the world.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (!b2ContactFilter::ShouldCollide(a, b) || !collide(layerOf(a), layerOf(b))) return false;
        return stacked.empty() || !stacked.contains(pairOf(*a->GetBody(), *b->GetBody()));
    }

    static int layerOf(b2Fixture* f) {
        SceneObject* o = Liveness::object(f->GetBody()->GetUserData().pointer);
        return o ? o->layer() : 0;
    }

    bool collide(int a, int b) const {
        if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return true;
        return (masks[std::size_t(a)] >> b) & 1u;
    }

    Body* find(const SceneObject& o) {
        auto it = bodies.find(o.serial());
        return it == bodies.end() ? nullptr : &it->second;
    }

    b2Body* bodyOf(const SceneObject& o) {
        Body* rec = find(o);
        return rec ? rec->body : nullptr;
    }

    Body& record(SceneObject& o) {
        Body& rec = bodies[o.serial()];
        rec.object = o.serial();
        return rec;
    }

    b2BodyType typeFor(Body& rec, SceneObject& o) {
        Rigidbody* rb = rigidbodyOf(rec);
        if (!rb) return b2_staticBody;
        bool known =
            rb->bodyType == "dynamic" || rb->bodyType == "kinematic" || rb->bodyType == "static";
        if (!known && rec.warnedType != rb->bodyType) {
            rec.warnedType = rb->bodyType;
            Log::warning("Rigidbody on " + o.path() + ": unknown bodyType \"" + rb->bodyType +
                         "\", using dynamic");
        }
        return typeNamed(rb->bodyType);
    }

    void createBody(Body& rec, SceneObject& o, b2BodyType type) {
        b2BodyDef def;
        def.type = type;
        Vec2 p = placeOf(rec, o);
        def.position.Set(p.x, p.y);
        def.angle = radians(tame(o.rotation()));
        def.userData.pointer = rec.object;
        rec.body = world.CreateBody(&def);
        rec.position = p;
        rec.rotation = o.rotation();
        rec.layer = o.layer();
        rec.massStale = true;
    }

    // Where the body of `o` goes: its world place, tamed, with one line when it needed it.
    static Vec2 placeOf(Body& rec, const SceneObject& o) {
        Vec2 p = o.position().xy();
        if (usable(p)) return p;
        if (!std::exchange(rec.warnedPlace, true))
            Log::warning("physics: " + o.path() + " stands at " + std::to_string(p.x) + " " +
                         std::to_string(p.y) + "; its body is kept within reach");
        return tame(p);
    }

    void dropFixtures(Body& rec, Attached& a) {
        for (b2Fixture* f : a.fixtures)
            rec.body->DestroyFixture(f);
        a.fixtures.clear();
        rec.massStale = true;
    }

    void makeFixtures(Body& rec, Attached& a, const Collider& c) {
        dropFixtures(rec, a);
        a.version = c.shapeVersion();
        a.trigger = c.isTrigger;
        if (c.pressArea) return; // the pointer's alone: it touches and pushes nothing
        for (const auto& piece : c.pieces()) {
            std::optional<b2PolygonShape> shape = polygonShape(piece, rec.scale);
            if (!shape) continue;
            b2FixtureDef def;
            def.shape = &*shape;
            def.density = 0; // the mass is set as a whole, see applyMass
            def.friction = 0.4f;
            def.isSensor = c.isTrigger;
            def.userData.pointer = c.serial();
            a.fixtures.push_back(rec.body->CreateFixture(&def));
            stirred = true;
        }
    }

    void refreshFixtures(Body& rec, SceneObject& o) {
        Vec3 ls = o.lossyScale();
        Vec2 scale{ls.x, ls.y};
        bool rescaled = !near(scale, rec.scale, 1e-6f);
        rec.scale = scale;
        for (Attached& a : rec.colliders) {
            Collider* c = colliderOf(a);
            if (!c) {
                dropFixtures(rec, a);
            } else if (rescaled || a.version != c->shapeVersion()) {
                makeFixtures(rec, a, *c);
            } else if (a.trigger != c->isTrigger) {
                for (b2Fixture* f : a.fixtures)
                    f->SetSensor(c->isTrigger);
                a.trigger = c->isTrigger;
                stirred = true;
            }
        }
        std::erase_if(rec.colliders, [](const Attached& a) { return !colliderOf(a); });
    }

    void applySettings(Body& rec, const Rigidbody* rb) {
        if (!rb) return;
        rec.body->SetGravityScale(usable(rb->gravityScale) ? rb->gravityScale : 1.f);
        rec.body->SetLinearDamping(usable(rb->linearDamping) ? std::max(0.f, rb->linearDamping)
                                                             : 0.f);
        rec.body->SetAngularDamping(usable(rb->angularDamping) ? std::max(0.f, rb->angularDamping)
                                                               : 0.f);
        if (rec.body->IsFixedRotation() != rb->fixedRotation) {
            rec.body->SetFixedRotation(rb->fixedRotation); // resets the mass
            rec.massStale = true;
        }
        if (rec.mass != rb->mass) rec.massStale = true;
    }

    // Fixtures carry no density: the body's mass is the Rigidbody's, spread over the area.
    void applyMass(Body& rec, const Rigidbody* rb) {
        rec.massStale = false;
        rec.mass = rb ? rb->mass : 0;
        if (rec.body->GetType() != b2_dynamicBody) return;
        PieceMass m = bodyMass(*rec.body);
        double want = rb && rb->mass > 0 && usable(rb->mass) ? rb->mass : m.area;
        if (!(want > 0)) want = 1;
        b2MassData md;
        md.mass = float(want);
        md.center.Set(float(m.cx), float(m.cy));
        md.I = m.area > 0 ? inertiaAboutOrigin(md, m.inertia * want / m.area) : 0.f;
        rec.body->SetMassData(&md);
    }

    // Brings one body in line with its components and its object.
    void sync(Body& rec, SceneObject& o) {
        b2BodyType type = typeFor(rec, o);
        if (!rec.body) {
            createBody(rec, o, type);
        } else if (rec.body->GetType() != type) {
            rec.body->SetType(type);
            rec.massStale = true;
            stirred = true;
        }
        refreshFixtures(rec, o);
        Rigidbody* rb = rigidbodyOf(rec);
        applySettings(rec, rb);
        if (rec.massStale) applyMass(rec, rb);
        if (o.layer() != rec.layer) {
            rec.layer = o.layer();
            refilter(*rec.body);
        }
    }

    void refilter(b2Body& body) {
        for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
            f->Refilter();
        stirred = true;
    }

    // An object moved by code this frame carries its body along (teleport).
    void push(Body& rec, SceneObject& o) {
        Vec2 p = o.position().xy();
        float r = o.rotation();
        if (near(p, rec.position, 1e-6f) && std::abs(r - rec.rotation) <= 1e-4f) return;
        if (!usable(p)) p = placeOf(rec, o);
        r = tame(r);
        rec.body->SetTransform(b2Vec2(p.x, p.y), radians(r));
        stirred = true;
        rec.position = p;
        rec.rotation = r;
        wakeAround(world, *rec.body);
    }

    void writeBack(Body& rec, SceneObject& o) {
        if (rec.body->GetType() == b2_staticBody || !rec.body->IsAwake()) return;
        b2Vec2 p = rec.body->GetPosition();
        o.setPosition({p.x, p.y, o.position().z});
        o.setRotation(rec.body->GetAngle() * kDegrees);
        rec.position = o.position().xy();
        rec.rotation = o.rotation();
    }

    // After a component left: a body with nothing left to shape or drive it goes away.
    void settle(std::map<std::uint64_t, Body>::iterator it, SceneObject& o) {
        Body& rec = it->second;
        if (rec.colliders.empty() && !rigidbodyOf(rec)) {
            if (rec.body) destroy(rec.body);
            bodies.erase(it);
            return;
        }
        sync(rec, o);
    }

    void prune() {
        for (auto it = bodies.begin(); it != bodies.end();) {
            if (Liveness::object(it->first)) {
                ++it;
                continue;
            }
            if (it->second.body) destroy(it->second.body);
            it = bodies.erase(it);
        }
    }

    void advance(float dt) {
        if (!(dt > 0) || !std::isfinite(dt)) return;
        int n = std::min(kMaxSubsteps, std::max(1, int(std::ceil(dt / kMaxStep))));
        float h = std::min(dt / float(n), kMaxStep); // a long stall loses time, not stability
        for (int i = 0; i < n; ++i)
            world.Step(h, kVelocityIterations, kPositionIterations);
        stirred = false;
        ++steps;
    }

    bool anyAwake() const {
        for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            if (moving(*b)) return true;
        return false;
    }

    // Box2D lets an island sleep only once its overlaps are solved. Shapes packed against
    // the walls with no room left never solve theirs: they stand still, yet the whole pack
    // stays awake and its position solver works every step on contacts that grow with the
    // square of the shapes. So a pack whose every body has stood still as long as Box2D
    // asks sleeps anyway, as it would have with room; a touch or a push wakes it again.
    void restJammed(float dt) {
        // The awake bodies, each an island of its own at first (union-find over indices),
        // sorted so that a contact finds its bodies by search.
        std::vector<std::pair<b2Body*, Body*>> awake;
        bool rested = false;
        for (auto& [serial, rec] : bodies) {
            b2Body* b = rec.body;
            if (!b || !moving(*b)) {
                rec.rest = 0; // a body woken again counts its stillness afresh
                continue;
            }
            bool still = b->GetLinearVelocity().LengthSquared() <= kRestLinear * kRestLinear &&
                         std::abs(b->GetAngularVelocity()) <= kRestAngular;
            rec.rest = still ? rec.rest + dt : 0;
            rested |= rec.rest >= kTimeToRest;
            awake.emplace_back(b, &rec);
        }
        if (!rested) return; // no island can rest before one of its bodies has
        auto byBody = [](const auto& e, b2Body* x) { return std::less<b2Body*>()(e.first, x); };
        std::sort(awake.begin(), awake.end(),
                  [&](const auto& x, const auto& y) { return byBody(x, y.first); });
        std::vector<std::size_t> parent(awake.size());
        std::iota(parent.begin(), parent.end(), std::size_t(0));
        auto index = [&](b2Body* b) {
            auto it = std::lower_bound(awake.begin(), awake.end(), b, byBody);
            return it != awake.end() && it->first == b ? std::size_t(it - awake.begin())
                                                       : awake.size();
        };
        auto root = [&](std::size_t i) {
            while (parent[i] != i)
                i = parent[i] = parent[parent[i]];
            return i;
        };
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            std::size_t a = index(c->GetFixtureA()->GetBody());
            std::size_t b = index(c->GetFixtureB()->GetBody());
            if (a < awake.size() && b < awake.size()) parent[root(a)] = root(b);
        }
        std::vector<char> restless(awake.size(), 0); // by island root: some body still moves
        for (std::size_t i = 0; i < awake.size(); ++i)
            restless[root(i)] |= awake[i].second->rest < kTimeToRest;
        bool resting = false;
        for (std::size_t i = 0; i < awake.size(); ++i)
            resting |= !restless[root(i)];
        if (!resting) return;
        // The overlaps such a pack could not solve stay as they are: each pair left deeper
        // than solved lies stacked from now on, and the pack it woke next costs no more
        // than one with room.
        std::vector<std::pair<b2Body*, b2Body*>> deep;
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            b2Body* a = c->GetFixtureA()->GetBody();
            b2Body* b = c->GetFixtureB()->GetBody();
            if (!c->IsTouching() || !c->IsEnabled() || c->GetFixtureA()->IsSensor() ||
                c->GetFixtureB()->IsSensor() || a->GetType() != b2_dynamicBody ||
                b->GetType() != b2_dynamicBody)
                continue;
            std::size_t ia = index(a), ib = index(b);
            if (ia == awake.size() || ib == awake.size() || restless[root(ia)] ||
                depthOf(*c) <= kSolvedDepth)
                continue;
            deep.emplace_back(a, b);
        }
        for (auto [a, b] : deep)
            stack(*a, *b);
        for (std::size_t i = 0; i < awake.size(); ++i)
            if (!restless[root(i)]) {
                awake[i].first->SetAwake(false);
                awake[i].second->rest = 0;
            }
    }

    // From now on the two bodies let each other through. Their contacts go in the next step,
    // when Box2D asks the filter again. It wakes the bodies of a touching contact it drops,
    // so those contacts are first told that they touch nowhere: the pack sleeps on.
    void stack(b2Body& a, b2Body& b) {
        if (!stacked.try_emplace(pairOf(a, b), std::array{&a, &b}).second) return;
        for (b2ContactEdge* e = a.GetContactList(); e; e = e->next)
            if (e->other == &b) e->contact->GetManifold()->pointCount = 0;
        refilter(a);
    }

    // Stacked bodies that lie apart again meet as any others. Only a body that moved can
    // have left the other; one of them is handed back to the broad phase, which finds the
    // pair anew as soon as they come near.
    void unstackApart() {
        for (auto it = stacked.begin(); it != stacked.end();) {
            auto [a, b] = it->second;
            if (!moving(*a) && !moving(*b)) {
                ++it;
                continue;
            }
            std::optional<b2AABB> ba = boundsOf(*a), bb = boundsOf(*b);
            if (ba && bb && b2TestOverlap(*ba, *bb)) {
                ++it;
                continue;
            }
            it = stacked.erase(it);
            refilter(*a);
        }
    }

    void destroy(b2Body* body) {
        std::erase_if(stacked,
                      [&](const auto& s) { return s.second[0] == body || s.second[1] == body; });
        world.DestroyBody(body);
    }
};

Physics::Physics(Scene&) : impl_(std::make_unique<Impl>()) {}

Physics::~Physics() = default;

void Physics::step(float dt) {
    Impl& w = *impl_;
    w.prune();
    for (auto& [serial, rec] : w.bodies) {
        SceneObject& o = *Liveness::object(serial);
        w.sync(rec, o);
        w.push(rec, o);
    }
    // Stepping a world where every body sleeps and nothing changed gives the very same
    // world, yet Box2D walks each of its contacts twice doing it; a sheet packed with five
    // hundred shapes holds about a hundred thousand (pairs of pieces whose boxes overlap).
    if (!w.stirred && !w.anyAwake()) return;
    // Nothing reacts to contacts during the step: the world is locked then.
    w.advance(dt);
    for (auto& [serial, rec] : w.bodies)
        w.writeBack(rec, *Liveness::object(serial));
    w.unstackApart();
    w.restJammed(dt);
}

std::vector<SceneObject*> Physics::objectsAt(Vec2 world) const {
    std::vector<SceneObject*> out;
    for (const auto& [serial, rec] : impl_->bodies) {
        SceneObject* o = Liveness::object(serial);
        if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
        for (const Attached& a : rec.colliders) {
            Collider* c = colliderOf(a);
            if (c && c->isActiveAndEnabled() && c->containsWorld(world)) {
                out.push_back(o);
                break;
            }
        }
    }
    return out;
}

std::vector<Physics::PressHit> Physics::pressHitsAt(Vec2 world) const {
    std::vector<PressHit> out;
    for (const auto& [serial, rec] : impl_->bodies) {
        SceneObject* o = Liveness::object(serial);
        if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
        bool area = false, own = false;
        for (const Attached& a : rec.colliders) {
            Collider* c = colliderOf(a);
            if (!c || !c->pressable || !c->isActiveAndEnabled() || !c->containsWorld(world))
                continue;
            (c->pressArea ? area : own) = true;
        }
        if (area || own) out.push_back({o, !own});
    }
    return out;
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return;
    auto set = [&](int from, int to) {
        std::uint32_t bit = std::uint32_t(1) << to;
        auto& m = impl_->masks[std::size_t(from)];
        m = ignore ? (m & ~bit) : (m | bit);
    };
    set(a, b);
    set(b, a);
    for (auto& [serial, rec] : impl_->bodies)
        if (rec.body) impl_->refilter(*rec.body);
}

bool Physics::layersCollide(int a, int b) const {
    return impl_->collide(a, b);
}

Vec2 Physics::gravity() const {
    b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}

void Physics::setGravity(Vec2 g) {
    if (usable(g)) impl_->world.SetGravity(b2Vec2(g.x, g.y));
}

bool Physics::touching(const SceneObject& a, const SceneObject& b) const {
    for (b2Contact* c = impl_->world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        std::uint64_t x = c->GetFixtureA()->GetBody()->GetUserData().pointer;
        std::uint64_t y = c->GetFixtureB()->GetBody()->GetUserData().pointer;
        if ((x == a.serial() && y == b.serial()) || (x == b.serial() && y == a.serial()))
            return true;
    }
    return false;
}

bool Physics::hasBody(const SceneObject& o) const {
    return impl_->bodyOf(o) != nullptr;
}

int Physics::bodyCount() const {
    return impl_->world.GetBodyCount();
}

int Physics::awakeBodies() const {
    int n = 0;
    for (const b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext())
        if (moving(*b)) ++n;
    return n;
}

int Physics::worldSteps() const {
    return impl_->steps;
}

int Physics::touchingContacts() const {
    int n = 0;
    for (const b2Contact* c = impl_->world.GetContactList(); c; c = c->GetNext())
        if (c->IsTouching()) ++n;
    return n;
}

void Physics::attach(Collider& c) {
    Body& rec = impl_->record(c.object());
    bool known = std::any_of(rec.colliders.begin(), rec.colliders.end(),
                             [&](const Attached& a) { return a.collider == c.serial(); });
    if (!known) {
        Attached a;
        a.collider = c.serial();
        rec.colliders.push_back(a);
    }
    impl_->sync(rec, c.object());
}

void Physics::detach(Collider& c) {
    auto it = impl_->bodies.find(c.object().serial());
    if (it == impl_->bodies.end()) return;
    Body& rec = it->second;
    auto a = std::find_if(rec.colliders.begin(), rec.colliders.end(),
                          [&](const Attached& x) { return x.collider == c.serial(); });
    if (a == rec.colliders.end()) return;
    if (rec.body) impl_->dropFixtures(rec, *a);
    rec.colliders.erase(a);
    impl_->settle(it, c.object());
}

void Physics::attach(Rigidbody& r) {
    Body& rec = impl_->record(r.object());
    if (!rigidbodyOf(rec)) rec.rigidbody = r.serial(); // one Rigidbody drives a body
    impl_->sync(rec, r.object());
}

void Physics::detach(Rigidbody& r) {
    auto it = impl_->bodies.find(r.object().serial());
    if (it == impl_->bodies.end() || it->second.rigidbody != r.serial()) return;
    it->second.rigidbody = 0;
    impl_->settle(it, r.object());
}

Vec2 Physics::velocity(const SceneObject& o) const {
    b2Body* b = impl_->bodyOf(o);
    if (!b) return {};
    b2Vec2 v = b->GetLinearVelocity();
    return {v.x, v.y};
}

void Physics::setVelocity(const SceneObject& o, Vec2 v) {
    if (b2Body* b = impl_->bodyOf(o); b && usable(v)) b->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Physics::angularVelocity(const SceneObject& o) const {
    b2Body* b = impl_->bodyOf(o);
    return b ? b->GetAngularVelocity() * kDegrees : 0.f;
}

void Physics::setAngularVelocity(const SceneObject& o, float degreesPerSecond) {
    if (b2Body* b = impl_->bodyOf(o); b && usable(degreesPerSecond))
        b->SetAngularVelocity(radians(degreesPerSecond));
}

void Physics::addImpulse(const SceneObject& o, Vec2 impulse) {
    if (b2Body* b = impl_->bodyOf(o); b && usable(impulse))
        b->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

} // namespace pavo
