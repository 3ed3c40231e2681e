/*
 * Asks for confirmation before a drawing is deleted, then carries out the answer. supprimer opens
 * the question and hands over the names of the two operations that answer it; both clear
 * question_, which lets a later tap ask again. The yes needs a selected preview in the album on
 * the same object, and without one it ends as the no does.
 */
#include "album/supprimer.h"

#include "album/apercu.h"
#include "album/dessin_enregistrer.h"
#include "album/fenetre_ouvrir.h"
#include "composition/forme_menu.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "sharing/fenetre_partager.h"
#include "shell/aide.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(_supprimer);

const OpTable& _supprimer::operations() const {
    static const OpTable t = Ops<_supprimer>()
                                 .op("supprimer", &_supprimer::supprimer)
                                 .op("supprimeDefinitivement", &_supprimer::supprimeDefinitivement)
                                 .op("annule", &_supprimer::annule)
                                 .table();
    return t;
}

void _supprimer::fields(FieldVisitor& f) {
    f.state("fenetrePartager", fenetrePartager);
}

void _supprimer::supprimer() {
    // Each tap on the bin acts once its pop is over: the second of a double tap comes
    // while the first question is already open.
    if (question_) return;
    Aide::FenetreDite(scene(), TradManager::GetTrad(scene(), "supprimer_dessin"),
                      "supprimer_dessin_voix", &object(), "supprimeDefinitivement", "annule");
    // Read after the call that opens the question, so that the reference is to the window now
    // showing.
    if (auto* aide = scene().componentOn<_aide>(objets::kAide)) question_ = aide->fenetreEnCours;
    fenetrePartager = scene().find(objets::kFenetrePartager);
    if (auto* fp = componentOf<_fenetrePartager>(fenetrePartager.get())) fp->desactiveLeClic();
}

void _supprimer::supprimeDefinitivement() {
    question_ = nullptr;
    auto* album = object().getComponent<_fenetreOuvrir>();
    const auto* apercu = album ? componentOf<_apercu>(album->apercuSelectionner.get()) : nullptr;
    if (!album || !apercu) {
        Log::info("supprime : aucun dessin choisi");
        // Gives the share window back the clicks that supprimer turned off, since nothing was
        // deleted and it stays open.
        annule();
        return;
    }
    // The record goes first, so that rafraichit lists the album without it; the preview is not
    // used past this line.
    DessinEnregistrer::supprime(scene().prefs(), apercu->numero);
    album->rafraichit();
    album->visible();
    if (auto* palette = scene().componentOn<_formeMenu>(objets::kMenuForme))
        palette->detruitToutesLesFormes();
    if (fenetrePartager) fenetrePartager->setActive(false);
}

void _supprimer::annule() {
    question_ = nullptr;
    if (auto* fp = componentOf<_fenetrePartager>(fenetrePartager.get())) fp->activeLeClic();
}

} // namespace pavo
