#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/refs.h"

namespace pavo {

class _forme;
class DessinDeForme;
class _formeMenu;
class _menu;

/// The gestures of one shape: turns the pointer's press, drag and release on the shape
/// into leaving the palette, moving, turning (tap), recolouring (hold) and throwing away.
/// The palette switches it off and on; while off it hears neither pointer nor frame.
class _formeMouseManager : public Component {
    PAVO_COMPONENT(_formeMouseManager)
public:
    float timeForSimpleClick = 0.2f;  ///< seconds: a release sooner than this is a tap
    float timeForClickAndHold = 0.5f; ///< seconds held still before each colour change
    float timeAvantCacherMenu = 0.4f; ///< seconds held on the sheet before the palette hides
    int z_whileDragged = -5;          ///< world z of a held shape, in front of the others
    double timeOfMouseDown = 0;       ///< clock seconds of the press, and of each hold action
    Vec3 positionDeDepart{};          ///< the shape's world position just after the press
    Vec3 screenPoint{};       ///< the shape in screen pixels at the press; its z is the depth
    Vec3 offset{};            ///< shape minus pointer, world units, at the press
    Vec3 curScreenPoint{};    ///< the pointer in screen pixels, depth of `screenPoint`
    Vec3 curPosition{};       ///< where the held shape must be, world units
    bool dragEnCours = false; ///< the pointer is down after a press on this shape
    bool secondActionEffectue = false; ///< a hold action happened since the press
    bool menuCacher = false;           ///< this gesture has already hidden the palette
    bool surLeBord = false;            ///< the shape was at the left edge in the last drag frame

    Ref<_forme> forme;                ///< on the same object
    Ref<DessinDeForme> dessinManager; ///< on the same object
    Ref<_formeMenu> menuForme;        ///< on "Menu_forme"
    Ref<_menu> menu;                  ///< on "Menu"
    /// "Tuto", told of each gesture by name: the tutorial stands floors above. Empty while
    /// there is no tutorial.
    ObjectRef tuto;

    void fields(FieldVisitor& f) override;
    /// Finds the links by name, once the whole scene exists.
    void start() override;
    /// Moves the held shape, runs the hold and palette-hiding timers, and throws away a
    /// shape released at the edge.
    void update() override;
    /// While dragged, and when dropped on the edge (it leaves next frame).
    bool needsFrames() const override { return dragEnCours || surLeBord; }
    /// Press: starts the gesture and erases the shape's drawing.
    void onPointerDown() override;
    /// Each frame while held: follows the pointer, and takes a palette shape out once the
    /// pointer is more than 2 units from the screen's left edge.
    void onPointerDrag() override;
    /// Release: tap, drawing search, palette back.
    void onPointerUp() override;
    /// Switched off (a window opens over the sheet) in the middle of a gesture: the release
    /// will not come here, so the gesture ends now as a release where the shape stands.
    void onDisable() override;

private:
    Vec3 ecranVersMonde(Vec3 ecran) const;
    Vec3 mondeVersEcran(Vec3 monde) const;
    float bordGauche(float profondeur) const;
    void fixeLaMasse(float masse);
    void maintien();
    /// The release's work: the tap's turn (when `tapePossible`), the drawing, the palette.
    void finDuGeste(bool tapePossible);
};

} // namespace pavo
