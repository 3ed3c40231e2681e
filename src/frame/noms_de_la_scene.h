#pragma once

#include <string_view>

namespace pavo::objets {

// The names of the scene's objects that the code looks up, in one place: the scene files
// under resources/ give these names, and a renamed object is then one line to change here.

/// The hat's corner, holding the hat and the line under it.
inline constexpr std::string_view kChapeau = "Chapeau";
/// The hat that switches between drawing and the main menu (`_boutonPrincipal`).
inline constexpr std::string_view kBoutonPrincipal = "Bouton_principal";
/// The line under the hat, hidden while everything is hidden.
inline constexpr std::string_view kLigneChapeau = "Ligne_chapeau";
/// The main menu (`_menuPrincipal`).
inline constexpr std::string_view kMenuPrincipal = "Menu_principal";
/// The shape palette (`_formeMenu`, `_formeMenuScrolleur`).
inline constexpr std::string_view kMenuForme = "Menu_forme";
/// The drawing's menu (`_menu`), with the trash.
inline constexpr std::string_view kMenu = "Menu";
/// The trash that takes shapes dropped on it.
inline constexpr std::string_view kPoubelle = "Poubelle";
/// The sheet the shapes are placed on (`_feuille`).
inline constexpr std::string_view kFeuille = "Feuille";
/// The sheet in progress kept in the store (`_feuilleEnCours`).
inline constexpr std::string_view kFeuilleEnCours = "FeuilleEnCours";
/// The child of the sheet that holds every shape placed on it.
inline constexpr std::string_view kFormes = "Formes";
/// The tutorial (`_tutoManager`).
inline constexpr std::string_view kTuto = "Tuto";
/// The windows' manager (`_fenetreManager`), parent of the windows made at run time.
inline constexpr std::string_view kFenetres = "Fenetres";
/// The parents' gate (`_parentalGate`).
inline constexpr std::string_view kParentalGate = "ParentalGate";
/// The about window (`_fenetreApropos`).
inline constexpr std::string_view kFenetreApropos = "FenetreApropos";
/// The share window (`_fenetrePartager`).
inline constexpr std::string_view kFenetrePartager = "FenetrePartager";
/// The share strip's warning that a picture was not kept, under the share window.
inline constexpr std::string_view kBoutonNonEnregistre = "Boutons/Bouton_non_enregistre";
/// The share-sheet share (`Share`), which the share window's strip reaches.
inline constexpr std::string_view kPartage = "Partage";
/// The album window (`_fenetreOuvrir`), left off screen while a reopened picture is shown.
inline constexpr std::string_view kFenetreOuvrir = "FenetreOuvrir";
/// The camera viewfinder shown over the sheet while a photo is taken.
inline constexpr std::string_view kPhotoObjectif = "Photo_objectif";
/// The viewfinder's white background, which the flash makes opaque.
inline constexpr std::string_view kFond = "Fond";
/// The help line and waiting windows (`_aide`).
inline constexpr std::string_view kAide = "Aide";
/// The shape dictionary (`Dictionnaire`).
inline constexpr std::string_view kDictionnaire = "Dictionnaire";
/// The translations (`TradManager`).
inline constexpr std::string_view kTradManager = "TradManager";

/// The voice that says names and messages aloud (`_voix`).
inline constexpr std::string_view kVoix = "Voix";
/// The captions of the drawings (`_phraseManager`).
inline constexpr std::string_view kLegendes = "Legendes";

} // namespace pavo::objets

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
