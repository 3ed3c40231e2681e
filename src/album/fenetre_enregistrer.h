#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

class _feuille;
class _boutonPrincipal;

/// The save window "FenetreEnregistrer": a panel near the bottom of the screen that tells a
/// parent where the app keeps its files and where the photos go. Its child "Nom"/"Texte"
/// holds the text. Closed it is inactive, below the screen.
class _fenetreEnregistrer : public Component {
    PAVO_COMPONENT(_fenetreEnregistrer)
public:
    /// World units from the bottom of the view up to the open window's centre.
    static constexpr float kHauteurOuverte = 2.8f;
    /// Local y the window slides down to before it goes.
    static constexpr float kYCache = -10;

    Ref<_feuille> feuille;                 ///< the sheet of "Feuille", found at start
    Ref<_boutonPrincipal> boutonPrincipal; ///< the main button, found at start
    float tweenSpeed = 0.2f;               ///< seconds of the window's slides

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Finds the sheet and the main button, then closes the window.
    void start() override;

    /// Shows the window and makes the main button its back button; the window's object must
    /// be active.
    void ouvre();
    /// Fills in the places, slides the window up over `tweenSpeed` and keeps the sheet from
    /// answering the pointer, in place.
    void affiche();
    /// Slides the window down over `tweenSpeed`, then `desactive`; the sheet answers again.
    /// The main button sends it when it closes the window.
    void cache();
    /// Deactivates the window's object (the end of `cache`'s slide).
    void desactive();
    /// Does nothing: a developer capture may tell windows it is done.
    void screenshotFini() {}
    /// The text the window shows: the data folder, and where the photos go when the device
    /// has a pictures folder.
    std::string texte() const;
};

} // namespace pavo
