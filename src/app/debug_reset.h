#pragma once

#include "platform/engine/component.h"

namespace pavo {

/// The data reset, a debug control kept at the bottom-right corner of the view: after a
/// confirmation it empties the whole preference store (saved drawings, the sheet in
/// progress, profiles, language, launch count). Photos already in the gallery stay.
class _DEBUG : public Component {
    PAVO_COMPONENT(_DEBUG)
public:
    const OpTable& operations() const override;
    /// Goes to its corner.
    void start() override;
    /// Stays in its corner as the view changes.
    void update() override;

    /// Asks for confirmation before the reset.
    void viderPlayerPrefs();
    /// The confirmation's yes: deletes every key of the preference store.
    void viderPlayerPrefsOk();
    /// The confirmation's no or its background: nothing.
    void annule() {}

private:
    void placeDansLeCoin();
};

} // namespace pavo
