/*
 * Asks for confirmation through the shared dialog, and on a yes empties the sheet, erases its
 * stored record and goes back to drawing.
 */
#include "album/nouveau.h"

#include "album/feuille_en_cours.h"
#include "composition/forme_menu.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "shell/aide.h"
#include "shell/bouton_principal.h"
#include "translation/trad_manager.h"
#include "tutorial/tuto_manager.h"

namespace pavo {

PAVO_REGISTER(_nouveau);

const OpTable& _nouveau::operations() const {
    static const OpTable t = Ops<_nouveau>()
                                 .op("nouveau", &_nouveau::nouveau)
                                 .op("creer_nouveau", &_nouveau::creer_nouveau)
                                 .op("cache", &_nouveau::cache)
                                 .table();
    return t;
}

void _nouveau::nouveau() {
    SceneObject* fenetres = scene().find(objets::kFenetres);
    // The answers travel as operation names, so "creer_nouveau" has to stay the same as the entry
    // in `operations()`.
    Aide::FenetreDite(scene(), TradManager::GetTrad(scene(), "nouveau_dessin"),
                      "nouveau_dessin_voix", fenetres, "creer_nouveau", "null");
    if (auto* bouton = scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal))
        bouton->cacheTout(fenetres);
}

// Each object is looked up when the answer comes; one that is absent skips its own step and the
// others still run.
void _nouveau::creer_nouveau() {
    if (auto* menu = scene().componentOn<_formeMenu>(objets::kMenuForme))
        menu->detruitToutesLesFormes();
    // `efface` deletes the stored key at once, whereas the sheet's own check may wait up to a
    // second between writes.
    if (auto* enCours = scene().componentOn<_feuilleEnCours>(objets::kFeuilleEnCours))
        enCours->efface();
    if (auto* bouton = scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal))
        bouton->clic();
    if (auto* tuto = scene().componentOn<_tutoManager>(objets::kTuto)) {
        tuto->step = _tutoManager::kEteint;
        tuto->cache();
    }
}

void _nouveau::cache() {}

} // namespace pavo
