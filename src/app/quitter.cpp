/*
 * Ends the application in two steps: the farewell is shown and `quitterLeJeuPourDeBon` scheduled,
 * then that delayed call asks the platform's quit service to stop.
 */
#include "app/quitter.h"

#include "app/noms_de_la_scene.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "shell/aide.h"
#include "shell/bouton_principal.h"

namespace pavo {

PAVO_REGISTER(_quitter);

const OpTable& _quitter::operations() const {
    static const OpTable t = Ops<_quitter>()
                                 .op("quitterLeJeu", &_quitter::quitterLeJeu)
                                 .op("quitter", &_quitter::quitter)
                                 .op("quitterLeJeuPourDeBon", &_quitter::quitterLeJeuPourDeBon)
                                 .op("cancel", &_quitter::cancel)
                                 .table();
    return t;
}

void _quitter::quitterLeJeu() {
    // Fixed French on purpose: the goodbye is the same in every language.
    Aide::Affiche(scene(), "à bientot !");
    // Scheduled by name, so the string must match the entry in `operations`. `cancel` does not
    // withdraw this call: it only clicks the main button.
    invoke("quitterLeJeuPourDeBon", kDelaiAvantDeQuitter);
}

void _quitter::quitter() {
    quitterLeJeu();
}

void _quitter::quitterLeJeuPourDeBon() {
    // Without a quit service the application keeps running, the farewell already shown.
    if (Quitter* q = scene().services().quit) q->quit();
}

void _quitter::cancel() {
    if (auto* bouton = scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal))
        bouton->clic();
}

} // namespace pavo
