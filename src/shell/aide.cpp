/*
 * Runs the help message, the validation dialogs and the waiting window, behind static wrappers
 * that look up the help object at each call. The message object stays in the scene and slides
 * between a shown and a parked place, change scheduling the later cache; the windows are
 * instantiated on demand and destroyed. Dialog buttons are _bouton components that send the answer
 * to the target and then destroy their parent, so an answered dialog closes without another call
 * here.
 */
#include "shell/aide.h"

#include <vector>

#include "frame/db.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/camera.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text_label.h"
#include "platform/engine/tween.h"
#include "platform/files/scene_loader.h"
#include "shell/bouton.h"
#include "translation/trad_manager.h"
#include "translation/voix.h"

namespace pavo {

PAVO_REGISTER(_aide);

namespace {

// Keeps empty pieces: n separators give n + 1 pieces, "b." cut at '.' gives "b" and "", and an
// empty text gives one empty piece. adresseMailValide relies on this.
std::vector<std::string> coupe(const std::string& text, char sep) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == sep)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

void montreTexte(SceneObject* o, const std::string& message) {
    TextLabel* label = o ? o->getComponent<TextLabel>() : nullptr;
    if (label) label->text = message;
}

} // namespace

const OpTable& _aide::operations() const {
    static const OpTable t = Ops<_aide>()
                                 .op("change", &_aide::change)
                                 .op("cache", &_aide::cache)
                                 .op("detruitFenetreEnCours", &_aide::detruitFenetreEnCours)
                                 .op("afficheAttente", &_aide::afficheAttente)
                                 .op("cacheAttente", &_aide::cacheAttente)
                                 .table();
    return t;
}

void _aide::fields(FieldVisitor& f) {
    f("timeAvantEffacement", timeAvantEffacement);
    f("couleurDeBase", couleurDeBase);
    f("couleurInvisible", couleurInvisible);
    f("tweenSpeed", tweenSpeed);
    f.state("positionDeDepart", positionDeDepart);
    f.state("fenetreEnCours", fenetreEnCours);
    f.state("fenetreAttente", fenetreAttente);
}

SceneObject* _aide::texte() const {
    return object().findChild("Texte");
}

void _aide::start() {
    // The place comes first, since cache reads both positionDeDepart and the object's position to
    // work out where to park.
    placeDeDepart();
    object().setPosition(positionDeDepart);
    cache();
}

void _aide::placeDeDepart() {
    if (Camera* cam = scene().mainCamera()) {
        Vec3 coin = cam->viewportToWorld({0, 0, 5});
        // With the corner at (-8, -5) the message shows at (-6.4, -4.5), and onViewChanged parks a
        // hidden one at x = -12.4.
        positionDeDepart = {coin.x + 1.6f, coin.y + 0.5f, coin.z};
    } else {
        positionDeDepart = object().position();
    }
}

void _aide::onViewChanged() {
    placeDeDepart();
    // Shown or parked, the message keeps to its corner; a slide under way ends there.
    scene().tweens().stop(object(), TweenKind::Move);
    const float x = positionDeDepart.x - (messageAffiche ? 0 : kRetrait);
    object().setPosition({x, positionDeDepart.y, positionDeDepart.z});
}

void _aide::change(const std::string& message) {
    // The target is absolute, so the message returns to its place however far left cache, which
    // counts from the current position, has moved it.
    scene().tweens().moveTo(object(), Axes::xy(positionDeDepart.x, positionDeDepart.y),
                            {.duration = tweenSpeed});
    if (SceneObject* t = texte())
        scene().tweens().colorTo(*t, Channels::of(couleurDeBase), {.duration = 2 * tweenSpeed});
    montreTexte(texte(), message);
    messageAffiche = true;
    // A new message replaces the old one and gets the whole delay again.
    cancelInvoke();
    invoke("cache", timeAvantEffacement);
}

void _aide::cache() {
    messageAffiche = false;
    float x = object().position().x - kRetrait;
    scene().tweens().moveTo(object(), Axes::xy(x, positionDeDepart.y), {.duration = tweenSpeed});
    if (SceneObject* t = texte())
        scene().tweens().colorTo(*t, Channels::of(couleurInvisible), {.duration = 0});
}

