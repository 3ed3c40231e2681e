#pragma once

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

/// The window manager on "Fenetres": receives the main menu's commands and the scene's
/// window buttons, checks what a command needs, and opens the matching window.
class _fenetreManager : public Component {
    PAVO_COMPONENT(_fenetreManager)
public:
    ObjectRef fenetreJoueur;  ///< the profile window; set by the scene
    ObjectRef fenetreApropos; ///< the about window; set by the scene
    ObjectRef tutoManager;    ///< the tutorial's object "Tuto"; set by the scene
    /// The save window, which shows where the files go; set by the scene.
    ObjectRef fenetreEnregistrer;
    ObjectRef fenetreOuvrir; ///< the album; set by the scene

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;

    /// Saves the picture when the sheet holds a shape; otherwise says there is nothing to
    /// photograph and closes the menu.
    void enregistrer();
    /// Shares the picture when a shape was placed; otherwise says so and closes the menu.
    void envoyer();
    /// Opens the profile window.
    void joueur();
    /// Opens the about window on `page` (0: its first page; 4: the rating page).
    void apropos(int page);
    /// Closes the menu and restarts the tutorial from its first step.
    void aide();
    /// From the about window's page for parents: parks the about window and opens the save
    /// window, which tells where the files and the photos go.
    void emplacement();
    /// The menu's album button: opens the album; an empty album says so and the menu
    /// closes, as for the other entries that have nothing to show.
    void album();

private:
    void clicBoutonPrincipal();
    void refuse(const char* cle);
};

} // namespace pavo
