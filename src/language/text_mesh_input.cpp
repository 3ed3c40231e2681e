/*
 * Copies what is typed on the device's keyboard into a label, frame by frame, while the field has
 * the focus. A press on the field takes the focus and the keyboard, update follows the typing and
 * watches for presses elsewhere, and perdLeFocus is the single way out. The fields share one
 * static owner, so only the last one pressed reads or closes the keyboard.
 */
#include "language/text_mesh_input.h"

#include "language/clavier.h"
#include "language/mail.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "platform/text_label.h"

namespace pavo {

PAVO_REGISTER(TextMeshInput);

const OpTable& TextMeshInput::operations() const {
    static const OpTable t =
        Ops<TextMeshInput>().op("perdLeFocus", &TextMeshInput::perdLeFocus).table();
    return t;
}

void TextMeshInput::fields(FieldVisitor& f) {
    f("tCurrentText", tCurrentText);
    f("keyBoardType", keyBoardType);
    f("autocorrect", autocorrect);
    f("multiline", multiline);
    f("secure", secure);
    f("mail", mail);
    f.state("inputFocused", inputFocused);
}

std::string TextMeshInput::texte() const {
    TextLabel* label = tCurrentText ? tCurrentText->getComponent<TextLabel>() : nullptr;
    return label ? label->text : std::string();
}

void TextMeshInput::montre(const std::string& t) {
    if (TextLabel* label = tCurrentText ? tCurrentText->getComponent<TextLabel>() : nullptr)
        label->text = t;
}

void TextMeshInput::start() {
    // A field made from a template edits its own "Texte", beside this "Fond".
    if (!tCurrentText)
        if (SceneObject* champ = object().parent()) tCurrentText = champ->findChild("Texte");
    texte_de_depart = texte();
    etaitEnfonce = scene().input().pointerDown;
}

void TextMeshInput::onPointerDown() {
    inputFocused = true;
    firstFrame = true;
    openKeyboard = scene().services().keyboard;
    proprietaire = this;
    if (openKeyboard) openKeyboard->open(texte());
}

void TextMeshInput::onDestroy() {
    // The static pointer outlives the field, so it must not keep pointing at it.
    if (proprietaire == this) proprietaire = nullptr;
}

void TextMeshInput::update() {
    const bool enfonce = scene().input().pointerDown;
    const bool nouvellePression = enfonce && !etaitEnfonce;
    // Stored before the returns below, so a finger held down counts as one press.
    etaitEnfonce = enfonce;
    if (nouvellePression && !surLeClavier()) {
        if (!inputFocused) return;
        // The press that gave the focus must not take it away at once.
        if (!firstFrame) perdLeFocus();
    }
    if (inputFocused && aLeClavier()) {
        if (!openKeyboard->isOpen()) {
            // The keyboard's own done key closed it: the typing ends there.
            perdLeFocus();
            return;
        }
        montre(openKeyboard->text());
        firstFrame = false;
    }
}

bool TextMeshInput::surLeClavier() const {
    // A key of the app's own keyboard types into the field: it does not end the typing.
    SceneObject* cible = scene().pointerTarget();
    // The nearest keyboard above the target decides; with nothing under the pointer the answer is
    // false.
    for (SceneObject* o = cible; o; o = o->parent())
        if (auto* clavier = o->getComponent<_clavier>()) return clavier->contient(cible);
    return false;
}

void TextMeshInput::perdLeFocus() {
    if (!inputFocused) return;
    // Cleared first, so a later call, such as the one from onDisable, stops at the guard above and
    // the address is checked once per typing.
    inputFocused = false;
    // A field that lost the keyboard to another neither reads nor closes it, as it now serves the
    // other's text.
    if (aLeClavier()) {
        if (openKeyboard->isOpen()) {
            montre(openKeyboard->text());
            openKeyboard->close();
        }
        proprietaire = nullptr;
    }
    openKeyboard = nullptr;
    if (!mail) return;
    SceneObject* parent = object().parent();
    if (auto* m = parent ? parent->getComponent<_mail>() : nullptr) m->valide(texte());
}

} // namespace pavo
