/*
 * Converts shape kinds and colours between number and name, by checked reads and linear searches
 * of the constant tables.
 */
#include "composition/forme_types.h"

namespace pavo {

namespace {
// The match is exact, case included: "Rond" gives 1, "rond" gives -1.
template <std::size_t N>
int indexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return int(i);
    return -1;
}
} // namespace

std::string nomDeLaForme(int formeInt) {
    // Tested before the cast, which would turn a negative number into a huge index.
    if (formeInt < 0 || formeInt >= kNombreDeFormes) return {};
    return std::string(LesFormes[std::size_t(formeInt)]);
}

int numeroDeLaForme(std::string_view forme) {
    return indexOf(LesFormes, forme);
}

std::string nomDeLaCouleur(int couleurInt) {
    if (couleurInt < 0 || couleurInt >= kNombreDeCouleurs) return {};
    return std::string(LesCouleurs[std::size_t(couleurInt)]);
}

int numeroDeLaCouleur(std::string_view couleur) {
    return indexOf(LesCouleurs, couleur);
}

} // namespace pavo
