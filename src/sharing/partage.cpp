#include "sharing/partage.h"

#include <cstdio>

#include "frame/noms_de_la_scene.h"
#include "gate/parental_gate.h"
#include "platform/desktop/screen_png.h"
#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/services.h"
#include "sharing/fenetre_partager.h"

namespace pavo {

std::string nomDuPartage(std::string_view prefixe, const LocalTime& heure) {
    char horodatage[32];
    std::snprintf(horodatage, sizeof horodatage, "%04d-%02d-%02d-%02d%02d%02d", heure.year,
                  heure.month, heure.day, heure.hour, heure.minute, heure.second);
    return std::string(prefixe) + horodatage + ".png";
}

LocalTime maintenant(const Scene& scene) {
    if (Calendar* calendrier = scene.services().calendar) return calendrier->now();
    Log::warning("share: no calendar on this device; the picture is named for 2000-01-01");
    return {};
}

void ecritLImagePartagee(Scene& scene, const std::string& dossier, const std::string& nom,
                         std::function<void(const std::optional<std::string>& fichier)> fini) {
    // What leaves the app is the picture the child made, not the buttons that send it.
    std::vector<ObjectRef> pardessus;
    for (std::string_view n : {objets::kFenetrePartager, objets::kChapeau, objets::kPhotoObjectif})
        if (SceneObject* o = scene.find(n)) pardessus.emplace_back(o);
    saveScenePngAtEndOfFrame(scene, std::move(pardessus), dossier, nom, std::move(fini));
}

bool testeLePortailParental(Component& demandeur, _parentalGate* portail,
                            const std::string& fonctionApresOuverture) {
    if (!portail) {
        // Nothing leaves the app without an adult: with no gate in the scene, no share.
        Log::warning(std::string(demandeur.typeName()) + ": no parental gate, share refused");
        return false;
    }
    if (portail->parentGateOpen) {
        Log::info("_envoyer : pg open");
        return true;
    }
    Log::info("_envoyer : pg close");
    SceneObject* fenetre = demandeur.scene().find(objets::kFenetrePartager);
    // The strip drops out of sight at once, so that the gate never shows over it sliding.
    if (auto* partager = componentOf<_fenetrePartager>(fenetre)) partager->positionCacher(false);
    portail->affiche(fenetre, &demandeur.object(), fonctionApresOuverture);
    return false;
}

} // namespace pavo
