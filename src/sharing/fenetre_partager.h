#pragma once

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

class _orientationEcran;

/// The share window "FenetrePartager": the strip of buttons (child "Boutons") that comes
/// up near the bottom of the screen after a save or a reopening, over the picture, and
/// the background "FondPourLeClic" behind it whose tap closes the window. The window opens
/// by becoming active; the main button is its back button while it is open.
class _fenetrePartager : public Component {
    PAVO_COMPONENT(_fenetrePartager)
public:
    /// Local x of the strip, world units.
    static constexpr float kXBoutons = -4.4f;
    /// How far below its shown place the strip waits while hidden, world units.
    static constexpr float kDecalageCacher = 4.f;
    /// Local place, in the strip, of the one slot that the delete and the about buttons
    /// share; the button not offered waits at kHorsDeVue.
    static constexpr float kXSlotEchange = 6.6f;
    /// Local distance between two neighbours of the strip; each button's press area fills
    /// its slot of it.
    static constexpr float kPasDesBoutons = 2.2f;
    /// x and y of a place out of sight and out of reach of the pointer, world units.
    static constexpr float kHorsDeVue = 5555.f;

    ObjectRef boutons;                       ///< the child "Boutons", found at creation
    ObjectRef boutonPrincipal;               ///< "Bouton_principal"; set by the scene
    Ref<_orientationEcran> orientationEcran; ///< on the main camera's object, found at creation
    float tweenSpeed = 0.2f;                 ///< seconds of the strip's slides
    bool boutonsVisibles = false;            ///< the strip has been brought up; never cleared
    /// The album preview whose picture is on the sheet, or none after a save; set by the
    /// scene's save and reopening before they open the window.
    ObjectRef apercuSelectionner;

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Takes its links, hides the strip and closes the window: it starts closed.
    void awake() override;
    /// The window opens: catcher off and strip hidden while the buttons are chosen, then
    /// the strip slides up, and the main button becomes the window's back button.
    void onEnable() override;
    /// Keeps every button of the strip a fingertip across, however much the windows shrink.
    void update() override;

    /// Closes the window (what the main button sends): the album left off screen by a
    /// reopening goes too, the strip slides down and the drawing is usable again.
    void cache();
    /// After a change of orientation: the strip slides to its line for the new bottom of
    /// the screen when it has been brought up, else to its hidden place.
    void changeOrientation();
    /// Brings the strip up from its hidden place over `tweenSpeed` seconds and turns the
    /// background catcher on.
    void afficheBoutons();
    /// The background catcher's tap: closes the window through the main button once the
    /// strip has been brought up, else brings it up.
    void click();
    /// Closes the window through the main button ("fp : cache" in the log).
    void afficheSansBoutons();
    /// Puts the background catcher at the scene's origin, where it covers the view.
    void activeLeClic();
    /// Sends the background catcher out of reach of the pointer (while a question is open).
    void desactiveLeClic();
    /// Clicks the main button, which closes the window.
    void valider();
    /// Opens the about window on its first page in place of this one.
    void achat();
    /// Deactivates the window's object.
    void desactive();
    /// Does nothing: the window has no capture to wait for.
    void screenshotFini() {}
    /// Offers the delete button when a preview of the album names the picture on the
    /// sheet, the about button otherwise, in the slot at kXSlotEchange.
    void changeLesBoutons();
    /// Slides the strip to its shown place (kXBoutons, b) over `tweenSpeed`.
    void positionVisible();
    /// Puts the strip at its hidden place (kXBoutons, b − kDecalageCacher), sliding over
    /// `tweenSpeed` when `tween` is set, else at once.
    void positionCacher(bool tween);
    /// The strip's bottom line b, world units along the screen's bottom: 0 without an
    /// orientation manager.
    float positionBasSelonRotation() const;

private:
    void trouveOrientationEcran();
    void placeBoutons(float y, bool tween);
    void placeFond(float x, float y);
    void placeBouton(const char* nom, float x, float y);
    void clicBoutonPrincipal();
};

} // namespace pavo
