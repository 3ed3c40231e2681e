#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/refs.h"

namespace pavo {

class TextLabel;
struct FormeXML;

/// The captions of the drawings: when a shape becomes a new drawing, its name ("un soleil",
/// "a sun") shows beside it for a few seconds, upright in every orientation, in the current
/// language, never over another caption. The object's own text label gives the captions
/// their look; each caption is a child object of its own.
class _phraseManager : public Component {
    PAVO_COMPONENT(_phraseManager)

public:
    float duree = 4;       ///< seconds a caption stays, its fade included
    float distance = 1.3f; ///< from the shape's centre to the caption's, world units

    void fields(FieldVisitor& f) override;
    /// Takes the text label of its object and starts with two empty lists.
    void start() override;
    void update() override;
    /// Captions `forme`'s drawing of `table`, with the interface turned `quarts` quarter
    /// turns; a drawing without a name in the translation files gets no caption.
    void afficheLegende(const FormeXML* table, SceneObject& forme, int quarts);

    /// The text label of this object, or empty when it has none.
    Ref<TextLabel> texte;
    /// The texts, the world positions ("x y") and the sizes ("width height", world units)
    /// of the captions on the screen.
    std::vector<std::string> dernieresPhrases;
    std::vector<std::string> dernieresPositions;
    std::vector<std::string> dernieresTailles;

    /// The translation key of a drawing image's name.
    static std::string cleDuNom(const std::string& png);

private:
    struct Legende {
        ObjectRef objet;
        ObjectRef forme;
        std::string cle;
        double debut = 0;
        Vec2 centre, demi; ///< the caption's box on the screen, world units
        Vec2 decalage;     ///< from the shape's centre to the caption's
        int quarts = 0;    ///< the interface's turn it was placed for
    };
    Vec2 demiTaille(TextLabel& label) const;
    bool libre(Vec2 centre, Vec2 demi) const;
    void retire(std::size_t i);
    void noteLesLegendes();
    int quartsDeLInterface() const;

    std::vector<Legende> legendes_;
    std::string langue_;
};

} // namespace pavo
