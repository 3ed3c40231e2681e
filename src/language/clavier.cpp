/*
 * Builds an on-screen keyboard out of scene objects and feeds what is pressed to the platform's
 * keyboard service. `start` creates the keys once, hidden under "Touches"; `update` then shows or
 * hides them as the service opens and closes. A pressed key climbs to its `_clavier`, which types,
 * erases, closes or toggles the capitals. Keys are found again by object name, so a change of
 * language moves the existing ones instead of building new ones.
 */
#include "language/clavier.h"

#include "platform/engine/collider.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/services.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "translation/majuscules.h"
#include "translation/text_mesh_trad.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(_clavier);
PAVO_REGISTER(_toucheClavier);

namespace {

constexpr Color kEncre{0.18f, 0.13f, 0.22f, 1};
constexpr const char* kFondTouche = "Divers_png/bouton_fond";
constexpr const char* kFondAllume = "Divers_png/bouton_actif";

// A character counts as a letter when upper-casing changes it, so a space or an empty text does
// not.
bool estUneLettre(const std::string& c) {
    return enMajuscules(c) != c;
}

// Accepts null, so the result of a `findChild` can be passed in unchecked; the answer is null when
// any step is missing.
Sprite* faceDe(SceneObject* touche) {
    SceneObject* fond = touche ? touche->findChild("Fond") : nullptr;
    return fond ? fond->getComponent<Sprite>() : nullptr;
}

} // namespace

const OpTable& _clavier::operations() const {
    static const OpTable t = Ops<_clavier>()
                                 .op("touche", &_clavier::touche)
                                 .op("efface", &_clavier::efface)
                                 .op("fini", &_clavier::fini)
                                 .op("basculeMajuscules", &_clavier::basculeMajuscules)
                                 .table();
    return t;
}

void _clavier::fields(FieldVisitor& f) {
    f("pas", pas);
    f("taille", taille);
    f("tailleTexte", tailleTexte);
    f.state("majuscules", majuscules);
}

// Splits UTF-8 text into whole characters, since one key may need several bytes: "é" is C3 A9,
// where C3 starts an entry and A9, whose top bits are 10, joins it.
std::vector<std::string> _clavier::caracteres(const std::string& rangee) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < rangee.size(); ++i) {
        // A continuation byte belongs to the character its lead byte began.
        if (!out.empty() && (static_cast<unsigned char>(rangee[i]) & 0xc0) == 0x80)
            out.back() += rangee[i];
        else
            out.emplace_back(1, rangee[i]);
    }
    return out;
}

