/*
 * Finds or makes the one translation manager on demand, then keeps it in a static handle so that
 * later calls skip the search by name.
 */
#include "language/trad_manager.h"

#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/scene_object.h"

namespace pavo {

PAVO_REGISTER(TradManager);

TradManager* TradManager::GetInstance(Scene& scene) {
    if (TradManager* live = Instance.get()) return live;
    SceneObject* o = scene.find("TradManager");
    if (!o) {
        o = instantiate(scene, "Traductions/TradManager");
        if (!o) return nullptr;
        // The search above goes by this name, so the new object can be found again.
        o->setName("TradManager");
    }
    Instance = o->getComponent<TradManager>();
    return Instance.get();
}

} // namespace pavo
