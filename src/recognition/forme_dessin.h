#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"

namespace pavo {

class Texture;
struct DessinBonusXML;

/// On a shape's drawing object: puts the drawing image on the object's sprite and makes
/// the bonus drawings that a dictionary entry lists.
class _formeDessin : public Component {
    PAVO_COMPONENT(_formeDessin)

public:
    /// Resource path of the template each bonus drawing is made from.
    static constexpr const char* kTemplateDessin = "Dessin";

    /// Puts `texturePNG` (null: none) as the main texture of this object's sprite and
    /// renames the object "d_" + `png`.
    void affiche(const std::string& png, std::shared_ptr<Texture> texturePNG);
    /// Makes bonus drawing `i` of `dessin` from the template "Dessin", at the root, named
    /// "bonus_" + png + "_" + i, with the image "Dessin_png/" + png and its position and
    /// scale as meant inside the bonus container (local values: parent it without keeping
    /// the world place). Null when the template is missing.
    SceneObject* creerDessinBonus(const DessinBonusXML& dessin, int i);
};

} // namespace pavo
