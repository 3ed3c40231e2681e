#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

/// Holds several e-mail fields: each address that passes is kept and its field moves up,
/// no longer editable, while a new field titled "et" takes its place.
class _mailListe : public Component {
    PAVO_COMPONENT(_mailListe)
public:
    std::vector<std::string> mails; ///< the addresses, in the order they passed
    std::vector<ObjectRef> champs;  ///< the fields that passed, in the same order

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;

    void ajouteMail(const std::string& mail, SceneObject* champ);
    /// Moves every kept field one unit up and takes away its text input.
    void decaleChamps();
};

} // namespace pavo
