#pragma once

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

/// The share window's background "FondPourLeClic": a catcher spread over the whole view
/// behind the strip, in front of the sheet, so that a tap beside the buttons closes the
/// window and never reaches a shape. It lies on layer 12, which the shapes do not meet.
class _fenetrePartagerFondClick : public Component {
    PAVO_COMPONENT(_fenetrePartagerFondClick)
public:
    /// The shapes lying on the sheet.
    static constexpr int kCoucheDesFormes = 9;
    /// The catcher's own layer.
    static constexpr int kCoucheDuFond = 12;

    ObjectRef fenetrePartager; ///< the share window; set by the scene

    void fields(FieldVisitor& f) override;
    /// Keeps the shapes from meeting the catcher.
    void awake() override;
    /// Sizes the catcher for the view at each opening of the window.
    void onEnable() override;
    /// A catcher made for the old view would leave a band uncovered.
    void onViewChanged() override;
    /// The press that went down on the background was released: the window's `click`.
    void onPointerUp() override;

    /// Sizes the box collider, a square about the catcher's centre, so that it covers the
    /// view at every turn of the interface and at the smallest scale the windows take.
    void couvreLaVue();
};

} // namespace pavo
