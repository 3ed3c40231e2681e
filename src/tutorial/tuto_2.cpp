#include "tutorial/tuto_2.h"

#include <cmath>

#include "composition/forme.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "recognition/cle.h"
#include "tutorial/tuto_1_main.h"

namespace pavo {

PAVO_REGISTER(_tuto_2);

void _tuto_2::awake() {
    placeDansLaScene_ = object().localPosition();
}

void _tuto_2::onEnable() {
    const SceneObject* cible = formeATaper();
    // Sent out of sight with no shape to tap, the hint showed the child nothing at all: the
    // screen then taps its own example, where the scene put it.
    if (cible) {
        const Vec3 p = cible->position();
        object().setPosition({p.x, p.y, 0});
    } else {
        object().setLocalPosition(placeDansLaScene_);
    }
    if (SceneObject* exemple = object().findChild("Forme")) exemple->setActive(!cible);
    if (auto* main = componentOf<_tuto_1_main>(object().findChild("Main"))) main->init();
}

bool _tuto_2::seVoitTourner(const _forme& forme) {
    // The drawings follow how a shape looks: a kind whose quarter turn keeps its drawing
    // looks the same turned.
    return reduitRotation(forme.forme, 0, "Haut").rotation !=
           reduitRotation(forme.forme, 1, "Haut").rotation;
}

const SceneObject* _tuto_2::formeATaper() const {
    const SceneObject* cible = nullptr;
    float meilleure = 2 * kLoin;
    SceneObject* formes = scene().find(objets::kFormes);
    if (!formes) return nullptr;
    for (const auto& enfant : formes->children()) {
        const auto* f = enfant->getComponent<_forme>();
        if (!f || f->dansLaPoubelle || !enfant->activeInHierarchy() || !seVoitTourner(*f)) continue;
        const Vec3 p = enfant->position();
        // Strictly nearer only: of two shapes as near, the first placed keeps the hint.
        if (float d = std::abs(p.x) + std::abs(p.y); d < meilleure) {
            meilleure = d;
            cible = enfant.get();
        }
    }
    return cible;
}

} // namespace pavo
