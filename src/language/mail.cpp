/*
 * Checks an address and shows the result as a mark, keeping it in estValider for the player window
 * to read. valide picks the outcome: accepted, empty or refused. When the parent carries a
 * _mailListe, an accepted address also opens a new field and hands this one to the list. The mark
 * is found in start, and until then no mark can be shown.
 */
#include "language/mail.h"

#include "language/mail_liste.h"
#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "platform/files/scene_loader.h"
#include "shell/aide.h"

namespace pavo {

PAVO_REGISTER(_mail);

const OpTable& _mail::operations() const {
    static const OpTable t = Ops<_mail>()
                                 .op("valide", &_mail::valide)
                                 .op("adresseInvalide", &_mail::adresseInvalide)
                                 .op("creerUnAutreChamp", &_mail::creerUnAutreChamp)
                                 .table();
    return t;
}

void _mail::fields(FieldVisitor& f) {
    f("adresseParDefaut", adresseParDefaut);
    f.state("estValider", estValider);
    f.state("valider", valider);
}

void _mail::start() {
    // The player form calls start by hand; without this guard a later call would replace the typed
    // address with the default one.
    if (demarre) return;
    demarre = true;
    valider = object().findChild("Valider");
    if (SceneObject* t = object().findChild("Texte"))
        if (auto* label = t->getComponent<TextLabel>()) label->text = adresseParDefaut;
    if (valider) valider->setActive(false);
}

void _mail::valide(const std::string& mail) {
    if (Aide::adresseMailValide(mail))
        adresseValide(mail);
    else if (mail.empty())
        // Nothing typed yet is no mistake: the field shows no mark at all.
        sansMarque();
    else
        adresseInvalide();
}

void _mail::sansMarque() {
    estValider = false;
    if (valider) valider->setActive(false);
}

void _mail::montreLaMarque(const char* texture) {
    // estValider is set by the callers, so the result stands even when there is no mark to show.
    if (!valider) return;
    valider->setActive(true);
    Resources* store = scene().platform().resources;
    if (auto* sprite = valider->getComponent<Sprite>(); sprite && store)
        sprite->setTexture(store->texture(texture));
}

void _mail::adresseValide(const std::string& mail) {
    estValider = true;
    SceneObject* parent = object().parent();
    _mailListe* liste = parent ? parent->getComponent<_mailListe>() : nullptr;
    // The new field copies this one's position, so it must be made before ajouteMail moves this
    // one up. With this field at y 2, the new one stands at 2 and this one goes to 3.
    if (liste) creerUnAutreChamp();
    montreLaMarque(kTextureOk);
    if (liste) liste->ajouteMail(mail, &object());
}

void _mail::adresseInvalide() {
    // A tick left beside a refused address would tell the parent it will be kept.
    estValider = false;
    montreLaMarque(kTextureInvalide);
}

void _mail::creerUnAutreChamp() {
    SceneObject* parent = object().parent();
    SceneObject* copie = instantiate(scene(), kModele, parent);
    if (!copie) return;
    copie->setPosition(object().position());
    copie->setLocalScale(object().localScale());
    if (SceneObject* titre = copie->findChild("Titre"))
        if (auto* label = titre->getComponent<TextLabel>()) label->text = "et";
}

} // namespace pavo
