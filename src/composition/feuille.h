#pragma once

#include "platform/component.h"

namespace pavo {

/// The sheet "Feuille": the drawing surface. Windows that cover the drawing tell it when
/// they open and close; while it refuses clicks the screen does not turn.
class _feuille : public Component {
    PAVO_COMPONENT(_feuille)
public:
    bool clicAutoriser = false; ///< the drawing is usable (scene setting)

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;

    /// The drawing is not usable; with `disparait` the sheet moves out of sight to
    /// (5555, 0, 0), else it stays at the origin.
    void interditLeClic(bool disparait);
    /// The drawing is usable again, the sheet at the origin.
    void autoriseLeClic();

private:
    void interditLeClicParNom(int disparait) { interditLeClic(disparait != 0); }
};

} // namespace pavo
