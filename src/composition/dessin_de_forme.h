#pragma once

#include <string>

#include "platform/engine/component.h"

namespace pavo {

/// What a shape asks of the drawing it becomes, on its own object: the drawing manager, on
/// the recognition floor above, is the one. The shape and its gestures call it through this
/// without knowing recognition.
class DessinDeForme : public Component {
public:
    /// Builds the key for kind `forme` at quarter turn `rotation` (0..3) and schedules its
    /// display `delay` + 0.4 s from now (a new schedule replaces a pending one); with
    /// `apercu` it is shown at once. `couleur` and `tourne` take no part in recognition.
    virtual void chercheEtAfficheDessin(const std::string& forme, const std::string& couleur,
                                        int rotation, bool tourne, bool apercu, float delay) = 0;
    /// Drops the pending display, if any: the shape it was asked for has gone.
    virtual void annuleAffichage() = 0;
    /// Erases the drawing and the bonus drawings; leaves the sprite sheet and any pending
    /// display as they are. `deplacement` changes nothing in what is erased.
    virtual void effaceDessin(bool deplacement) = 0;
};

} // namespace pavo
