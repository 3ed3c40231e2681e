#include "app/quitter.h"

#include "frame/noms_de_la_scene.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/services.h"
#include "platform/files/prefs.h"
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
                                 .op("basculeToucheRetour", &_quitter::basculeToucheRetour)
                                 .table();
    return t;
}

void _quitter::fields(FieldVisitor& f) {
    f("sansQuitter", sansQuitter);
}

bool _quitter::quitteAvecLaToucheRetour() const {
    return !sansQuitter && scene().prefs().getInt(kPreference, 1) != 0;
}

void _quitter::basculeToucheRetour() {
    if (sansQuitter) {
        // The command line wins for this run; the switch shows it, and what is stored
        // stays for the runs that come without it.
        Log::info("basculeToucheRetour: --noquit keeps the back key off");
        return;
    }
    scene().prefs().setInt(kPreference, quitteAvecLaToucheRetour() ? 0 : 1);
}

void _quitter::quitterLeJeu() {
    if (!quitteAvecLaToucheRetour()) {
        // A toddler mashing the keyboard hits Escape again and again: no goodbye either,
        // which would cover the picture with a message each time.
        Log::info("quitterLeJeu: quitting is off, the back key does nothing");
        return;
    }
    // Fixed French on purpose: the goodbye is the same in every language.
    Aide::Affiche(scene(), "à bientot !");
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
