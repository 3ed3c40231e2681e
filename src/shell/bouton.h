#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

/// The one press control of the interface: released, it pops, plays its click and, once
/// the pop has ended, sends its operation `fonction` to the object `cible` by name. The
/// object has a child "Image" (a sprite, the icon) and a child "Texte" (a text label); the
/// template "Bouton" is such an object.
class _bouton : public Component {
    PAVO_COMPONENT(_bouton)
public:
    /// Factor of the rest size that a press pops the button to.
    static constexpr float kPop = 1.35f;

    ObjectRef cible;              ///< receives `fonction`; set by the scene or the creator
    std::string fonction;         ///< operation name; "null": none; empty: the button is off
    bool detruitParent = false;   ///< after the operation, destroy the parent (dialogs)
    bool switchApparence = false; ///< the button has the looks "Actif" and "Inactif"
    ObjectRef actif;              ///< child "Actif", taken at start with `switchApparence`
    ObjectRef inactif;            ///< child "Inactif", taken at start with `switchApparence`
    /// The other buttons of the group, by object name or path, set by the scene.
    std::vector<std::string> autresBoutons;
    float scale = 1;          ///< rest size: the local scale x at start
    float tweenSpeed = 0.15f; ///< seconds of the pop animation
    std::string nom;          ///< icon name last given to `changeImage`
    std::string titre;        ///< text or text key last given to `changeTexte`
    SoundRef sound_clic;      ///< click sound; none: silent

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Takes the rest size; debug controls remove themselves; takes the two looks.
    void start() override;
    /// The press that went down here was released: `clic` when there is something to do.
    void onPointerUp() override;

    /// Pops the button, shows its active look and plays its click; `action` follows when
    /// the pop ends, `tweenSpeed` seconds later.
    void clic();
    /// Sends `fonction` to `cible` without argument, then destroys the parent when asked.
    void action();
    /// The "Image" child shows the resource "Menu_png/bouton_" + `link`.
    void changeImage(const std::string& link);
    /// The "Texte" child shows the translation of `texte`, upper-cased.
    void changeTexte(const std::string& texte) { changeTexte(texte, true); }
    /// The "Texte" child shows `texte` translated when `traduction` is set, else as it is;
    /// upper-cased in both cases.
    void changeTexte(const std::string& texte, bool traduction);
    /// Activates the button's object (a slide's completion).
    void active();
    /// Deactivates the button's object (a slide's completion).
    void desactive();
    /// The other buttons of the group take their inactive look; this one shows "Actif".
    void apparenceActif();
    /// Shows "Inactif" and hides "Actif", when the button has an "Inactif" child.
    void apparenceInactif();
};

} // namespace pavo
