#pragma once

#include "platform/component.h"
#include "platform/refs.h"

namespace pavo {

class _orientationEcran;

/// The share window "FenetrePartager": the strip of buttons (child "Boutons") that comes
/// up near the bottom of the screen after a save or a reopening. Here, its creation and
/// the re-placing of the strip when the device turns.
class _fenetrePartager : public Component {
    PAVO_COMPONENT(_fenetrePartager)
public:
    /// Local x of the strip, world units.
    static constexpr float kXBoutons = -4.4f;
    /// How far below its shown place the strip waits while hidden, world units.
    static constexpr float kDecalageCacher = 4.f;

    ObjectRef boutons;                       ///< the child "Boutons", found at creation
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

    /// After a change of orientation: the strip slides to its line for the new bottom of
    /// the screen when it has been brought up, else to its hidden place.
    void changeOrientation();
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
};

} // namespace pavo
