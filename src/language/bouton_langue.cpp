/*
 * Keeps the language button in step with the loaded language, in both directions. A press picks
 * the next entry of `langues`, saves and loads it through the profile code, then repaints the
 * button; a change made elsewhere comes in through `suitLaLangue`. Both paths end in
 * `init_bouton_langue`, where an empty `currentLanguage` means that the language must be read
 * again from `TradManager`.
 */
#include "language/bouton_langue.h"

#include <algorithm>

#include "frame/db.h"
#include "frame/noms_de_la_scene.h"
#include "language/fenetre_joueur_info.h"
#include "language/profil_joueur.h"
#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "platform/files/prefs.h"
#include "shell/menu_principal.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(_boutonLangue);

const OpTable& _boutonLangue::operations() const {
    static const OpTable t = Ops<_boutonLangue>()
                                 .op("changeLangue", &_boutonLangue::changeLangue)
                                 .op("init_bouton_langue", &_boutonLangue::init_bouton_langue)
                                 .table();
    return t;
}

void _boutonLangue::fields(FieldVisitor& f) {
    f.state("currentLanguage", currentLanguage);
    f.state("currentLanguageName", currentLanguageName);
}

void _boutonLangue::changeLangue() {
    if (langues.empty()) return;
    const Clock& horloge = scene().clock();
    // An ignored press does not renew the time: after a flip at 10.0 s, a press at 10.3 does
    // nothing and one at 10.5 flips again.
    if (derniereBascule_ >= 0 && horloge.elapsedLessThan(derniereBascule_, kDoubleTape)) return;
    derniereBascule_ = horloge.time;
    auto it = std::find(langues.begin(), langues.end(), currentLanguage);
    // A language outside the list counts as -1, so the next one is entry 0. With two entries, 0
    // leads to 1, and 1 gives 2 % 2, back to 0.
    int position = it == langues.end() ? -1 : int(it - langues.begin());
    std::size_t index = std::size_t(position + 1) % langues.size();
    currentLanguage = langues[index];
    currentLanguageName = index < languesName.size() ? languesName[index] : currentLanguage;
    // The player who chose the language keeps it: the next start applies the profile's.
    Prefs& prefs = scene().prefs();
    // A negative index means that no profile language matches; the profile's saved choice is then
    // left as it was.
    const int profil = ProfilJoueur::indexDe(currentLanguage);
    if (prefs.hasKey("profil") && profil >= 0)
        prefs.setInt(_fenetreJoueurInfo::cle(prefs.getInt("profil", 0), "_langue"), profil);
    ProfilJoueur::changeLangue(scene(), currentLanguage);
    init_bouton_langue();
}

// Clearing the name first is what forces the refresh to read the language again; otherwise it
// would repaint the old one.
void _boutonLangue::suitLaLangue() {
    currentLanguage.clear();
    init_bouton_langue();
}

void _boutonLangue::init_bouton_langue() {
    DB::Log("init btn langue" + currentLanguage);
    if (currentLanguage.empty()) {
        currentLanguage = TradManager::GetLanguage(scene());
        DB::Log(currentLanguage);
        auto it = std::find(langues.begin(), langues.end(), currentLanguage);
        std::size_t index = std::size_t(it - langues.begin());
        // A language outside the list shows its own file name.
        currentLanguageName = index < languesName.size() ? languesName[index] : currentLanguage;
    }
    DB::Log("init btn langue" + currentLanguage);
    SceneObject* bouton = object().findChild("langue");
    if (!bouton) return;
    if (SceneObject* image = bouton->findChild("Image"))
        if (Sprite* s = image->getComponent<Sprite>())
            s->setTexture(
                scene().resources().texture("Menu_png/bouton_drapeau_" + currentLanguage));
    if (SceneObject* texte = bouton->findChild("Texte"))
        if (TextLabel* l = texte->getComponent<TextLabel>()) l->text = currentLanguageName;
}

} // namespace pavo
