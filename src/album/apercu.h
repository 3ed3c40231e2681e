#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/refs.h"

namespace pavo {

class _fenetreOuvrir;
class _scrolleurApercu;

/// One preview of the album: a saved picture shown small on its miniature sheet. A tap
/// (a release soon after its press, near where it went down, that ends no drag) selects
/// it, and the album reopens its picture.
class _apercu : public Component {
    PAVO_COMPONENT(_apercu)
public:
    std::string formesString;                    ///< the record's shapes part, for the reopening
    int numero = 0;                              ///< the record's number k
    bool selectionner = false;                   ///< this preview is the selected one
    Color couleurNormal{0.98f, 0.98f, 0.98f, 1}; ///< the colour of the card "Fond"
    float colorTweenSpeed = 0.1f;                ///< seconds of the card's colour tween
    float dureeDUneTape = 0.3f;                  ///< seconds: a later release is no tap
    float distanceDUneTape = 0.3f;               ///< world units the finger may move in a tap
    Ref<_fenetreOuvrir> fenetreOuvrir;           ///< the album, on the parent; found at start
    Ref<_scrolleurApercu> scrolleurApercu;       ///< the album's scroller; found at start

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Takes the album's components from the parent and colours the card.
    void start() override;
    /// Notes where and when the finger went down.
    void onPointerDown() override;
    /// The press that went down here was released: a tap selects, the end of a drag or of
    /// a finger resting on the card not.
    void onPointerUp() override;

    /// Makes this preview the album's selection and has the album reopen its picture.
    void selectionne();
    /// Only when selected: no longer selected, the card back to `couleurNormal`.
    void deselectionne();
    /// Every other preview of the album is deselected.
    void deselectionneLesAutres();

private:
    /// The release now ends a tap: soon enough, and near enough to the press.
    bool estUneTape() const;

    Vec2 pression_{};          ///< the finger at the press, screen pixels
    double tempsPression_ = 0; ///< clock seconds of the press
    bool presse_ = false;      ///< a press went down on this card
};

} // namespace pavo
