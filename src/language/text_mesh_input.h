#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

class Keyboard;

/// On the "Fond" child of a text field: a press on it opens the device's on-screen keyboard
/// with the label's text, the label follows what is typed, and a later press anywhere but on
/// the app's keyboard ends the typing (an e-mail field then checks its address). While it is
/// typed into, the field shows it: its face lights up and a cursor (the field's "Curseur")
/// stands after the text. Characters the label's font cannot draw are not taken.
class TextMeshInput : public Component {
    PAVO_COMPONENT(TextMeshInput)
public:
    ObjectRef tCurrentText;               ///< the label edited; set by the scene
    std::string keyBoardType = "default"; ///< kind of keyboard: "default" or "email"
    bool autocorrect = false;
    bool multiline = false;
    bool secure = false;
    bool mail = false; ///< the field holds an e-mail address
    /// The face of a field being typed into, in place of the face it has at rest.
    static constexpr const char* kTextureFocus = "Divers_png/bouton_actif";
    /// Space between the end of the text and the cursor, local units.
    static constexpr float kEcartCurseur = 0.1f;

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    void start() override;
    void onPointerDown() override;
    void update() override;
    /// Ends the typing; an e-mail field checks its address.
    void perdLeFocus();

    bool focus() const { return inputFocused; }
    void onDestroy() override;
    /// A field that goes away (its window closes) ends its typing.
    void onDisable() override { perdLeFocus(); }

private:
    Keyboard* openKeyboard = nullptr;
    bool inputFocused = false;
    bool firstFrame = true;
    bool etaitEnfonce = false; ///< the pointer was down last frame
    std::string texte_de_depart;
    std::string textureRepos; ///< the face at rest, as the scene gave it
    ObjectRef curseur;        ///< the field's "Curseur", shown while it is typed into
    /// The field the keyboard types into: the device has one keyboard, and a press on a
    /// second field opens it for that field before the first one hears of the press.
    static inline const TextMeshInput* proprietaire = nullptr;

    bool aLeClavier() const { return proprietaire == this && openKeyboard; }

    std::string texte() const;
    bool surLeClavier() const;
    void montre(const std::string& t);
    /// The face and the cursor as the focus is now.
    void montreLeFocus();
    void placeLeCurseur();
};

} // namespace pavo
