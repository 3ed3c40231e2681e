#pragma once

#include <string>
#include <vector>

#include "frame/noms_de_la_scene.h"
#include "orientation/tourne_avec_l_ecran.h"
#include "platform/engine/component.h"

namespace pavo {

/// The main menu "Menu_principal": builds its buttons (its children) from a fixed table
/// when the scene starts and shows or hides them in a column above the main button. It
/// also hears the device's back key, which quits from every state of the shell.
class _menuPrincipal : public Component, public TourneAvecLEcran {
    PAVO_COMPONENT(_menuPrincipal)
public:
    /// Where the buttons wait before the menu first opens: far off screen, world units.
    static constexpr float kXHorsEcran = -50;

    float taille_des_boutons = 1.25f; ///< local scale of the menu buttons
    /// The menu table, one row per button from the main button upward: the object name
    /// and icon, the text key, the target object and its operation. The row whose text
    /// is "quit" ends the list; quitting is the back key's.
    std::vector<std::string> images{"nouveau", "enregistrer", "aide",
                                    "apropos", "langue",      "quitter"};
    std::vector<std::string> textes{"new", "photo", "help", "about", "langue", "quit"};
    std::vector<std::string> cibles{
        std::string(objets::kFenetres),      std::string(objets::kFenetres),
        std::string(objets::kFenetres),      std::string(objets::kFenetres),
        std::string(objets::kMenuPrincipal), std::string(objets::kMenuPrincipal)};
    std::vector<std::string> fonctions{"nouveau", "enregistrer",  "aide",
                                       "apropos", "changeLangue", "quitter"};
    SoundRef sound_clic; ///< given to every button made; set by the scene
    /// The album's round button, which slides in and out with the menu beside the photo
    /// button; not one of the rows, which the column above the hat holds five of. Set by
    /// the scene.
    ObjectRef boutonAlbum;

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Makes the buttons.
    void start() override;
    /// The back key quits, whatever is open.
    void update() override;

    /// Makes one button per table row from the template "Bouton", off screen, and shows
    /// the current language on the language button.
    void creerLesBoutons();
    /// Slides every button into its place in the column.
    void ouvre();
    /// Slides every button out and deactivates it.
    void cache();
    /// Every button shows its text again in the current language.
    void changeTexte();
    /// Turns every child of the menu to `newRotation` degrees over `tweenSpeed` seconds,
    /// and lays each out for the turn: its label toward the middle of the screen, its
    /// press area over icon and label within its slot of the column.
    void effectueRotation(int newRotation, float tweenSpeed) override;

private:
    /// Quarter turns of the interface (-90 degrees each) the buttons are laid out for.
    int quart_ = 0;
};

} // namespace pavo
