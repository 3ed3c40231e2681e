#include "shell/menu_principal.h"

#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/tween.h"

namespace pavo {

PAVO_REGISTER(_menuPrincipal);

void _menuPrincipal::effectueRotation(int newRotation, float tweenSpeed) {
    for (const auto& bouton : object().children())
        scene().tweens().rotateTo(*bouton, Axes::of({0, 0, float(newRotation)}),
                                  {.duration = tweenSpeed});
}

} // namespace pavo
