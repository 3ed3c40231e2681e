#pragma once

#include "support/json.h"

namespace pavo::test {

/// The main camera's view in world units, centred on the camera at the origin: it always
/// holds the whole 17.78 × 10 design area, widening along the screen's longer side.
struct View {
    double halfW = 0, halfH = 0;
    /// Whether the world point lies at least `margin` inside the view.
    bool holds(double x, double y, double margin = 0) const;
};

/// The view of a screen of `w` × `h` pixels; a screen taller than wide shows, turned, the
/// view of the screen of `h` × `w`.
View viewOf(int w, int h);
/// The view of the screen a dump was taken on.
View viewOf(const Json& dump);

} // namespace pavo::test
