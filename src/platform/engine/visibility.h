#pragma once

namespace pavo {

class Camera;
class SceneObject;

/// Whether anything `o` and its descendants draw could show in `camera`'s view as they
/// stand now: false only when `o` is inactive or destroyed, or when every picture of its
/// subtree is known to lie wholly outside the view. A picture whose size is not known
/// without loading it, and any text label, counts as showing; so does everything without a
/// camera. Loads and logs nothing.
bool mayShow(const SceneObject& o, const Camera* camera);

} // namespace pavo