void _clavier::start() {
    Scene& s = scene();
    SceneObject& touches = s.create("Touches", &object());
    const int rangees = int(std::size(kRangees));
    // The pad under the keys: a finger landing between two keys types nothing and does not
    // end the typing either.
    SceneObject& pad = s.create("Fond", &touches);
    // The character rows and the row of wide keys below them run from y 0 down to -pas * rangees,
    // hence this centre and the extra row in the height. The z of 0.1 puts the pad behind the
    // keys.
    pad.setLocalPosition({0, -pas * float(rangees) / 2, 0.1f});
    auto* zone = pad.addComponent<BoxCollider>();
    zone->size = {pas * float(kColonnes), pas * float(rangees + 1)};
    zone->isTrigger = true;
    for (const char* rangee : kRangees)
        for (const std::string& c : caracteres(rangee))
            creerTouche(touches, "Touche_" + c, c, 0, 0, taille);
    // The character keys were all made at (0, 0); this gives them their places. The wide keys that
    // follow are placed once, here in `start`.
    disposeTouches(touches);
    const float bas = -pas * float(rangees - 1);
    // A key spanning n columns measures (n - 1) * pas + taille, which lines its edges up with
    // those of the single keys: for two columns, a step of 1 and a size of 0.9 give 1.9.
    const float large = float(kDebutDerniereRangee - 1) * pas + taille;
    SceneObject& maj = creerTouche(touches, "Touche_majuscules", "", colonne(0.5f), bas, large);
    maj.getComponent<_toucheClavier>()->operation = "basculeMajuscules";
    // The space key fills the columns left after the last character row: with 10 columns and
    // `apres` at 8, it spans 8 and 9 around 8.5. The count comes from `kRangees`, so a longer last
    // row in `kRangeesFrancaises` would run into it.
    const int apres = kDebutDerniereRangee + int(caracteres(kRangees[rangees - 1]).size());
    const float centreEspace = float(apres + kColonnes - 1) / 2;
    const float largeEspace = float(kColonnes - 1 - apres) * pas + taille;
    creerTouche(touches, "Touche_espace", " ", colonne(centreEspace), bas, largeEspace);
    for (auto [nom, image, largeur] :
         {std::tuple{"Touche_majuscules", kImageMajuscules, taille * 0.7f},
          std::tuple{"Touche_espace", kImageEspace, largeEspace * 0.6f}}) {
        SceneObject* t = touches.findChild(nom);
        SceneObject& im = s.create("Image", t);
        im.setLocalPosition({0, 0, -0.05f});
        auto* sprite = im.addComponent<Sprite>();
        sprite->texture.path = image;
        sprite->size = {largeur, taille * 0.7f};
    }
    // The bottom row is cut into two equal halves: with 10 columns, one key is centred on column 2
    // and the other on 7, each five columns wide.
    const float demi = float(kColonnes) / 2;
    const float moitie = (demi - 1) * pas + taille;
    const float y = bas - pas;
    SceneObject& efface =
        creerTouche(touches, "Touche_efface", "", colonne((demi - 1) / 2), y, moitie);
    SceneObject& fini =
        creerTouche(touches, "Touche_fini", "", colonne(demi + (demi - 1) / 2), y, moitie);
    for (auto [touche, operation, cle] : {std::tuple{&efface, "efface", "clavier_effacer"},
                                          std::tuple{&fini, "fini", "clavier_ok"}}) {
        touche->getComponent<_toucheClavier>()->operation = operation;
        SceneObject* texte = touche->findChild("Texte");
        auto* trad = texte->addComponent<TextMeshTrad>();
        trad->key = cle;
        trad->toUpper = true;
    }
    if (Sprite* face = faceDe(&fini)) face->texture.path = kFondAllume;
    touches.setActive(false);
}

// Moves the character keys to the layout of the loaded language and remembers that language, which
// `update` compares at the next opening. A character of the layout that has no key is skipped, so
// `kRangees` must hold every character that the French rows use.
void _clavier::disposeTouches(SceneObject& touches) {
    disposition_ = TradManager::GetLanguage(scene());
    const bool francais = disposition_ == "FRENCH";
    const int rangees = int(std::size(kRangees));
    for (int r = 0; r < rangees; ++r) {
        const std::vector<std::string> rangee =
            caracteres(francais ? kRangeesFrancaises[r] : kRangees[r]);
        const int debut = r == rangees - 1 ? kDebutDerniereRangee : 0;
        for (std::size_t i = 0; i < rangee.size(); ++i)
            if (SceneObject* t = touches.findChild("Touche_" + rangee[i]))
                t->setLocalPosition({colonne(float(debut) + float(i)), -pas * float(r), 0});
    }
}

