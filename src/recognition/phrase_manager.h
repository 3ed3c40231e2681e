#pragma once

#include <string>
#include <vector>

#include "platform/component.h"

namespace pavo {

class TextLabel;
struct FormeXML;

/// The caption holder of a drawing: keeps its object's text label and the last captions.
/// Captions are not shown yet: `afficheLegende` leaves the label as it is.
class _phraseManager : public Component {
    PAVO_COMPONENT(_phraseManager)

public:
    void fields(FieldVisitor& f) override;
    /// Takes the text label of its object and starts with two empty lists.
    void start() override;
    /// Would caption the drawing of `table`; shows nothing.
    void afficheLegende(const FormeXML* table);

    /// The text label of this object, or empty when it has none.
    Ref<TextLabel> texte;
    std::vector<std::string> dernieresPhrases;
    std::vector<std::string> dernieresPositions;
};

} // namespace pavo
