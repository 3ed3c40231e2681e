#pragma once

#include "platform/component.h"

namespace pavo {

/// Quitting, on "Menu_principal": a farewell message, then the application ends half a
/// second later. Once started it cannot be called off.
class _quitter : public Component {
    PAVO_COMPONENT(_quitter)
public:
    /// Seconds between the farewell message and the end.
    static constexpr float kDelaiAvantDeQuitter = 0.5f;

    const OpTable& operations() const override;

    /// The back key: says goodbye and ends the application 0.5 s later.
    void quitterLeJeu();
    /// The menu's "quitter" entry: the same as the back key.
    void quitter();
    /// Delayed call of `quitterLeJeu`: ends the application.
    void quitterLeJeuPourDeBon();
    /// Clicks the main button.
    void cancel();
};

} // namespace pavo
