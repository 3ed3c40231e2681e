#include "app/noter.h"

#include "frame/noms_de_la_scene.h"
#include "gate/parental_gate.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/services.h"
#include "shell/aide.h"
#include "shell/bouton_principal.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(_noter);

namespace {
bool estHttps(const std::string& adresse) {
    return adresse.rfind("https://", 0) == 0 && adresse.size() > 8;
}
} // namespace

const OpTable& _noter::operations() const {
    static const OpTable t = Ops<_noter>()
                                 .op("afficher", &_noter::afficher)
                                 .op("afficher_suite", &_noter::afficher_suite)
                                 .op("aller_au_store", &_noter::aller_au_store)
                                 .op("annule", &_noter::annule)
                                 .op("cache", &_noter::cache)
                                 .table();
    return t;
}

void _noter::fields(FieldVisitor& f) {
    f("adresseDuStore", adresseDuStore);
}

void _noter::start() {
    parentalGate = scene().componentOn<_parentalGate>(objets::kParentalGate);
}

void _noter::afficher() {
    afficher_suite();
}

void _noter::afficher_suite() {
    // "null" as the cancel answer: one button, and the background only closes the dialog.
    Aide::Fenetre(scene(), TradManager::GetTrad(scene(), "rate_text"), &object(), "aller_au_store",
                  "null");
    if (_boutonPrincipal* bouton =
            scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal)) {
        bouton->clic();
        bouton->cacheTout(&object());
    }
}

void _noter::aller_au_store() {
    _parentalGate* gate = parentalGate.get();
    if (gate && !gate->parentGateOpen) {
        // The dialog has gone with the press: the gate covers the hidden shell alone, and
        // sends this again once an adult has passed it.
        gate->affiche(nullptr, &object(), "aller_au_store");
        return;
    }
    UrlOpener* ouvreur = scene().services().url;
    if (!gate)
        // Nothing leaves the app without an adult: with no gate in the scene, no link opens.
        Log::warning("_noter: no parental gate, store link refused");
    else if (!estHttps(adresseDuStore))
        Log::warning("_noter: store address is not https: '" + adresseDuStore + "'");
    else if (ouvreur)
        ouvreur->open(adresseDuStore);
    if (_boutonPrincipal* bouton = scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal))
        bouton->clic();
}

} // namespace pavo
