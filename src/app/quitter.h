#pragma once

#include "platform/engine/component.h"

namespace pavo {

/// Quitting, on "Menu_principal": a farewell message, then the application ends half a
/// second later. Once started it cannot be called off. A parent can turn it off, so that a
/// small hand on the keyboard does not end the picture: for good on the parents' page (the
/// preference "toucheRetourQuitte"), or for one run (--noquit). Closing the window from
/// the desktop does not come here and always quits.
class _quitter : public Component {
    PAVO_COMPONENT(_quitter)
public:
    /// Seconds between the farewell message and the end.
    static constexpr float kDelaiAvantDeQuitter = 0.5f;
    /// The preference of the parents' switch: 1 (or never set) the back key quits, 0 not.
    static constexpr const char* kPreference = "toucheRetourQuitte";

    /// Nothing quits, whatever the preference says (scene setting, --noquit).
    bool sansQuitter = false;

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;

    /// Whether the back key and the menu's "quitter" end the application now.
    bool quitteAvecLaToucheRetour() const;
    /// The parents' switch: turns quitting off when it is on, on when it is off, and
    /// stores it; does nothing while --noquit holds it off.
    void basculeToucheRetour();

    /// The back key: says goodbye and ends the application 0.5 s later, unless quitting
    /// is off; then it does nothing.
    void quitterLeJeu();
    /// The menu's "quitter" entry: the same as the back key.
    void quitter();
    /// Delayed call of `quitterLeJeu`: ends the application.
    void quitterLeJeuPourDeBon();
    /// Clicks the main button.
    void cancel();
};

} // namespace pavo
