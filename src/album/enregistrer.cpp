#include "album/enregistrer.h"

#include <vector>

#include "composition/forme.h"
#include "composition/forme_menu.h"
#include "frame/noms_de_la_scene.h"
#include "frame/sound.h"
#include "platform/desktop/gallery_name.h"
#include "platform/desktop/gallery_photo.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/services.h"
#include "platform/engine/tween.h"
#include "platform/files/prefs.h"
#include "sharing/avertissement_disque.h"
#include "sharing/fenetre_partager.h"
#include "shell/bouton_principal.h"

namespace pavo {

PAVO_REGISTER(_enregistrer);

namespace {

LocalTime heureLocale(const Scene& scene) {
    const Calendar* calendrier = scene.services().calendar;
    return calendrier ? calendrier->now() : LocalTime{};
}

Horodatage horodatageDe(const LocalTime& t) {
    return {t.year, t.month, t.day, t.hour, t.minute, t.second, t.centisecond};
}

// The shapes lying on the sheet, in the order of the sheet's container, as the record
// writer takes them.
std::vector<FormeAEnregistrer> formesDeLaFeuille(const Scene& scene) {
    std::vector<FormeAEnregistrer> formes;
    SceneObject* feuille = scene.find(objets::kFeuille);
    SceneObject* conteneur = feuille ? feuille->findChild(objets::kFormes) : nullptr;
    if (!conteneur) return formes;
    for (const auto& enfant : conteneur->children()) {
        const _forme* f = enfant->getComponent<_forme>();
        if (!f || enfant->destroyed()) continue;
        const Vec3 p = enfant->localPosition();
        formes.push_back(
            {enfant->name(), f->formeInt, f->couleurInt, f->rotationInt, f->zoom, p.x, p.y});
    }
    return formes;
}

// Whether any shape left the palette: the writer's own test for an empty sheet.
bool uneFormeAQuitteLaPalette(const Scene& scene) {
    const _formeMenu* palette = scene.componentOn<_formeMenu>(objets::kMenuForme);
    if (!palette) return false;
    for (const ObjectRef& f : palette->formes)
        if (f) return true;
    return false;
}

} // namespace

const OpTable& _enregistrer::operations() const {
    static const OpTable t =
        Ops<_enregistrer>()
            .op("enregistre", &_enregistrer::enregistre)
            .op("play_sound", &_enregistrer::play_sound)
            .op("enregistrer_suite", &_enregistrer::enregistrer_suite)
            .op("OnSaveScreenshotPress", &_enregistrer::OnSaveScreenshotPress)
            .op("afficheFenetrePartager", &_enregistrer::afficheFenetrePartager)
            .table();
    return t;
}

void _enregistrer::fields(FieldVisitor& f) {
    f("sound_photo", sound_photo);
    f("fenetrePartager", fenetrePartager);
    f.state("etape", etape);
    f.state("photo_objectif", photo_objectif);
}

void _enregistrer::start() {
    boutonPrincipal = scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal);
    photo_objectif = scene().find(objets::kPhotoObjectif);
    if (photo_objectif) photo_objectif->setActive(false);
    // Photos killed mid-write in earlier runs left hidden temporary files in the album.
    if (GallerySaver* galerie = scene().services().gallery)
        galerie->removeLeftovers(std::string(kAlbum));
}

void _enregistrer::enregistre() {
    enregistrer("", "");
}

void _enregistrer::enregistrer(std::string_view nom, std::string_view titre) {
    // One press, one photo: a second save while the first runs would flash a hidden
    // viewfinder and open the share window twice.
    if (enCours()) {
        Log::info("enregistre : une photo est deja en cours");
        return;
    }
    phase_ = Phase::Objectif;
    etape = "enregistre";
    const std::string horodatage = DessinEnregistrer::timeStamp(maintenant());
    enregistreDansLesPlayerPrefs(supprimeLesSharp(nom), supprimeLesSharp(titre), horodatage);
    if (photo_objectif) {
        SceneObject& objectif = *photo_objectif.get();
        objectif.setActive(true);
        objectif.setLocalScale({kEchelleDepart, kEchelleDepart, 0});
        scene().tweens().scaleTo(objectif, {.x = 1, .y = 1});
    }
    if (boutonPrincipal) boutonPrincipal->cacheTout(nullptr);
    retiensLeBouton();
    invoke("play_sound", kDelaiSon);
    invoke("enregistrer_suite", kDelaiFlash);
}

void _enregistrer::play_sound() {
    if (!dansLaPhase(Phase::Objectif, "play_sound")) return;
    Sound::play(scene(), sound_photo.clip, 1, {0, 0, 0});
}

