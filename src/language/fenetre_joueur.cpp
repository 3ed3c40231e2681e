/*
 * Slides the player window in and out, records which profile is chosen and opens the form on it.
 * The choice lives in the preference "profil", not in a member: infoJoueur writes it, and the form
 * and ProfilJoueur read it back from there. start must run first, because it finds the profile
 * buttons and the main button the other methods use.
 */
#include "language/fenetre_joueur.h"

#include <string>

#include "frame/noms_de_la_scene.h"
#include "language/fenetre_joueur_info.h"
#include "language/mail.h"
#include "language/profil_joueur.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text_label.h"
#include "platform/engine/tween.h"
#include "platform/files/prefs.h"
#include "shell/aide.h"
#include "shell/bouton_principal.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(_fenetreJoueur);

// Operations are reached by name, so "desactive" in cache and "cancel" in valider must match
// entries here.
const OpTable& _fenetreJoueur::operations() const {
    static const OpTable t = Ops<_fenetreJoueur>()
                                 .op("ouvre", &_fenetreJoueur::ouvre)
                                 .op("cache", &_fenetreJoueur::cache)
                                 .op("profil0", &_fenetreJoueur::profil0)
                                 .op("profil1", &_fenetreJoueur::profil1)
                                 .op("profil2", &_fenetreJoueur::profil2)
                                 .op("nouveauJoueur", &_fenetreJoueur::nouveauJoueur)
                                 .op("valider", &_fenetreJoueur::valider)
                                 .op("fermer", &_fenetreJoueur::fermer)
                                 .op("annuler", &_fenetreJoueur::annuler)
                                 .op("desactive", &_fenetreJoueur::desactive)
                                 .op("cancel", &_fenetreJoueur::cancel)
                                 .table();
    return t;
}

void _fenetreJoueur::fields(FieldVisitor& f) {
    f("curseur", curseur);
    f("info", info);
    f("nouveau", nouveau);
    f("menu", menu);
    f("feuille", feuille);
    f("tweenSpeed", tweenSpeed);
}

void _fenetreJoueur::start() {
    for (int i = 0; i < kProfils; ++i)
        profils[std::size_t(i)] = object().findChild("Profil" + std::to_string(i));
    boutonPrincipal = scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal);
    afficheNomsDesBoutons();
    // Each start puts the player chosen last back into effect: their sound, their language.
    ProfilJoueur::appliqueLeChoisi(scene());
    cache();
}

// Reads the stored names, not the text in the form, so after an edit it has to run once the form
// is stored.
void _fenetreJoueur::afficheNomsDesBoutons() {
    Prefs& prefs = scene().prefs();
    for (int i = 0; i < kProfils; ++i) {
        SceneObject* b = profils[std::size_t(i)].get();
        SceneObject* t = b ? b->findChild("Texte") : nullptr;
        if (auto* label = t ? t->getComponent<TextLabel>() : nullptr)
            label->text = prefs.getString(_fenetreJoueurInfo::cle(i, "_nom"));
    }
}

void _fenetreJoueur::ouvre() {
    if (feuille) feuille->setActive(false);
    affiche();
    if (boutonPrincipal) boutonPrincipal->cacheTout(&object());
    infoJoueur(0);
}

void _fenetreJoueur::affiche() {
    scene().tweens().moveTo(object(), Axes::xy(0, 0), {.duration = tweenSpeed});
}

// An index outside 0 to 2 is ignored before anything is stored. The choice is written first
// because the form looks up "profil" to know whose keys to write.
void _fenetreJoueur::infoJoueur(int profil) {
    if (profil < 0 || profil >= kProfils) return;
    scene().prefs().setInt("profil", profil);
    SceneObject* choisi = profils[std::size_t(profil)].get();
    if (curseur && choisi) {
        // Only across the screen: the marker keeps its depth behind the buttons.
        Vec3 p = choisi->position();
        curseur->setPosition({p.x, p.y, curseur->position().z});
    }
    // Resetting all the buttons to 3 before the chosen one gets 4 means the previous choice need
    // not be remembered.
    for (ObjectRef& b : profils)
        if (b) b->setLocalScale({3, 3, 3});
    if (choisi) choisi->setLocalScale({4, 4, 4});
    // First, so that the form opens in the chosen player's language.
    ProfilJoueur::applique(scene(), profil);
    afficheInfo(profil);
}

void _fenetreJoueur::afficheInfo(int profil) {
    if (!info) return;
    // Put at y -20 before it is activated, the form rises from below each time, even when it was
    // already showing.
    info->setPosition({0, -20, -5});
    scene().tweens().moveTo(*info.get(), Axes::xy(0, 0), {.duration = 0.4f});
    info->setActive(true);
    if (nouveau) nouveau->setActive(false);
    if (auto* f = info->getComponent<_fenetreJoueurInfo>()) f->initialise(profil);
}

void _fenetreJoueur::nouveauJoueur() {
    afficheInfo(scene().prefs().getInt("profil", 0));
}

void _fenetreJoueur::valider() {
    SceneObject* champ = info ? info->findChild("Mail") : nullptr;
    auto* m = champ ? champ->getComponent<_mail>() : nullptr;
    // The flag holds the result of the field's last check; nothing is checked again here. An empty
    // address leaves it false and is refused too. A missing form or field also ends here, which is
    // why info can be used unchecked below.
    if (!m || !m->estValider) {
        Aide::Fenetre(scene(), TradManager::GetTrad(scene(), kMessageInvalide), &object(), "cancel",
                      "null");
        return;
    }
    if (boutonPrincipal) boutonPrincipal->clic();
    // The form writes the preferences that the next two calls read, so it has to come first.
    if (auto* f = info->getComponent<_fenetreJoueurInfo>()) f->valider();
    ProfilJoueur::appliqueLeChoisi(scene());
    afficheNomsDesBoutons();
}

void _fenetreJoueur::fermer() {
    if (boutonPrincipal) boutonPrincipal->clic();
}

void _fenetreJoueur::annuler() {
    if (boutonPrincipal) boutonPrincipal->clic();
}

void _fenetreJoueur::cache() {
    // The window turns inactive only when the slide ends, through desactive; the menu and the
    // sheet come back at once.
    scene().tweens().moveTo(object(), Axes::xy(0, -20),
                            {.duration = tweenSpeed, .onComplete = "desactive"});
    if (menu) menu->setActive(true);
    if (feuille) feuille->setActive(true);
}

void _fenetreJoueur::desactive() {
    object().setActive(false);
}

} // namespace pavo
