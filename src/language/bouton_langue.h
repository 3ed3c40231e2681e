#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace pavo {

/// The language button of the main menu, on "Menu_principal": cycles through the
/// languages and shows the current one by its flag and its own name.
class _boutonLangue : public Component {
    PAVO_COMPONENT(_boutonLangue)
public:
    /// Language names, which are also the translation files' names.
    std::vector<std::string> langues{"FRENCH", "ENGLISH"};
    /// Each language's name in itself, shown on the button.
    std::vector<std::string> languesName{"FRANÇAIS", "ENGLISH"};
    std::string currentLanguage;     ///< empty until the first refresh
    std::string currentLanguageName; ///< display name of `currentLanguage`
    /// Seconds within which a second press is the same tap of a hurried hand: a double tap
    /// flips the language once, where two flips would bring it straight back.
    static constexpr double kDoubleTape = 0.4;

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;

    /// Switches to the next language, stores it under "language" (and as the current
    /// profile's, when a profile was chosen), loads it and re-labels the menu, the about
    /// window and the button at once. A second press within `kDoubleTape` does nothing.
    void changeLangue();
    /// Shows the language loaded now, which a profile may have changed.
    void suitLaLangue();
    /// Puts the current language's flag and name on the menu's child "langue"; the menu
    /// calls it once its buttons exist.
    void init_bouton_langue();

private:
    double derniereBascule_ = -1; ///< clock time of the last flip; -1: none yet
};

} // namespace pavo
