#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

/// An e-mail field: children "Texte" (the address), "Titre", "Valider" (the mark: a tick
/// beside an address that passes, a cross beside one refused, none while it is empty) and
/// "Fond" (where the finger goes to type).
class _mail : public Component {
    PAVO_COMPONENT(_mail)
public:
    static constexpr const char* kTextureOk = "Menu_png/bouton_ok";
    static constexpr const char* kTextureInvalide = "Menu_png/bouton_quitter";
    /// The template a field of a list is copied from.
    static constexpr const char* kModele = "ChampMail";

    bool estValider = false;      ///< an address passed, and no later one failed
    std::string adresseParDefaut; ///< put in the field when it starts; empty unless configured
    ObjectRef valider;            ///< the mark, "Valider", taken at start

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Takes the mark, writes the default address and hides the mark.
    void start() override;

    /// Checks `mail` with the help API's address check; an empty one is neither.
    void valide(const std::string& mail);
    void adresseValide(const std::string& mail);
    /// Refuses the address and shows the refused mark.
    void adresseInvalide();
    /// Makes the next field of the list in this one's place, titled "et".
    void creerUnAutreChamp();

private:
    bool demarre = false;

    /// Not valid, and no mark.
    void sansMarque();
    void montreLaMarque(const char* texture);
};

} // namespace pavo
