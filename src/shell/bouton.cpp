#include "shell/bouton.h"

#include "frame/db.h"
#include "frame/sound.h"
#include "platform/engine/platform.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "platform/engine/tween.h"
#include "translation/majuscules.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(_bouton);

namespace {

/// A button of the group named `nom`: an active object anywhere, else a sibling (which
/// may be inactive, as the other looks of a group often are).
_bouton* boutonNomme(const SceneObject& moi, const std::string& nom) {
    SceneObject* o = moi.scene().find(nom);
    if (!o && moi.parent()) o = moi.parent()->findChild(nom);
    return o ? o->getComponent<_bouton>() : nullptr;
}

void montre(const ObjectRef& o, bool visible) {
    if (o) o->setActive(visible);
}

} // namespace

const OpTable& _bouton::operations() const {
    static const OpTable t =
        Ops<_bouton>()
            .op("clic", &_bouton::clic)
            .op("action", &_bouton::action)
            .op("changeImage", &_bouton::changeImage)
            .op("changeTexte",
                static_cast<void (_bouton::*)(const std::string&)>(&_bouton::changeTexte))
            .op("active", &_bouton::active)
            .op("desactive", &_bouton::desactive)
            .op("apparenceActif", &_bouton::apparenceActif)
            .op("apparenceInactif", &_bouton::apparenceInactif)
            .table();
    return t;
}

void _bouton::fields(FieldVisitor& f) {
    f("cible", cible);
    f("fonction", fonction);
    f("detruitParent", detruitParent);
    f("switchApparence", switchApparence);
    f("autresBoutons", autresBoutons);
    f("tweenSpeed", tweenSpeed);
    f("sound_clic", sound_clic);
    f.state("scale", scale);
    f.state("nom", nom);
    f.state("titre", titre);
}

void _bouton::start() {
    scale = object().localScale().x;
    // Debug controls are never offered to the child.
    if (fonction == "viderPlayerPrefs" || fonction == "tourneSimulation") {
        object().destroy();
        return;
    }
    if (switchApparence) {
        actif = object().findChild("Actif");
        inactif = object().findChild("Inactif");
    }
}

void _bouton::onPointerUp() {
    if (cible && !fonction.empty()) clic();
}

void _bouton::clic() {
    object().setLocalScale({kPop * scale, kPop * scale, 0});
    scene().tweens().scaleTo(object(), Axes::xy(scale, scale), {.duration = tweenSpeed});
    // Each press is its own action once the pop is over. The action is not the pop's
    // completion: a second press restarts the pop and would swallow the first.
    invoke("action", tweenSpeed);
    if (switchApparence) apparenceActif();
    if (sound_clic.clip) Sound::play(scene(), sound_clic.clip, 1, object().position());
}

void _bouton::action() {
    // A button gone out of sight before its pop ended was pressed on a window that has
    // closed since (a second quick tap on the tick that closed it): the press is spent.
    if (!object().activeInHierarchy()) return;
    if (fonction != "null" && cible) {
        SceneObject* parent = object().parent();
        DB::Log("name " + (parent ? parent->name() : std::string()));
        DB::Log("name " + object().name());
        DB::Log("cible " + cible->name());
        DB::Log("fonction " + fonction);
        scene().dispatch(*cible.get(), fonction);
    }
    if (detruitParent)
        if (SceneObject* parent = object().parent()) parent->destroy();
}

void _bouton::changeImage(const std::string& link) {
    nom = link;
    SceneObject* image = object().findChild("Image");
    Sprite* sprite = image ? image->getComponent<Sprite>() : nullptr;
    // Loaded when first drawn: most buttons wait in closed menus.
    if (sprite) sprite->setTexture(TextureRef{"Menu_png/bouton_" + link, nullptr});
}

void _bouton::changeTexte(const std::string& texte, bool traduction) {
    titre = texte;
    SceneObject* o = object().findChild("Texte");
    TextLabel* label = o ? o->getComponent<TextLabel>() : nullptr;
    if (label)
        label->text = enMajuscules(traduction ? TradManager::GetTrad(scene(), texte) : texte);
}

void _bouton::active() {
    object().setActive(true);
}

void _bouton::desactive() {
    object().setActive(false);
}

void _bouton::apparenceActif() {
    for (const std::string& autre : autresBoutons)
        if (_bouton* b = boutonNomme(object(), autre); b && b != this) b->apparenceInactif();
    montre(actif, true);
    montre(inactif, false);
}

void _bouton::apparenceInactif() {
    if (!inactif) return;
    montre(inactif, true);
    montre(actif, false);
}

} // namespace pavo
