#include "support/view.h"

#include <algorithm>
#include <cmath>

namespace pavo::test {

bool View::holds(double x, double y, double margin) const {
    return std::abs(x) <= halfW - margin && std::abs(y) <= halfH - margin;
}

View viewOf(int w, int h) {
    // A screen taller than wide shows the view of its landscape self, turned.
    if (h > w) std::swap(w, h);
    const double halfDesignW = 160.0 / 9 / 2, aspect = double(w) / h;
    const double halfH = std::max(5.0, halfDesignW / aspect);
    return {halfH * aspect, halfH};
}

View viewOf(const Json& dump) {
    return viewOf(int(dump["screen"][0].num()), int(dump["screen"][1].num()));
}

} // namespace pavo::test