void _enregistrer::enregistrer_suite() {
    if (!dansLaPhase(Phase::Objectif, "enregistrer_suite")) return;
    phase_ = Phase::Flash;
    SceneObject* f = fond();
    if (!f) {
        // No flash to wait for: the photo is taken at once rather than never.
        OnSaveScreenshotPress();
        return;
    }
    scene().tweens().colorFrom(*f, {.a = 1},
                               {.duration = kDureeFlash,
                                .onComplete = "OnSaveScreenshotPress",
                                .completeTarget = &object()});
}

void _enregistrer::OnSaveScreenshotPress() {
    if (!dansLaPhase(Phase::Flash, "OnSaveScreenshotPress")) return;
    phase_ = Phase::Photo;
    // Hidden in the frame whose end the photo is read at, so it never shows the frame.
    if (photo_objectif) photo_objectif->setActive(false);
    const LocalTime t = heureLocale(scene());
    const std::string base =
        std::string(kPrefixePhoto) + DessinEnregistrer::timeStamp(horodatageDe(t));
    photoPerdue_ = false;
    Ref<_enregistrer> moi(this);
    savePhotoAtEndOfFrame(scene(), std::string(kAlbum), galleryFileName(base, t),
                          [moi](bool ecrite) {
                              if (_enregistrer* e = moi.get()) e->photoPerdue_ = !ecrite;
                          });
    invoke("afficheFenetrePartager", kDelaiPartager);
}

void _enregistrer::afficheFenetrePartager() {
    if (!dansLaPhase(Phase::Photo, "afficheFenetrePartager")) return;
    phase_ = Phase::Repos;
    etape = "fenetrePartager";
    rendsLeBouton();
    if (!fenetrePartager) return;
    // Cleared before the window wakes: it picks its buttons as it becomes active, and a
    // new photo is no reopened album picture.
    if (auto* fp = componentOf<_fenetrePartager>(fenetrePartager.get()))
        fp->apercuSelectionner = nullptr;
    // The parent hears on the strip of a picture the disk did not take.
    if (auto* a = componentOf<_avertissementDisque>(
            fenetrePartager->findChild(objets::kBoutonNonEnregistre)))
        a->signale(recordPerdu_ || photoPerdue_);
    fenetrePartager->setActive(true);
}

void _enregistrer::enregistreDansLesPlayerPrefs(std::string_view nom, std::string_view titre,
                                                std::string_view timeStamp) {
    recordPerdu_ = false;
    if (!uneFormeAQuitteLaPalette(scene())) {
        Log::info("enregistre dans les PP");
        return;
    }
    Prefs& prefs = scene().prefs();
    const int n = DessinEnregistrer::enregistreDansLesPlayerPrefs(prefs, nom, titre, timeStamp,
                                                                  formesDeLaFeuille(scene()));
    recordPerdu_ = n > 0 && !prefs.isStored(DessinEnregistrer::cle(n));
}

void _enregistrer::update() {
    if (phase_ == Phase::Repos || enCours()) return;
    Log::info("enregistre : la photo s'est arretee avant la fin");
    phase_ = Phase::Repos;
    if (photo_objectif) photo_objectif->setActive(false);
    rendsLeBouton();
}

void _enregistrer::retiensLeBouton() {
    _boutonPrincipal* b = boutonPrincipal.get();
    if (!b || boutonRetenu_) return;
    clicAvant_ = b->autorise_clic;
    b->autorise_clic = false;
    boutonRetenu_ = true;
}

void _enregistrer::rendsLeBouton() {
    if (!boutonRetenu_) return;
    boutonRetenu_ = false;
    if (_boutonPrincipal* b = boutonPrincipal.get()) b->autorise_clic = clicAvant_;
}

bool _enregistrer::enCours() const {
    if (phase_ == Phase::Repos) return false;
    // A step is still to come while a call waits or the flash runs; a flash cut short by
    // another tween sends nothing, and that save is then over.
    SceneObject* f = fond();
    return isInvoking() || (f && scene().tweens().count(*f) > 0);
}

bool _enregistrer::dansLaPhase(Phase p, const char* pas) const {
    if (phase_ == p) return true;
    Log::info(std::string("enregistre : ") + pas + " hors de son tour, ignore");
    return false;
}

Horodatage _enregistrer::maintenant() const {
    return horodatageDe(heureLocale(scene()));
}

SceneObject* _enregistrer::fond() const {
    return photo_objectif ? photo_objectif->findChild(objets::kFond) : nullptr;
}

} // namespace pavo
