#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

class TextLabel;

/// Makes the text label of its object show the translation of `key`, fetched each time
/// the object becomes active: a label shows the language current at its last activation.
class TextMeshTrad : public Component {
    PAVO_COMPONENT(TextMeshTrad)
public:
    std::string key;         ///< translation key; set by the scene
    bool toUpper = false;    ///< show the text in capitals
    Ref<TextLabel> textMesh; ///< the label on the same object, taken when made

    void fields(FieldVisitor& f) override;
    /// Takes the label of the object.
    void awake() override;
    /// Puts the translation of `key` on the label, or logs that there is no label.
    void onEnable() override;
};

} // namespace pavo
