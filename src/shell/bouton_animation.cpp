#include "shell/bouton_animation.h"

#include "frame/noms_de_la_scene.h"
#include "platform/engine/collider.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"
#include "shell/bouton.h"

namespace pavo {

PAVO_REGISTER(_boutonAnimation);

namespace {

// Whether the button takes presses. One on its way out lets them through to what lies
// under it (the palette comes back there).
void prendLesAppuis(SceneObject& bouton, bool oui) {
    for (const auto& c : bouton.components())
        if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->setEnabled(oui);
}

} // namespace

const OpTable& _boutonAnimation::operations() const {
    static const OpTable t = Ops<_boutonAnimation>()
                                 .op("ouvre_animation", &_boutonAnimation::ouvre_animation)
                                 .op("cache_animation", &_boutonAnimation::cache_animation)
                                 .op("turn", &_boutonAnimation::turn)
                                 .table();
    return t;
}

void _boutonAnimation::fields(FieldVisitor& f) {
    f("espace_entre_boutons", espace_entre_boutons);
    f("temps_de_la_transition", temps_de_la_transition);
    f("speed", speed);
    f("ligne", ligne);
    f("decalage", decalage);
    f.state("scale", scale);
    f.state("newRotation", newRotation);
}

void _boutonAnimation::start() {
    bouton_principal = scene().find(objets::kBoutonPrincipal);
    if (object().name() != "apropos") return;
    etoile = object().findChild("Image");
    etoileGA = etoile;
    if (!etoile) return;
    scale = etoile->localScale().x;
    invokeRepeating("turn", 2, 2);
}

Vec3 _boutonAnimation::place(int i) const {
    Vec3 p = bouton_principal ? bouton_principal->position() : Vec3{};
    return {p.x + decalage, p.y + espace_entre_boutons * float(rang(i) + 1), p.z};
}

void _boutonAnimation::ouvre_animation(int i) {
    // A slide out still under way belongs to the menu closed a moment ago: it must not
    // put the button away once the menu is open again.
    scene().tweens().stop(object(), TweenKind::Move);
    object().setActive(true);
    prendLesAppuis(object(), true);
    Vec3 p = place(i);
    object().setPosition(p);
    scene().tweens().moveFrom(object(), {.x = p.x - 2 - float(rang(i))},
                              {.duration = temps_de_la_transition,
                               .delay = temps_de_la_transition * 0.5f,
                               .onComplete = "active"});
}

void _boutonAnimation::cache_animation(int i) {
    scene().tweens().stop(object(), TweenKind::Move); // likewise a slide in still to come
    prendLesAppuis(object(), false);
    // A press made just before the menu closed would act in a state it was not made for:
    // opening a second window over the one that closed the menu, which then stays open.
    if (auto* bouton = object().getComponent<_bouton>()) bouton->cancelInvoke();
    Vec3 p = place(i);
    object().setPosition(p);
    scene().tweens().moveTo(object(), {.x = p.x - 2},
                            {.duration = temps_de_la_transition, .onComplete = "desactive"});
}

void _boutonAnimation::turn() {
    if (!etoile) return;
    SceneObject& e = *etoile.get();
    e.setLocalScale({1.2f * scale, 1.2f * scale, 0});
    scene().tweens().scaleTo(e, Axes::xy(scale, scale), {.duration = speed * 2.5f});
    e.setLocalEulerAngles({0, 0, 0});
    scene().tweens().rotateTo(e, Axes::of(newRotation), {.duration = speed * 5});
}

} // namespace pavo
