#pragma once

#include "platform/engine/component.h"
#include "platform/engine/fields.h"
#include "platform/engine/math.h"

namespace pavo {

/// Lets the child scroll the palette column up and down with a finger placed in the band
/// near the left edge, or with the wheel over that band, ticking as it goes; shapes past the
/// column's ends wrap around. Sits on "Menu_forme" beside the palette; switched off while
/// the palette is slid away.
class _formeMenuScrolleur : public Component {
    PAVO_COMPONENT(_formeMenuScrolleur)
public:
    float positionMenu = 0;       ///< world x of the band's right limit (left edge + 2)
    bool mouseDown = false;       ///< pressed inside the band, not yet moved
    bool dragEnCours = false;     ///< the column is being dragged
    Vec3 curPosition{};           ///< screen press point, then the column's local position
    Vec3 screenPoint{};           ///< the column in screen coordinates at the drag start
    Vec3 offset{};                ///< column local position minus the pointer's world point
    Vec3 curScreenPoint{};        ///< the pointer in screen coordinates during the drag
    int sound_time = 0;           ///< frames since the last tick
    float sound_lastPosition = 0; ///< column world y at the last tick
    SoundRef sound_tic_in_menu;   ///< the tick (scene setting)

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    void start() override;
    /// The palette band's limit follows the screen's left edge.
    void onViewChanged() override;
    void onEnable() override;
    /// Each frame: follows the finger while dragging, else watches for a press in the band.
    void update() override;

    /// Applies the wrap test to every palette shape (child order), with new colours for
    /// the shapes that wrap when `couleur` is set.
    void replace(bool couleur);
    /// Ends any press or drag and re-applies the wrap test without new colours.
    void stop();
    /// Puts the column at the world origin and re-applies the wrap test with new colours.
    void replaceApresOuverture();

private:
    bool previousDown_ = false; ///< whether the pointer was held last frame
    float courseSansTic_ = 0;   ///< wheel travel since the last tick, world units
    void commenceDrag();
    void suitLeDoigt();
    /// Moves the column by `crans` wheel notches (above 0: the wheel turned away).
    void defile(float crans);
    void tic();
    void replaceParNom(int couleur) { replace(couleur != 0); }
};

} // namespace pavo
