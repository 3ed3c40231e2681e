#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pavo {

/// The sheet "Feuille": the drawing surface. Windows that cover the drawing tell it when
/// they open and close; while it refuses clicks the screen does not turn. It keeps its
/// shapes in view: the crowd of a full sheet can push one out through the open left side,
/// where the palette is, and such a shape is brought back inside.
class _feuille : public Component {
    PAVO_COMPONENT(_feuille)
public:
    /// How far inside the view's edge a shape brought back lies, world units: beyond the
    /// strip at the left edge where a finger throws a shape away.
    static constexpr float kRetourDansLaVue = 1.5f;

    bool clicAutoriser = false; ///< the drawing is usable (scene setting)

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;

    /// Each shape whose middle lies past the view's edge, and that no finger holds or
    /// throws away, comes back inside, standing still.
    void update() override;
    /// While a shape waits to come back: a window that sleeps must run the frame that
    /// brings it.
    bool needsFrames() const override;

    /// The drawing is not usable; with `disparait` the sheet moves out of sight to
    /// (5555, 0, 0), else it stays at the origin.
    void interditLeClic(bool disparait);
    /// The drawing is usable again, the sheet at the origin.
    void autoriseLeClic();

private:
    /// The view in world units, moved as far as the sheet stands from its place at rest.
    struct Cadre {
        Vec2 min, max;
    };
    std::optional<Cadre> cadre() const;
    /// The shape lies past the view's edge and nothing else moves it now.
    static bool aRamener(const SceneObject& forme, const Cadre& c);
    void interditLeClicParNom(int disparait) { interditLeClic(disparait != 0); }
};

} // namespace pavo
