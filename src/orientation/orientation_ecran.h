#pragma once

#include <string>

#include "platform/engine/math.h"
#include "recognition/valeurs_orientation.h"

namespace pavo {

class _feuille;
class _formeMenu;
class _menu;
class Camera;

/// The orientation manager on the main camera's object: follows how the device is held,
/// turns the interface inside the fixed landscape display and owns the orientation values
/// the rest of the system reads (`orientationInt`, `orientation`, `positionHorizon`, held in
/// `ValeursOrientation` below it).
class _orientationEcran : public ValeursOrientation {
    PAVO_COMPONENT(_orientationEcran)

public:
    /// The name of orientation 0..3 ("LandscapeLeft", "PortraitUpsideDown",
    /// "LandscapeRight", "Portrait"); empty for any other number.
    static std::string nomOrientation(int orientationInt);
    /// The unit vector pointing to the screen's up in orientation 0..3; (0, 0) otherwise.
    static Vec2 directionHaut(int orientationInt);
    /// The scale at which the windows, laid out for the 16:9 design area, fit inside the
    /// camera's view when the interface is turned to `orientationInt` (at most 1).
    static float echelleDesFenetres(const Camera& camera, int orientationInt);

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Asks for orientation 0 once the whole scene exists.
    void start() override;
    /// Reads the device orientation of the frame's input and follows it.
    void update() override;
    /// The windows keep fitting inside the view when the window changes size.
    void onViewChanged() override;

    /// Switches to orientation 0..3; ignored while the sheet refuses clicks, for the
    /// current value, and for a number outside 0..3.
    void changeOrientation(int newOrientation);
    /// Applies the current orientation to the interface: every turning and moving tween
    /// lasts `tweenSpeed` seconds.
    void effectueRotation();
    /// Switches to the next orientation, (orientationInt + 1) mod 4.
    void tourneSimulation();

    /// The current orientation's unit vector toward the screen's up; places the horizon.
    Vec2 normalizedPosition{};
    /// Viewport fraction (0..1, both axes) of the horizon point.
    float positionHorizonPourcentage = 0.5f;
    /// Duration of every turning and moving tween, seconds.
    float tweenSpeed = 0.4f;

private:
    /// Depth at which the horizon point is taken from the camera, world units.
    static constexpr float kProfondeurHorizon = 20.f;
    /// World z of the windows container, in front of the sheet.
    static constexpr float kZFenetres = -5.f;

    void previentLesAutres();
    void calculePositionHorizon();
    void tourneLInterface(int angle);
    void deplaceFenetres();
    void deplaceLigneHorizon();
    bool clicAutoriser() const;

    // Links set in the scene; an empty one means that part of the interface is not built,
    // and the call to it is skipped.
    ObjectRef ligneHorizon;
    ObjectRef fenetres;
    ObjectRef feuille;
    ObjectRef menuForme;
    ObjectRef menu;
    ObjectRef fenetrePartager;
    ObjectRef boutonPrincipal;
    ObjectRef menuPrincipal;
    ObjectRef tuto;
};

} // namespace pavo
