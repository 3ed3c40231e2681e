/*
 * Carries one profile between the preferences and the form. initialise loads the stored values,
 * the sound and language buttons change volume and langueInt and redraw themselves, and valider
 * writes everything back. Writing goes to the profile named by the preference "profil", not to the
 * one last given to initialise, so the caller must have stored the choice before. A sound press is
 * heard at once but kept only by valider, while a language press is stored and applied
 * immediately.
 */
#include "language/fenetre_joueur_info.h"

#include <algorithm>

#include "frame/db.h"
#include "frame/noms_de_la_scene.h"
#include "language/mail.h"
#include "platform/engine/audio.h"
#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "platform/files/prefs.h"
#include "shell/bouton_principal.h"
#include "translation/majuscules.h"
#include "translation/trad_manager.h"
#include "tutorial/tuto_manager.h"

namespace pavo {

PAVO_REGISTER(_fenetreJoueurInfo);

namespace {

TextLabel* labelDe(SceneObject* o) {
    return o ? o->getComponent<TextLabel>() : nullptr;
}

void ecrit(SceneObject* o, const std::string& texte) {
    if (TextLabel* l = labelDe(o)) l->text = texte;
}

// A missing object or label reads as an empty text, just as ecrit ignores one, so the callers pass
// on whatever they find.
std::string lit(SceneObject* o) {
    TextLabel* l = labelDe(o);
    return l ? l->text : std::string();
}

} // namespace

const OpTable& _fenetreJoueurInfo::operations() const {
    static const OpTable t = Ops<_fenetreJoueurInfo>()
                                 .op("initialise", &_fenetreJoueurInfo::initialise)
                                 .op("valider", &_fenetreJoueurInfo::valider)
                                 .op("bouton_son", &_fenetreJoueurInfo::bouton_son)
                                 .op("bouton_langue", &_fenetreJoueurInfo::bouton_langue)
                                 .op("bouton_tuto", &_fenetreJoueurInfo::bouton_tuto)
                                 .table();
    return t;
}

void _fenetreJoueurInfo::fields(FieldVisitor& f) {
    f("nom", nom);
    f("mail", mail);
    // The stored language is an index into this list, and ProfilJoueur::applique reads it against
    // its own langues(): both must keep the same order.
    f("langues", langues);
    f.state("volume", volume);
    f.state("langueInt", langueInt);
}

// The index comes first: cle(2, "_mail") gives "2_mail".
std::string _fenetreJoueurInfo::cle(int profil, const char* suffixe) {
    return std::to_string(profil) + suffixe;
}

void _fenetreJoueurInfo::initialise(int profil) {
    Prefs& prefs = scene().prefs();
    ecrit(nom.get(), prefs.getString(cle(profil, "_nom")));
    // Also covers a field whose parent has no _mail; with one, the address is written again below,
    // after its start.
    ecrit(mail.get(), prefs.getString(cle(profil, "_mail")));
    SceneObject* champ = mail ? mail->parent() : nullptr;
    if (auto* m = champ ? champ->getComponent<_mail>() : nullptr) {
        // The field's start writes the default address: it must not come after the form.
        m->start();
        ecrit(mail.get(), prefs.getString(cle(profil, "_mail")));
        // Brings the mark and estValider in line with the loaded address; the window reads that
        // flag before it stores the form.
        m->valide(lit(mail.get()));
    }
    volume = prefs.getInt(cle(profil, "_volume"), 1);
    // A profile never given a language starts in the one the app speaks now: a parent
    // setting up a profile in English must not find the French flag on it.
    const int courante = ProfilJoueur::indexDe(TradManager::GetLanguage(scene()));
    // indexDe gives -1 for a language outside the profiles' list; max turns that into 0, the first
    // language.
    langueInt = prefs.getInt(cle(profil, "_langue"), std::max(courante, 0));
    // init_bouton_langue uses langueInt as an index without checking its range, so a stored value
    // outside the list becomes 0 here.
    if (langueInt < 0 || langueInt >= int(langues.size())) langueInt = 0;
    init_bouton_son();
    init_bouton_langue();
}

// Does not check the address itself: _fenetreJoueur::valider does so before calling this.
void _fenetreJoueurInfo::valider() {
    Prefs& prefs = scene().prefs();
    int p = prefs.getInt("profil", 0);
    prefs.setString(cle(p, "_nom"), lit(nom.get()));
    prefs.setString(cle(p, "_mail"), lit(mail.get()));
    prefs.setInt(cle(p, "_volume"), volume);
    prefs.setInt(cle(p, "_langue"), langueInt);
}

void _fenetreJoueurInfo::init_bouton_son() {
    SceneObject* bouton = object().findChild("Bouton_volume");
    if (!bouton) return;
    bool on = volume != 0;
    if (SceneObject* image = bouton->findChild("Image"))
        if (Sprite* s = image->getComponent<Sprite>())
            s->setTexture(scene().resources().texture(on ? "Menu_png/bouton_son_on"
                                                         : "Menu_png/bouton_son_off"));
    ecrit(bouton->findChild("Texte"),
          enMajuscules(TradManager::GetTrad(scene(), on ? "play_sound" : "mute")));
}

void _fenetreJoueurInfo::init_bouton_langue() {
    SceneObject* bouton = object().findChild("Bouton_langue");
    if (!bouton || langues.empty()) return;
    if (SceneObject* image = bouton->findChild("Image"))
        if (Sprite* s = image->getComponent<Sprite>())
            s->setTexture(scene().resources().texture("Menu_png/bouton_drapeau_" +
                                                      langues[std::size_t(langueInt)]));
}

void _fenetreJoueurInfo::bouton_son() {
    // Switches between 1 and 0: from 1, (1 + 1) % 2 gives 0, and from 0 it gives 1.
    volume = (volume + 1) % 2;
    init_bouton_son();
    scene().audio().setMasterVolume(float(volume));
}

void _fenetreJoueurInfo::bouton_langue() {
    if (langues.empty()) return;
    // Wraps round at the end: with two languages, 1 becomes (1 + 1) % 2 = 0.
    langueInt = (langueInt + 1) % int(langues.size());
    Prefs& prefs = scene().prefs();
    prefs.setInt(cle(prefs.getInt("profil", 0), "_langue"), langueInt);
    const std::string& langue = langues[std::size_t(langueInt)];
    DB::Log("lllll : " + langue);
    ProfilJoueur::changeLangue(scene(), langue);
    // Switching the form's parent off and on makes its translated labels fetch anew.
    if (SceneObject* parent = object().parent()) {
        parent->setActive(false);
        parent->setActive(true);
    }
    // The sound button's text is translated, so it is redrawn too, and only after changeLangue has
    // loaded the new language.
    init_bouton_son();
    init_bouton_langue();
}

void _fenetreJoueurInfo::bouton_tuto() {
    // The main button first, as the menu's help entry does: closing the window hides the
    // tutorial, which would stop a tutorial restarted before it.
    if (auto* bouton = scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal))
        bouton->clic();
    if (auto* tuto = scene().componentOn<_tutoManager>(objets::kTuto)) tuto->recommenceDuDebut();
}

} // namespace pavo
