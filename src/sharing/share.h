#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

class _parentalGate;

/// The share through the device's share sheet, on "Partage": behind the parental gate, a
/// PNG of the picture goes into the temporary cache folder and is offered to other
/// apps with a subject and a text in the language of the moment; the outcome is logged.
class Share : public Component {
    PAVO_COMPONENT(Share)
public:
    /// Beginning of the picture's file name.
    static constexpr const char* kPrefixe = "pavo-";

    std::string title;               ///< "send_message_title", taken again at each share
    std::string text;                ///< "send_message_text", taken again at each share
    Ref<_parentalGate> parentalGate; ///< the gate of "ParentalGate", found at start
    std::string dernierFichier;      ///< the path of the last picture offered; empty: none

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Finds the gate.
    void start() override;

    /// Starts a share: through the gate when it is closed; otherwise takes the texts, and
    /// at the end of this frame writes the screen's picture and offers it. Also what the
    /// gate sends back once passed.
    void PostToActivity();
    /// The gate test, as `_envoyer`'s.
    bool parentaleGateTest(const std::string& fonctionApresOuverture);

private:
    void propose(const std::string& fichier);
};

} // namespace pavo
