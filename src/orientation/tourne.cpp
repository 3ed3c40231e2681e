/*
 * Asks the scene's tweens for one rotate step toward kCible when the component starts.
 */
#include "orientation/tourne.h"

#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/tween.h"

namespace pavo {

PAVO_REGISTER(_tourne);

void _tourne::start() {
    scene().tweens().rotateUpdate(object(), kCible);
}

} // namespace pavo
