#include "shell/bouton_principal.h"

#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/tween.h"

namespace pavo {

PAVO_REGISTER(_boutonPrincipal);

void _boutonPrincipal::fields(FieldVisitor& f) {
    f.state("baseRotation", baseRotation);
}

void _boutonPrincipal::effectueRotation(int newRotation, float tweenSpeed) {
    baseRotation = newRotation;
    scene().tweens().rotateTo(object(), Axes::of({0, 0, float(newRotation)}),
                              {.duration = tweenSpeed});
}

} // namespace pavo
