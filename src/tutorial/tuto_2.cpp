/*
 * Picks the shape nearest the world origin each time it is enabled, moves its object there and
 * restarts the tapping hand.
 */
#include "tutorial/tuto_2.h"

#include <cmath>

#include "app/noms_de_la_scene.h"
#include "composition/forme.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "tutorial/tuto_1_main.h"

namespace pavo {

PAVO_REGISTER(_tuto_2);

void _tuto_2::onEnable() {
    Vec3 cible{kLoin, kLoin, 0};
    // Distance is |x| + |y|: a shape at (2, -1) scores 3 and beats one at (0, 4), which scores 4.
    // The search starts at 20000, so a shape must score below that to be chosen.
    float meilleure = std::abs(cible.x) + std::abs(cible.y);
    if (SceneObject* formes = scene().find(objets::kFormes))
        for (const auto& enfant : formes->children()) {
            auto* f = enfant->getComponent<_forme>();
            if (!f || f->forme == "Rond") continue;
            Vec3 p = enfant->position();
            // Strictly nearer only: of two shapes as near, the first placed keeps the hint.
            if (float d = std::abs(p.x) + std::abs(p.y); d < meilleure) {
                meilleure = d;
                cible = {p.x, p.y, 0};
            }
        }
    object().setPosition(cible);
    if (auto* main = componentOf<_tuto_1_main>(object().findChild("Main"))) main->init();
}

} // namespace pavo