void _aide::fenetre(const std::string& message, SceneObject* cible,
                    const std::string& fonctionValide, const std::string& fonctionAnnule) {
    SceneObject* f = instantiate(scene(), "FenetreValidation");
    if (!f) return;
    f->setPosition({0, 0, -7});
    f->setRotation(0);
    if (Camera* cam = scene().mainCamera()) f->setParent(&cam->object(), true);
    montreTexte(f->findChild("Texte"), message);
    SceneObject* valide = f->findChild("BoutonValide");
    SceneObject* annule = f->findChild("BoutonAnnule");
    // A dialog with a single answer: the refusal button is hidden and the other one moves to x =
    // 0, keeping its y and z.
    if (fonctionAnnule == "null") {
        if (annule) annule->setActive(false);
        creerBouton(valide, cible, fonctionValide);
        if (valide) {
            Vec3 p = valide->position();
            valide->setPosition({0, p.y, p.z});
        }
    } else {
        creerBouton(annule, cible, fonctionAnnule);
        creerBouton(valide, cible, fonctionValide);
    }
    // The background answers like the refusal button. With "null" a press on it dispatches nothing
    // but still destroys the dialog, since _bouton skips only the dispatch.
    creerBouton(f->findChild("Fond"), cible, fonctionAnnule);
    fenetreEnCours = f;
}

// A missing child is passed over. The button reacts to a release only while `cible` exists and
// `fonction` is not empty; "null" counts as not empty.
void _aide::creerBouton(SceneObject* bouton, SceneObject* cible, const std::string& fonction) {
    if (!bouton) return;
    auto* b = bouton->addComponent<_bouton>();
    b->cible = cible;
    b->fonction = fonction;
    // What gets destroyed is the button's direct parent, after the dispatch, so the button must
    // hang directly under the dialog's root for the whole dialog to go.
    b->detruitParent = true;
}

// When a button has already destroyed the dialog, the reference gives null and nothing happens.
void _aide::detruitFenetreEnCours() {
    if (SceneObject* f = fenetreEnCours.get()) f->destroy();
}

void _aide::afficheAttente() {
    SceneObject* f = instantiate(scene(), "FenetreAttente");
    if (!f) return;
    f->setPosition({0, 0, -10});
    f->setRotation(0);
    fenetreAttente = f;
    DB::Log("fenetreAttente " + f->name());
}

void _aide::cacheAttente() {
    if (SceneObject* f = fenetreAttente.get()) f->destroy();
}

_aide* Aide::instance(Scene& scene) {
    return scene.componentOn<_aide>(objets::kAide);
}

void Aide::Affiche(Scene& scene, const std::string& message) {
    if (_aide* a = instance(scene)) a->change(message);
}

// The text is translated here while the voice receives the key itself, and it is asked to speak
// even when no help object shows the text.
void Aide::AfficheTrad(Scene& scene, const std::string& cle) {
    Affiche(scene, TradManager::GetTrad(scene, cle));
    Voix::dit(scene, cle);
}

void Aide::Cache(Scene& scene) {
    if (_aide* a = instance(scene)) a->cache();
}

void Aide::Fenetre(Scene& scene, const std::string& message, SceneObject* go,
                   const std::string& fonctionValide, const std::string& fonctionAnnule) {
    if (_aide* a = instance(scene)) a->fenetre(message, go, fonctionValide, fonctionAnnule);
}

void Aide::FenetreDite(Scene& scene, const std::string& message, const std::string& cleVoix,
                       SceneObject* go, const std::string& fonctionValide,
                       const std::string& fonctionAnnule) {
    _aide* a = instance(scene);
    // Without the help object no dialog opens, so the voice is not asked to read one.
    if (!a) return;
    a->fenetre(message, go, fonctionValide, fonctionAnnule);
    Voix::dit(scene, cleVoix, kDelaiDeLaVoix);
}

void Aide::detruitFenetreEnCours(Scene& scene) {
    if (_aide* a = instance(scene)) a->detruitFenetreEnCours();
}

void Aide::AfficheAttente(Scene& scene) {
    if (_aide* a = instance(scene)) a->afficheAttente();
}

void Aide::CacheAttente(Scene& scene) {
    if (_aide* a = instance(scene)) a->cacheAttente();
}

bool Aide::adresseMailValide(const std::string& address) {
    std::vector<std::string> arobase = coupe(address, '@');
    if (arobase.size() != 2) return false;
    std::vector<std::string> points = coupe(arobase[1], '.');
    if (points.size() < 2) return false;
    return !points.back().empty();
}

} // namespace pavo
