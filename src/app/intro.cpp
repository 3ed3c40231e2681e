#include "app/intro.h"

#include "album/feuille_en_cours.h"
#include "composition/forme_menu.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/physics.h"
#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/services.h"
#include "platform/engine/tween.h"
#include "platform/files/prefs.h"
#include "shell/bouton_principal.h"
#include "shell/fenetre_manager.h"
#include "tutorial/tuto_manager.h"

namespace pavo {

PAVO_REGISTER(_intro);

namespace {
constexpr Vec3 kDevantTout{0, 0, -16};    // world place of the cover, nearer than everything
constexpr float kAttenteSansVideo = 1;    // seconds before the start in skip mode
constexpr float kAttentePopup = 1;        // seconds from the count to the rating popup
constexpr int kPageNoter = 4;             // the about window's rating page
constexpr float kApparitionBouton = 0.4f; // seconds of the main button's pop-in
constexpr float kDepartFeuille = -1;      // world y the sheet rises from
constexpr int kTapsPourPasser = 3;

} // namespace

const OpTable& _intro::operations() const {
    static const OpTable t = Ops<_intro>()
                                 .op("PlayVideo", &_intro::PlayVideo)
                                 .op("finDeLaVideo", &_intro::finDeLaVideo)
                                 .op("afficher_popup", &_intro::afficher_popup)
                                 .op("start_sans_popup", &_intro::start_sans_popup)
                                 .op("popup_noter", &_intro::popup_noter)
                                 .table();
    return t;
}

void _intro::fields(FieldVisitor& f) {
    f("DEBUG_skip_intro", DEBUG_skip_intro);
    f.state("clic", clic);
    f.state("menu", menu);
    f.state("tuto", tuto);
    f.state("feuille", feuille);
    f.state("fenetres", fenetres);
}

void _intro::start() {
    menu = scene().find(objets::kMenu);
    tuto = scene().find(objets::kTuto);
    feuille = scene().find(objets::kFeuille);
    object().setPosition(kDevantTout);
    fenetres = scene().find(objets::kFenetres);
    PlayVideo(kVideo);
}

void _intro::PlayVideo(const std::string& videoPath) {
    if (DEBUG_skip_intro) {
        invoke("finDeLaVideo", kAttenteSansVideo);
        return;
    }
    std::optional<std::string> fichier = scene().resources().locate(videoPath, {""});
    VideoPlayer* lecteur = scene().services().video;
    // A missing video must not hold the child at the cover: the start goes on without it.
    if (!fichier)
        Log::warning("intro: no video " + videoPath);
    else if (lecteur && lecteur->play(*fichier))
        videoEnCours_ = true;
    // Checked now, not at the next update: a player that has nothing to show (headless
    // runs) has already ended, and its end is taken in this very frame.
    if (!videoEnCours_ || !lecteur->playing()) {
        videoEnCours_ = false;
        finDeLaVideoEnFinDeFrame();
    }
}

void _intro::update() {
    VideoPlayer* lecteur = scene().services().video;
    if (!videoEnCours_ || (lecteur && lecteur->playing())) return;
    videoEnCours_ = false;
    finDeLaVideoEnFinDeFrame();
}

void _intro::finDeLaVideoEnFinDeFrame() {
    Ref<_intro> moi(this);
    scene().atEndOfFrame([moi] {
        if (_intro* i = moi.get()) i->invoke("finDeLaVideo", 0);
    });
}

void _intro::arreteLaVideo() {
    if (!videoEnCours_) return;
    videoEnCours_ = false;
    if (VideoPlayer* lecteur = scene().services().video) lecteur->stop();
}

void _intro::onDestroy() {
    arreteLaVideo();
}

void _intro::finDeLaVideo() {
    afficher_popup();
}

void _intro::onPointerUp() {
    if (!pointeurSurLaCouverture()) return;
    ++clic;
    Log::info("clic");
    if (clic == kTapsPourPasser) afficher_popup();
}

bool _intro::pointeurSurLaCouverture() const {
    Camera* cam = scene().mainCamera();
    if (!cam) return false;
    Vec2 p = scene().input().pointer;
    Vec3 w = cam->screenToWorld({p.x, p.y, 0});
    for (SceneObject* o : scene().physics().objectsAt({w.x, w.y}))
        if (o == &object()) return true;
    return false;
}

void _intro::afficher_popup() {
    // The third tap and the video's end may both arrive: the launch counts once.
    if (lance_) return;
    lance_ = true;
    // The third tap skips the rest of the video.
    arreteLaVideo();
    Prefs& prefs = scene().prefs();
    int n = prefs.getCount(kNombreDePartie, kPartiesAuPlus) + 1;
    prefs.setInt(kNombreDePartie, n);
    for (const ObjectRef& o : {menu, tuto, feuille})
        if (SceneObject* obj = o.get()) obj->setActive(true);
    if (n >= 2 && n % 4 == 0)
        invoke("popup_noter", kAttentePopup);
    else
        start_sans_popup();
}

void _intro::start_sans_popup() {
    if (SceneObject* m = menu.get()) m->setActive(true);
    Tweens& tw = scene().tweens();
    if (SceneObject* bouton = scene().find(objets::kBoutonPrincipal))
        tw.scaleFrom(*bouton, Axes::xy(0, 0), {.duration = kApparitionBouton});
    if (SceneObject* f = feuille.get())
        tw.moveFrom(*f, {.y = kDepartFeuille}, {.duration = kMonteeFeuille});
    if (auto* palette = scene().componentOn<_formeMenu>(objets::kMenuForme))
        palette->creerBarreDeForme();
    if (auto* bouton = scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal))
        bouton->start_sans_popup();
    // The kept shapes ride up with the sheet; their drawings wait until it is in place,
    // where the horizon they are told from lies.
    if (auto* enCours = scene().componentOn<_feuilleEnCours>(objets::kFeuilleEnCours))
        enCours->restaurer(kMonteeFeuille);
    if (auto* t = scene().componentOn<_tutoManager>(objets::kTuto)) t->demarreDecompteBouton();
    object().destroy();
}

void _intro::popup_noter() {
    if (auto* fm = scene().componentOn<_fenetreManager>(objets::kFenetres)) fm->apropos(kPageNoter);
    if (auto* bouton = scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal))
        bouton->autorise_clic = true;
    object().destroy();
}

} // namespace pavo
