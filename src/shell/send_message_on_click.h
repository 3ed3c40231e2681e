#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

/// Sends one message by name when its object is pressed: the simplest control a scene
/// can place, for targets that take an object as argument.
class SendMessageOnClick : public Component {
    PAVO_COMPONENT(SendMessageOnClick)
public:
    ObjectRef objectToCall;     ///< receives the message; set by the scene
    std::string functionToCall; ///< the operation; set by the scene
    ObjectRef parameterToSend;  ///< the argument, or none for a message without one

    void fields(FieldVisitor& f) override;
    /// The press: dispatches the message, or writes why it cannot to the debug log.
    void onPointerDown() override;
};

} // namespace pavo
