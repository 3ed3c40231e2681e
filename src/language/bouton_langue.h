#pragma once

#include <string>
#include <vector>

#include "platform/component.h"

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

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;

    /// Switches to the next language, stores it under "language", loads it and re-labels
    /// the menu, the about window and the button at once.
    void changeLangue();
    /// Puts the current language's flag and name on the menu's child "langue"; the menu
    /// calls it once its buttons exist.
    void init_bouton_langue();
};

} // namespace pavo
