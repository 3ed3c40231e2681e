#pragma once

#include <string>
#include <vector>

#include "language/profil_joueur.h"
#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

/// The info form of the profile window: a player's name and e-mail address, typed with the
/// on-screen keyboard, and the sound and language buttons ("Bouton_volume",
/// "Bouton_langue", each with an "Image" and a "Texte"). Nothing is stored before
/// `valider`, except the language index, which each language press stores at once.
class _fenetreJoueurInfo : public Component {
    PAVO_COMPONENT(_fenetreJoueurInfo)
public:
    ObjectRef nom;  ///< the name's label; set by the scene
    ObjectRef mail; ///< the e-mail field's "Texte"; set by the scene
    int volume = 1;
    int langueInt = 0;
    std::vector<std::string> langues = ProfilJoueur::langues();

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;

    /// Shows profile `profil` as stored.
    void initialise(int profil);
    /// Stores the form under the profile chosen last.
    void valider();
    void bouton_son();
    void bouton_langue();
    void bouton_tuto();
    void init_bouton_son();
    void init_bouton_langue();

    /// The preference key of `suffixe` ("_nom", "_mail", "_volume", "_langue") for `profil`.
    static std::string cle(int profil, const char* suffixe);
};

} // namespace pavo
