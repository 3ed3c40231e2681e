#include "platform/engine/physics_layers.h"

#include "platform/engine/log.h"
#include "platform/engine/physics.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

namespace pavo {

PAVO_REGISTER(PhysicsLayers);

// Before any start: components that switch pairs themselves when they start come after.
void PhysicsLayers::awake() {
    for (Vec2 pair : ignore) {
        int a = int(pair.x), b = int(pair.y);
        if (a < 0 || a > 31 || b < 0 || b > 31 || float(a) != pair.x || float(b) != pair.y) {
            Log::warning("PhysicsLayers: no such layer pair");
            continue;
        }
        scene().physics().ignoreLayerCollision(a, b);
    }
}

} // namespace pavo
