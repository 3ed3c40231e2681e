/*
 * Turns a profile's stored sound and language into the app's current ones. applique reads the
 * preferences and calls changeLangue only when the language differs; changeLangue loads the table
 * first, then refreshes what displays it.
 */
#include "language/profil_joueur.h"

#include <algorithm>

#include "frame/noms_de_la_scene.h"
#include "language/bouton_langue.h"
#include "language/fenetre_joueur_info.h"
#include "platform/engine/audio.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/prefs.h"
#include "shell/menu_principal.h"
#include "translation/trad_manager.h"

namespace pavo {

// Preferences store positions in this list, so reordering it would change the language of existing
// profiles.
const std::vector<std::string>& ProfilJoueur::langues() {
    static const std::vector<std::string> l{"FRENCH", "ENGLISH"};
    return l;
}

int ProfilJoueur::indexDe(const std::string& langue) {
    const auto& l = langues();
    auto it = std::find(l.begin(), l.end(), langue);
    return it == l.end() ? -1 : int(it - l.begin());
}

void ProfilJoueur::applique(Scene& scene, int profil) {
    Prefs& prefs = scene.prefs();
    // Any stored value but 0 gives full volume, 1.
    scene.audio().setMasterVolume(
        float(prefs.getInt(_fenetreJoueurInfo::cle(profil, "_volume"), 1) != 0));
    const std::string cle = _fenetreJoueurInfo::cle(profil, "_langue");
    if (!prefs.hasKey(cle)) return;
    const int index = prefs.getInt(cle, 0);
    const auto& l = langues();
    if (index < 0 || index >= int(l.size())) return;
    if (l[std::size_t(index)] != TradManager::GetLanguage(scene))
        changeLangue(scene, l[std::size_t(index)]);
}

void ProfilJoueur::appliqueLeChoisi(Scene& scene) {
    Prefs& prefs = scene.prefs();
    // Until a profile has been chosen, sound and language stay untouched.
    if (prefs.hasKey("profil")) applique(scene, prefs.getInt("profil", 0));
}

void ProfilJoueur::changeLangue(Scene& scene, const std::string& langue) {
    if (TradManager* t = TradManager::GetInstance(scene)) t->LoadLanguage(langue);
    // Stores the language in effect after loading, rather than the one asked for.
    scene.prefs().setString("language", TradManager::GetLanguage(scene));
    if (auto* menu = scene.componentOn<_menuPrincipal>(objets::kMenuPrincipal)) {
        menu->changeTexte();
        if (auto* bouton = menu->object().getComponent<_boutonLangue>()) bouton->suitLaLangue();
    }
    // Switching the about window off and on makes its translated labels fetch anew.
    if (SceneObject* apropos = scene.find(objets::kFenetreApropos);
        apropos && apropos->activeSelf()) {
        apropos->setActive(false);
        apropos->setActive(true);
    }
}

} // namespace pavo
