#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

class _boutonPrincipal;

/// The profile window "FenetreJoueur": three profile buttons ("Profil0" to "Profil2", each
/// with a "Texte" showing the player's name), the marker on the chosen one, and the info
/// form. Away it waits at y -20, inactive; shown it stands at 0 and everything else is
/// hidden by the main button.
class _fenetreJoueur : public Component {
    PAVO_COMPONENT(_fenetreJoueur)
public:
    static constexpr int kProfils = 3;
    /// The translation key of the dialog an address that is not well-formed opens.
    static constexpr const char* kMessageInvalide = "mail_invalide";

    std::array<ObjectRef, kProfils> profils; ///< the profile buttons, found at start
    ObjectRef curseur;                       ///< the marker on the chosen profile; scene
    ObjectRef info;                          ///< the info form; scene
    ObjectRef nouveau;                       ///< hidden while the form shows; scene
    ObjectRef menu;                          ///< shown again when the window closes; scene
    ObjectRef feuille;                       ///< the sheet; scene
    float tweenSpeed = 0.2f;
    Ref<_boutonPrincipal> boutonPrincipal; ///< found at start

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Finds the main button, writes the names on the buttons and puts the window away.
    void start() override;

    void ouvre();
    void cache();
    void profil0() { infoJoueur(0); }
    void profil1() { infoJoueur(1); }
    void profil2() { infoJoueur(2); }
    void nouveauJoueur();
    /// Stores the form, unless its address is not well-formed: then the dialog says so.
    void valider();
    void fermer();
    void annuler();
    void desactive();
    /// Does nothing: the dialog's single button answers it.
    void cancel() {}

    void afficheNomsDesBoutons();
    void affiche();
    void infoJoueur(int profil);
    void afficheInfo(int profil);
};

} // namespace pavo
