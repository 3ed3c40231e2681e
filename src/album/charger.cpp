#include "album/charger.h"

#include "album/apercu.h"
#include "album/dessin_enregistrer.h"
#include "album/dessin_lu.h"
#include "album/fenetre_ouvrir.h"
#include "album/feuille_en_cours.h"
#include "album/scrolleur_apercu.h"
#include "composition/forme.h"
#include "composition/forme_menu.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/scene_loader.h"
#include "recognition/forme_dessin_manager.h"
#include "sharing/fenetre_partager.h"
#include "shell/aide.h"
#include "shell/bouton_principal.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(_charger);

namespace {

SceneObject* conteneurDesFormes(const Scene& scene) {
    SceneObject* feuille = scene.find(objets::kFeuille);
    return feuille ? feuille->findChild(objets::kFormes) : nullptr;
}

} // namespace

const OpTable& _charger::operations() const {
    static const OpTable t = Ops<_charger>()
                                 .op("charger", &_charger::charger)
                                 .op("chargerLesFormes", &_charger::chargerLesFormes)
                                 .op("garderLaFeuille", &_charger::garderLaFeuille)
                                 .op("afficheFenetrePartager", &_charger::afficheFenetrePartager)
                                 .op("finDeLArrivee", &_charger::finDeLArrivee)
                                 .table();
    return t;
}

void _charger::fields(FieldVisitor& f) {
    f("forme", forme);
    f("fenetrePartager", fenetrePartager);
    f("boutonPrincipal", boutonPrincipal);
}

void _charger::charger() {
    if (question_) return;
    if (!laFeuilleSeraitPerdue()) {
        chargerLesFormes();
        return;
    }
    Aide::FenetreDite(scene(), TradManager::GetTrad(scene(), "ouvrir_dessin"), "ouvrir_dessin_voix",
                      &object(), "chargerLesFormes", "garderLaFeuille");
    if (auto* aide = scene().componentOn<_aide>(objets::kAide)) question_ = aide->fenetreEnCours;
    // Under the question the album holds still: a finger dragging on its veil is no scroll.
    if (auto* s = object().getComponent<_scrolleurApercu>()) s->desactive();
}

void _charger::garderLaFeuille() {
    question_ = nullptr;
    auto* album = object().getComponent<_fenetreOuvrir>();
    if (!album) return;
    if (auto* apercu = componentOf<_apercu>(album->apercuSelectionner.get()))
        apercu->deselectionne();
    album->apercuSelectionner = nullptr;
    if (auto* s = object().getComponent<_scrolleurApercu>()) s->active();
}

bool _charger::laFeuilleSeraitPerdue() const {
    const auto* enCours = scene().componentOn<_feuilleEnCours>(objets::kFeuilleEnCours);
    if (!enCours) return false;
    const DessinLu feuille = DessinLu::lis(enCours->recordDeLaFeuille());
    return !DessinEnregistrer::tientToutes(scene().prefs(), feuille.formes);
}

void _charger::chargerLesFormes() {
    question_ = nullptr;
    auto* album = object().getComponent<_fenetreOuvrir>();
    auto* palette = scene().componentOn<_formeMenu>(objets::kMenuForme);
    SceneObject* conteneur = conteneurDesFormes(scene());
    if (!album || !palette || !conteneur) return;
    palette->activeToutesLesFormes();
    const auto* apercu = componentOf<_apercu>(album->apercuSelectionner.get());
    const std::string formesString = apercu ? apercu->formesString : std::string();
    // Gone at the end of the frame only: until then the old shapes would still push the
    // new ones, which a picture reopened over itself puts at the very same places.
    for (const auto& ancienne : conteneur->children())
        ancienne->setActive(false);
    palette->detruitToutesLesFormes();
    if (auto* fp = componentOf<_fenetrePartager>(fenetrePartager.get()))
        fp->apercuSelectionner = album->apercuSelectionner;
    poseLesFormes(scene(), forme, DessinLu::lisLesFormes(formesString), true);
    // Held still until the share window takes over: the second tap of a quick double tap
    // on the preview would land on a rebuilt shape and turn it.
    palette->interditLeClic();
    palette->afficheLesDessinsApercu();
    album->invisible();
    invoke("afficheFenetrePartager", kDelaiPartager);
}

std::vector<SceneObject*> _charger::poseLesFormes(Scene& scene, const std::string& modele,
                                                  const std::vector<BlocForme>& blocs,
                                                  bool sonParForme) {
    std::vector<SceneObject*> posees;
    SceneObject* conteneur = conteneurDesFormes(scene);
    if (!conteneur) return posees;
    for (const BlocForme& bloc : blocs) {
        SceneObject* o = instantiate(scene, modele);
        _forme* f = o ? o->getComponent<_forme>() : nullptr;
        if (!f) break; // the template is missing; its loader said so
        f->choisirUneForme(bloc.formeInt);
        f->choisirUneCouleur(bloc.couleurInt);
        f->choisirUneRotation(bloc.rotationInt);
        if (sonParForme)
            f->retireDuMenu();
        else
            f->retireDuMenuSansSon();
        // Set after the shape has left the palette, where its zoom becomes −1, so that the block's
        // own digit is the value that remains.
        f->choisirUnZoom(bloc.zoom);
        if (auto* dessin = o->getComponent<_formeDessinManager>()) dessin->dejaNomme = true;
        o->setParent(conteneur, true);
        // The block's x and y are local to the container, so the parent must be set first. Stored
        // digits 5250 and 4800 were read as 5250 / 100 − 50 = 2.5 and 4800 / 100 − 50 = −2, which
        // places the shape at (2.5, −2, −0.5).
        o->setLocalPosition({bloc.x, bloc.y, kProfondeurForme});
        posees.push_back(o);
    }
    return posees;
}

void _charger::afficheFenetrePartager() {
    if (auto* b = componentOf<_boutonPrincipal>(boutonPrincipal.get())) b->cacheTout(nullptr);
    if (!fenetrePartager) return;
    fenetrePartager->setActive(true);
    // The second and third taps of a quick triple tap would close the strip as it comes,
    // and the shapes answer again once it has closed: the next press would turn one.
    if (auto* fp = componentOf<_fenetrePartager>(fenetrePartager.get())) fp->desactiveLeClic();
    invoke("finDeLArrivee", kDureeArrivee - kDelaiPartager);
}

void _charger::finDeLArrivee() {
    auto* fp = componentOf<_fenetrePartager>(fenetrePartager.get());
    if (!fp || !fenetrePartager->activeInHierarchy()) return;
    // The bin's question turns the background off itself, and its no turns it on again.
    const auto* aide = scene().componentOn<_aide>(objets::kAide);
    if (aide && aide->fenetreEnCours) return;
    fp->activeLeClic();
}

} // namespace pavo
