#pragma once

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

/// The delete, on the album "FenetreOuvrir": the share strip's bin asks whether to delete
/// the reopened picture; a yes removes its record, clears the sheet and shows the album
/// again, a no changes nothing.
class _supprimer : public Component {
    PAVO_COMPONENT(_supprimer)
public:
    /// The share window, looked up at each question; none while it is closed.
    ObjectRef fenetrePartager;

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;

    /// The bin: the yes/no question, with the share window's background catcher off; one
    /// question at a time (a double tap on the bin asks once).
    void supprimer();
    /// The yes: removes the selected preview's record and renumbers those above it, lists
    /// the album anew, clears the sheet and closes the share window.
    void supprimeDefinitivement();
    /// The no: the share window's background catcher is back.
    void annule();

private:
    ObjectRef question_; ///< the open question, or none
};

} // namespace pavo
