/*
 * Keeps the accepted addresses beside their fields and stacks those fields upwards, the oldest
 * highest.
 */
#include "language/mail_liste.h"

#include "language/text_mesh_input.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace pavo {

PAVO_REGISTER(_mailListe);

const OpTable& _mailListe::operations() const {
    static const OpTable t =
        Ops<_mailListe>().op("decaleChamps", &_mailListe::decaleChamps).table();
    return t;
}

void _mailListe::fields(FieldVisitor& f) {
    f.state("mails", mails);
}

void _mailListe::ajouteMail(const std::string& mail, SceneObject* champ) {
    mails.push_back(mail);
    champs.push_back(champ);
    // The new field is already in the list, so it moves up too and leaves its place free.
    decaleChamps();
}

void _mailListe::decaleChamps() {
    // Each call moves the whole stack: after three additions the first field has risen by 3, the
    // second by 2 and the last by 1.
    for (ObjectRef& champ : champs) {
        if (!champ) continue;
        Vec3 p = champ->position();
        champ->setPosition({p.x, p.y + 1, p.z});
        if (SceneObject* fond = champ->findChild("Fond"))
            if (auto* saisie = fond->getComponent<TextMeshInput>()) fond->removeComponent(saisie);
    }
}

} // namespace pavo
