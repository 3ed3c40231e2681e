#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/refs.h"

namespace pavo {

/// On every main-menu button: slides it into its place in the column above the main
/// button and out again; on the about button, also turns its star every 2 s.
class _boutonAnimation : public Component {
    PAVO_COMPONENT(_boutonAnimation)
public:
    float espace_entre_boutons = 1.7f;   ///< vertical step of the column, world units
    float temps_de_la_transition = 0.3f; ///< seconds of a slide
    float speed = 0.16f;                 ///< base time of the star's animation, seconds
    ObjectRef bouton_principal;          ///< "Bouton_principal", found at start
    ObjectRef etoile;                    ///< the about button's "Image" child (the star)
    ObjectRef etoileGA;                  ///< the star's object (the same as `etoile`)
    float scale = 1;                     ///< the star's rest scale: its local scale x at start
    Vec3 newRotation{0, 0, 144};         ///< the star's target rotation, degrees
    /// The row of the column the button stands in; -1: the index its menu gives it.
    int ligne = -1;
    /// How far right of the column the button stands, world units (0: in the column).
    float decalage = 0;

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Finds the main button; the about button takes its star and starts turning it.
    void start() override;

    /// Shows button `i` (its index in the menu) in its place, jumping left and sliding back.
    void ouvre_animation(int i);
    /// Puts button `i` in its place and slides it 2 units left, then deactivates it.
    void cache_animation(int i);
    /// One beat of the star: a pop and a turn to `newRotation`.
    void turn();

private:
    /// Button `i`'s place: (row + 1) steps above the main button and `decalage` to its
    /// right, in world, the row being `ligne` when set, else `i`.
    Vec3 place(int i) const;
    int rang(int i) const { return ligne >= 0 ? ligne : i; }
};

} // namespace pavo
