/*
 * Makes one rotate-update call at start; with no update method here, the step is not repeated.
 */
#include "orientation/tourne.h"

#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"

namespace pavo {

PAVO_REGISTER(_tourne);

void _tourne::start() {
    scene().tweens().rotateUpdate(object(), kCible);
}

} // namespace pavo
