#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pavo {

/// Scene data for the physics world's layer matrix: the pairs of layers that never touch,
/// applied when the scene starts ("8 8; 8 9": layer 8 meets neither itself nor layer 9).
class PhysicsLayers : public Component {
    PAVO_COMPONENT(PhysicsLayers)
public:
    std::vector<Vec2> ignore; ///< pairs of layer numbers, 0..31

    void fields(FieldVisitor& f) override { f("ignore", ignore); }
    void awake() override;
};

} // namespace pavo
