#pragma once

#include <string_view>

namespace pavo::appels {

// The operations that a subsystem sends by name to one on a floor above it, which it may not
// include (docs/architecture.md). Written once here, below every sender, and checked against
// each receiver's operations by tests/frame/appels_vers_le_haut_test.cpp: a renamed
// operation fails there instead of going quiet.

/// To the tutorial (`_tutoManager`): the gestures on shapes, a turn of the device, the
/// shell's showing and hiding, the help entry and the start-button countdown.
inline constexpr std::string_view kCommenceDrag = "commenceDrag";
inline constexpr std::string_view kRetireFormeDuMenu = "retireFormeDuMenu";
inline constexpr std::string_view kChangeCouleur = "changeCouleur";
inline constexpr std::string_view kTourneUneForme = "tourneUneForme";
inline constexpr std::string_view kDeposeForme = "deposeForme";
inline constexpr std::string_view kChangeOrientation = "changeOrientation";
inline constexpr std::string_view kDemarreDecompteBouton = "demarreDecompteBouton";
inline constexpr std::string_view kAffiche = "affiche";
inline constexpr std::string_view kCache = "cache";
inline constexpr std::string_view kRecommenceDuDebut = "recommenceDuDebut";
/// To the share window (`_fenetrePartager`), under the gate; `kChangeOrientation` too.
inline constexpr std::string_view kDesactiveLeClic = "desactiveLeClic";
inline constexpr std::string_view kAfficheBoutons = "afficheBoutons";
/// To the sheet in progress (`_feuilleEnCours`): bring the sheet back, after a delay.
inline constexpr std::string_view kRestaurer = "restaurer";
/// To the save flow (`_enregistrer`) on the camera.
inline constexpr std::string_view kEnregistre = "enregistre";
/// To the about, save and album windows: open (with a page or a refresh), and `kCache`.
inline constexpr std::string_view kOuvre = "ouvre";
/// To the quit component (`_quitter`) on the main menu.
inline constexpr std::string_view kQuitterLeJeu = "quitterLeJeu";
/// To the language button (`_boutonLangue`) on the main menu.
inline constexpr std::string_view kInitBoutonLangue = "init_bouton_langue";

} // namespace pavo::appels
