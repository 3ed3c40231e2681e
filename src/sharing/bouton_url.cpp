#include "sharing/bouton_url.h"

#include <algorithm>

#include "frame/noms_de_la_scene.h"
#include "gate/parental_gate.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/services.h"
#include "platform/engine/tween.h"

namespace pavo {

PAVO_REGISTER(Bouton_url);

namespace {

bool repond(const SceneObject& o, std::string_view op) {
    for (const auto& c : o.components())
        if (c->operations().find(op)) return true;
    return false;
}

} // namespace

const OpTable& Bouton_url::operations() const {
    static const OpTable t = Ops<Bouton_url>().op("action", &Bouton_url::action).table();
    return t;
}

void Bouton_url::fields(FieldVisitor& f) {
    f("url", url);
    f("animation_pop", animation_pop);
    f("in_app_button", in_app_button);
    f("adresseDuStore", adresseDuStore);
    f("adresseSociale", adresseSociale);
    f.state("scale", scale);
    f.state("tweenSpeed", tweenSpeed);
}

void Bouton_url::start() {
    parentalGate = scene().componentOn<_parentalGate>(objets::kParentalGate);
}

void Bouton_url::onPointerUp() {
    if (animation_pop)
        pop();
    else
        action();
}

void Bouton_url::pop() {
    // A press during a pop would take the enlarged size as the rest size and leave the
    // button bigger for good: the rest size is taken only while the button is at rest.
    if (scene().tweens().count(object()) == 0) scale = object().localScale().x;
    Tweens& tw = scene().tweens();
    tw.scaleTo(object(), Axes::xy(kPop * scale, kPop * scale), {.duration = tweenSpeed});
    tw.scaleTo(object(), Axes::xy(scale, scale), {.duration = tweenSpeed, .delay = tweenSpeed});
    // Not the pop's completion: a second press restarts the pop and would swallow the
    // first press's action.
    invoke("action", 2 * tweenSpeed);
}

void Bouton_url::action() {
    if (!parentalGate) {
        // Nothing leaves the app without an adult: with no gate in the scene, no link opens.
        Log::warning("Bouton_url: no parental gate, link refused: '" + url + "'");
        return;
    }
    if (!parentalGate->parentGateOpen) {
        parentalGate->affiche(scene().find(objets::kFenetreApropos), &object(), "action");
        return;
    }
    if (in_app_button)
        lanceOperation();
    else
        ouvreAdresse();
}

void Bouton_url::lanceOperation() {
    Camera* camera = scene().mainCamera();
    SceneObject* cible = camera ? &camera->object() : nullptr;
    if (cible && repond(*cible, url))
        scene().dispatch(*cible, url);
    else
        Log::info("Bouton_url: no operation '" + url + "' on the main camera");
}

void Bouton_url::ouvreAdresse() {
    if (url == kRate) url = adresseDuStore;
    if (url == kFacebook) url = adresseSociale;
    if (!adresseAutorisee(url)) {
        Log::warning("Bouton_url: not an https address, refused: '" + url + "'");
        return;
    }
    if (UrlOpener* ouvreur = scene().services().url) ouvreur->open(url);
}

bool Bouton_url::adresseAutorisee(const std::string& adresse) {
    constexpr std::string_view kSchema = "https://";
    if (adresse.size() <= kSchema.size() || adresse.compare(0, kSchema.size(), kSchema) != 0)
        return false;
    return std::none_of(adresse.begin(), adresse.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

} // namespace pavo
