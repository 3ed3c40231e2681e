#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/refs.h"

namespace pavo {

class _parentalGate;

/// The small warning on the share strip, for the parent: a crossed-out floppy disk that
/// shows when the picture just saved could not be kept (its record or its photo did not
/// reach the disk). Its press goes behind the parental gate, then a short message says what
/// happened. Out of sight otherwise, and after a picture reopened from the album.
class _avertissementDisque : public Component {
    PAVO_COMPONENT(_avertissementDisque)
public:
    /// The translation key of the explanation.
    static constexpr const char* kExplication = "dessin_non_enregistre";
    /// x and y of the place out of sight where the warning waits.
    static constexpr float kHorsDeVue = 5555.f;

    bool dessinPerdu = false;        ///< the last save's record or photo was not written
    Ref<_parentalGate> parentalGate; ///< the gate of "ParentalGate", found at start

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Keeps its place from the scene, out of sight until a save says otherwise.
    void awake() override;
    /// Finds the gate.
    void start() override;
    /// Each opening of the share window: in view when the save just made lost something.
    void onEnable() override;
    /// Keeps its press area a parent's fingertip across, however the windows are shrunk.
    void update() override;

    /// What the save tells before the share window opens: whether its picture was lost.
    void signale(bool perdu);
    /// The press: behind the gate, then the help message that tells the parent.
    void explique();

private:
    bool doitSeMontrer() const;
    Vec3 place_;
    Vec2 zone_; ///< the press area's size from the scene, its own local units
};

} // namespace pavo