// Makes a key with its touch area, its face slightly behind and its label slightly in front.
// `operation` is left for the caller to set; a key without one types `texte`.
SceneObject& _clavier::creerTouche(SceneObject& parent, const std::string& nom,
                                   const std::string& texte, float x, float y, float largeur) {
    Scene& s = scene();
    SceneObject& o = s.create(nom, &parent);
    o.setLocalPosition({x, y, 0});
    auto* collider = o.addComponent<BoxCollider>();
    collider->size = {largeur, taille};
    collider->isTrigger = true;
    o.addComponent<_toucheClavier>()->texte = texte;
    SceneObject& fond = s.create("Fond", &o);
    fond.setLocalPosition({0, 0, 0.05f});
    auto* sprite = fond.addComponent<Sprite>();
    sprite->texture.path = kFondTouche;
    sprite->size = {largeur, taille};
    SceneObject& t = s.create("Texte", &o);
    t.setLocalPosition({0, 0, -0.05f});
    auto* label = t.addComponent<TextLabel>();
    label->fontSize = tailleTexte;
    label->color = kEncre;
    // The space key shows nothing, but its component keeps " " as the text to type.
    label->text = texte == " " ? "" : texte;
    return o;
}

void _clavier::update() {
    Keyboard* clavier = scene().services().keyboard;
    SceneObject* touches = object().findChild("Touches");
    if (!touches) return;
    const bool ouvert = clavier && clavier->isOpen();
    // The layout is checked while the keys are still hidden, just before they appear, so they do
    // not move under a finger during typing.
    if (ouvert && !touches->activeSelf() && disposition_ != TradManager::GetLanguage(scene()))
        disposeTouches(*touches);
    // Each field starts in small letters.
    if (!ouvert && majuscules) {
        majuscules = false;
        montreMajuscules();
    }
    if (touches->activeSelf() != ouvert) touches->setActive(ouvert);
}

void _clavier::touche(const std::string& texte) {
    Keyboard* clavier = scene().services().keyboard;
    if (!clavier) return;
    // Other characters leave the capital waiting: after the shift key, a space goes through
    // unchanged and the next letter is still raised.
    if (majuscules && estUneLettre(texte)) {
        // One capital, as a phone's shift key gives: "Zoé" needs it once.
        clavier->press(enMajuscules(texte));
        majuscules = false;
        montreMajuscules();
        return;
    }
    clavier->press(texte);
}

void _clavier::efface() {
    if (Keyboard* clavier = scene().services().keyboard) clavier->erase();
}

void _clavier::fini() {
    if (Keyboard* clavier = scene().services().keyboard) clavier->close();
}

void _clavier::basculeMajuscules() {
    majuscules = !majuscules;
    montreMajuscules();
}

// Labels are rebuilt from each key's `texte`, which stays as it was made, so switching back needs
// no lower-casing. Keys that hold no letter are passed over, which leaves the translated labels of
// the two bottom keys alone.
void _clavier::montreMajuscules() {
    SceneObject* touches = object().findChild("Touches");
    if (!touches) return;
    for (const auto& enfant : touches->children()) {
        auto* touche = enfant->getComponent<_toucheClavier>();
        if (!touche || !estUneLettre(touche->texte)) continue;
        SceneObject* texte = enfant->findChild("Texte");
        if (auto* label = texte ? texte->getComponent<TextLabel>() : nullptr)
            label->text = majuscules ? enMajuscules(touche->texte) : touche->texte;
    }
    if (Sprite* face = faceDe(touches->findChild("Touche_majuscules")))
        face->setTexture(TextureRef{majuscules ? kFondAllume : kFondTouche, nullptr});
}

// Climbs from `o` through its parents, so a key's face or label counts, and so does the pad
// between the keys. Null gives false.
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

void _toucheClavier::onPointerDown() {
    // The key relies on its depth in the tree: its parent is "Touches" and the parent above
    // carries `_clavier`. With another level in between, the press would be dropped silently.
    SceneObject* touches = object().parent();
    SceneObject* o = touches ? touches->parent() : nullptr;
    auto* clavier = o ? o->getComponent<_clavier>() : nullptr;
    if (!clavier) return;
    // These names must match those that `_clavier::start` gives; any other value, empty included,
    // falls through to typing `texte`.
    if (operation == "efface")
        clavier->efface();
    else if (operation == "fini")
        clavier->fini();
    else if (operation == "basculeMajuscules")
        clavier->basculeMajuscules();
    else
        clavier->touche(texte);
}

} // namespace pavo
