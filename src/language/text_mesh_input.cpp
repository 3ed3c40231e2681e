#include "language/text_mesh_input.h"

#include "language/clavier.h"
#include "language/mail.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/services.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"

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
    f.state("curseur", curseur);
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
    if (SceneObject* champ = object().parent()) curseur = champ->findChild("Curseur");
    if (Sprite* face = object().getComponent<Sprite>()) textureRepos = face->texture.path;
    texte_de_depart = texte();
    etaitEnfonce = scene().input().pointerDown;
    montreLeFocus();
}

void TextMeshInput::onPointerDown() {
    inputFocused = true;
    firstFrame = true;
    openKeyboard = scene().services().keyboard;
    proprietaire = this;
    if (openKeyboard) {
        // Only what the label can draw is taken: an emoji would show as an empty box, in
        // the field and on the profile's button, and be stored as a name nobody can read.
        Ref<TextLabel> label = tCurrentText ? tCurrentText->getComponent<TextLabel>() : nullptr;
        openKeyboard->setFilter([label](const std::string& t) {
            TextLabel* l = label.get();
            return l ? l->drawable(t) : t;
        });
        openKeyboard->open(texte());
    }
    montreLeFocus();
}

void TextMeshInput::onDestroy() {
    // The static pointer outlives the field, so it must not keep pointing at it.
    if (proprietaire == this) proprietaire = nullptr;
}

void TextMeshInput::update() {
    const bool enfonce = scene().input().pointerDown;
    const bool nouvellePression = enfonce && !etaitEnfonce;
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
    montreLeFocus();
}

void TextMeshInput::montreLeFocus() {
    const bool tape = inputFocused && aLeClavier();
    if (Sprite* face = object().getComponent<Sprite>()) {
        const std::string voulue = tape ? kTextureFocus : textureRepos;
        if (face->texture.path != voulue) face->setTexture(TextureRef{voulue, nullptr});
    }
    if (!curseur) return;
    if (curseur->activeSelf() != tape) curseur->setActive(tape);
    if (tape) placeLeCurseur();
}

void TextMeshInput::placeLeCurseur() {
    // The text is centred on its label: the cursor stands past its right end.
    SceneObject* label = tCurrentText.get();
    TextLabel* t = label ? label->getComponent<TextLabel>() : nullptr;
    if (!t || label->parent() != curseur->parent()) return;
    const float fin = t->text.empty() ? 0 : t->textWidth() / 2 + kEcartCurseur;
    const Vec3 l = label->localPosition();
    curseur->setLocalPosition({l.x + fin, l.y, curseur->localPosition().z});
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
    inputFocused = false;
    if (aLeClavier()) {
        if (openKeyboard->isOpen()) {
            montre(openKeyboard->text());
            openKeyboard->close();
        }
        proprietaire = nullptr;
    }
    openKeyboard = nullptr;
    montreLeFocus();
    if (!mail) return;
    SceneObject* parent = object().parent();
    if (auto* m = parent ? parent->getComponent<_mail>() : nullptr) m->valide(texte());
}

} // namespace pavo
