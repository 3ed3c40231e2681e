/*
 * Builds a grid of touch keys once, hides it, and from then on lets each frame copy the open state
 * of the keyboard service to the grid. A pressed key climbs two levels to the component that made
 * it and calls one of its three operations, which pass the character, the erasure or the closing
 * to the service. No typed text is kept here. The key positions follow the language and are worked
 * out again only when the grid is about to appear.
 */
#include "language/clavier.h"

#include <cstring>

#include "language/text_mesh_trad.h"
#include "language/trad_manager.h"
#include "platform/collider.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "platform/sprite.h"
#include "platform/text_label.h"

namespace pavo {

PAVO_REGISTER(_clavier);
PAVO_REGISTER(_toucheClavier);

namespace {

constexpr Color kEncre{0.18f, 0.13f, 0.22f, 1};

} // namespace

const OpTable& _clavier::operations() const {
    static const OpTable t = Ops<_clavier>()
                                 .op("touche", &_clavier::touche)
                                 .op("efface", &_clavier::efface)
                                 .op("fini", &_clavier::fini)
                                 .table();
    return t;
}

void _clavier::fields(FieldVisitor& f) {
    f("pas", pas);
    f("taille", taille);
    f("tailleTexte", tailleTexte);
}

void _clavier::start() {
    SceneObject& touches = scene().create("Touches", &object());
    // The character keys are all made at (0, 0) from the English rows; disposeTouches then finds
    // them by name and gives them their places, so the "Touche_" prefix must be the same in both
    // methods.
    for (const char* rangee : kRangees)
        for (const char* c = rangee; *c; ++c)
            creerTouche(touches, std::string("Touche_") + *c, std::string(1, *c), "", 0, 0, taille);
    disposeTouches(touches);
    const int rangees = int(std::size(kRangees));
    // One step below the last character row: with four rows and a step of 1.05, y is -4.2.
    const float y = -pas * float(rangees);
    // Each wide key is 4 * 1.05 = 4.2 across and centred 2.625 from the middle, so the pair spans
    // -4.725 to 4.725, the centres of the outermost character keys, with a gap of 1.05 between
    // them.
    creerTouche(touches, "Touche_efface", "", "clavier_effacer", -pas * 2.5f, y, 4 * pas);
    creerTouche(touches, "Touche_fini", "", "clavier_ok", pas * 2.5f, y, 4 * pas);
    touches.setActive(false);
}

void _clavier::disposeTouches(SceneObject& touches) {
    // Remembered so that update can tell when the language has changed since the last placement.
    disposition_ = TradManager::GetLanguage(scene());
    const bool francais = disposition_ == "FRENCH";
    for (int r = 0; r < int(std::size(kRangees)); ++r) {
        const std::string rangee = francais ? kRangeesFrancaises[r] : kRangees[r];
        // Centres the row on x 0: ten keys have nine steps, so the first stands at -1.05 * 9 / 2 =
        // -4.725 and the last at 4.725.
        const float x0 = -pas * float(rangee.size() - 1) / 2;
        for (std::size_t i = 0; i < rangee.size(); ++i)
            if (SceneObject* t = touches.findChild(std::string("Touche_") + rangee[i]))
                t->setLocalPosition({x0 + pas * float(i), -pas * float(r), 0});
    }
}

void _clavier::creerTouche(SceneObject& parent, const std::string& nom, const std::string& texte,
                           const std::string& cle, float x, float y, float largeur) {
    Scene& s = scene();
    SceneObject& o = s.create(nom, &parent);
    o.setLocalPosition({x, y, 0});
    auto* collider = o.addComponent<BoxCollider>();
    collider->size = {largeur, taille};
    collider->isTrigger = true;
    auto* touche = o.addComponent<_toucheClavier>();
    touche->texte = texte;
    // An empty `cle` marks a character key, whose operation stays empty so that a press types its
    // text.
    if (!cle.empty()) touche->operation = cle == "clavier_ok" ? "fini" : "efface";
    SceneObject& fond = s.create("Fond", &o);
    fond.setLocalPosition({0, 0, 0.05f});
    auto* sprite = fond.addComponent<Sprite>();
    sprite->texture.path =
        cle == "clavier_ok" ? "Divers_png/bouton_actif" : "Divers_png/bouton_fond";
    sprite->size = {largeur, taille};
    SceneObject& t = s.create("Texte", &o);
    // The label and the background lie on opposite sides of the key's own depth, so they never
    // share a plane.
    t.setLocalPosition({0, 0, -0.05f});
    auto* label = t.addComponent<TextLabel>();
    label->fontSize = tailleTexte;
    label->color = kEncre;
    label->text = texte;
    if (!cle.empty()) {
        auto* trad = t.addComponent<TextMeshTrad>();
        trad->key = cle;
        trad->toUpper = true;
    }
}

void _clavier::update() {
    Keyboard* clavier = scene().services().keyboard;
    SceneObject* touches = object().findChild("Touches");
    if (!touches) return;
    const bool ouvert = clavier && clavier->isOpen();
    // Checked only at the moment of opening, while the keys are still hidden, so they do not move
    // under a finger. Without a keyboard service `ouvert` is false and the keys stay hidden.
    if (ouvert && !touches->activeSelf() && disposition_ != TradManager::GetLanguage(scene()))
        disposeTouches(*touches);
    if (touches->activeSelf() != ouvert) touches->setActive(ouvert);
}

void _clavier::touche(const std::string& texte) {
    if (Keyboard* clavier = scene().services().keyboard) clavier->press(texte);
}

void _clavier::efface() {
    if (Keyboard* clavier = scene().services().keyboard) clavier->erase();
}

void _clavier::fini() {
    if (Keyboard* clavier = scene().services().keyboard) clavier->close();
}

// Climbs from `o` to the root, so a key's background or label counts as well, and so does
// "Touches" itself. A null `o` gives false, as does a keyboard whose keys are not made yet.
bool _clavier::contient(const SceneObject* o) const {
    const SceneObject* touches = object().findChild("Touches");
    for (; o; o = o->parent())
        if (o == touches) return true;
    return false;
}

void _toucheClavier::fields(FieldVisitor& f) {
    f("texte", texte);
    f("operation", operation);
}

// Relies on the hierarchy that start builds: key, "Touches", then the object with the keyboard
// component. A key placed anywhere else finds no keyboard and ignores the press.
void _toucheClavier::onPointerDown() {
    SceneObject* touches = object().parent();
    SceneObject* o = touches ? touches->parent() : nullptr;
    auto* clavier = o ? o->getComponent<_clavier>() : nullptr;
    if (!clavier) return;
    if (operation == "efface")
        clavier->efface();
    else if (operation == "fini")
        clavier->fini();
    else
        clavier->touche(texte);
}

} // namespace pavo
