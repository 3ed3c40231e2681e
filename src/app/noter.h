#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

class _parentalGate;

/// The rate prompt: a one-button dialog asking to rate the application, whose button
/// opens the application's page in the store once an adult has passed the parental gate.
/// The shell stays hidden while it shows.
class _noter : public Component {
    PAVO_COMPONENT(_noter)
public:
    /// The store page (scene setting); only an https address is ever opened.
    std::string adresseDuStore;
    Ref<_parentalGate> parentalGate; ///< the gate of "ParentalGate", taken at start

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Finds the parental gate.
    void start() override;

    /// A scene button asks for the prompt.
    void afficher();
    /// Opens the rate dialog and hides the shell behind it.
    void afficher_suite();
    /// The dialog's button: while the gate is closed, shows it and waits for it to send
    /// this again; once open, opens the store page and brings the shell back.
    void aller_au_store();
    /// The dialog's cancel answer: nothing to do.
    void annule() {}
    /// The main button closing the prompt: the dialog went with it, nothing more to do.
    void cache() {}
};

} // namespace pavo
