/*
 * Turns a press into one dispatch to the chosen object, on the way down and not on release as the
 * main button does.
 */
#include "shell/send_message_on_click.h"

#include "frame/db.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace pavo {

PAVO_REGISTER(SendMessageOnClick);

void SendMessageOnClick::fields(FieldVisitor& f) {
    f("objectToCall", objectToCall);
    f("functionToCall", functionToCall);
    f("parameterToSend", parameterToSend);
}

void SendMessageOnClick::onPointerDown() {
    // The target is tested before the operation's name, so with both unset the log names just the
    // missing object.
    if (!objectToCall) {
        DB::LogError("No object to call on " + object().name());
    } else if (functionToCall.empty()) {
        DB::LogError("No function to call on " + object().name());
    } else if (parameterToSend) {
        scene().dispatch(*objectToCall.get(), functionToCall, Value(parameterToSend.get()));
    } else {
        scene().dispatch(*objectToCall.get(), functionToCall);
    }
}

} // namespace pavo
