#pragma once

#include <string>

#include "platform/engine/component.h"

namespace pavo {

/// The parents' switch of the back key, on the about window's page for parents: its "Image"
/// and "Texte" children show whether Escape (the back key) quits, the picture greyed when it
/// does not; a press, past the parental gate, turns it over (its `_boutonParent` sends
/// "basculeToucheRetour" to "Menu_principal").
class _boutonQuitter : public Component {
    PAVO_COMPONENT(_boutonQuitter)
public:
    void update() override;

private:
    void montreImage(bool quitte);

    int montre_ = -1;           ///< what the children show: 1 quits, 0 not, -1 not yet shown
    std::string langueMontree_; ///< the language of the text shown
};

} // namespace pavo
