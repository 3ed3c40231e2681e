#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pavo {

/// The album's scroller, on "FenetreOuvrir": a finger dragged over the album moves the
/// window up and down along the interface's up (its local y in the windows' container),
/// and a release lets it settle on the nearest step of `palier`, between `haut` and
/// `bas` steps. It reacts only while `actif`.
class _scrolleurApercu : public Component {
    PAVO_COMPONENT(_scrolleurApercu)
public:
    /// Seconds the window takes to settle on its step after a release.
    static constexpr float kDureeRetour = 0.2f;

    bool actif = false;       ///< the scroller reacts only while set
    bool dragEnCours = false; ///< a drag is under way; the previews read it
    bool mouseDown = false;   ///< pressed while active, not moved yet
    float haut = 0;           ///< lowest local y of the window, world units
    float bas = 5;            ///< how many steps the window may rise
    float palier = 7;         ///< the snap step, world units
    Vec3 screenPoint{};       ///< the window in screen pixels at the drag's start
    Vec3 offset{};            ///< the window's local position minus the finger's, at the start
    Vec3 curScreenPoint{};    ///< the finger in screen pixels during the drag
    Vec3 curPosition{};       ///< the press point in screen pixels, then the window's place

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Frames missed while off: a button held since then is no new press.
    void onEnable() override;
    /// Each frame while `actif`: follows the finger, starts a drag, or watches for a press.
    void update() override;

    /// Ready to scroll: the window may rise `b` steps of `p` world units above 0. Two
    /// arguments: called typed by the album, never by name.
    void initialise(float b, float p);
    /// The window may now rise `b` steps of `p` world units; whether the scroller is on
    /// stays as it is. Two arguments: called typed by the album, never by name.
    void borne(float b, float p);
    /// Switches the scroller on / off.
    void active();
    void desactive();
    /// Ends any press or drag and settles the window on its step.
    void stop();

private:
    void commenceDrag();
    void finiDrag();
    void suitLeDoigt();
    void deselectionneLesApercus();
    /// The finger's point in the window's parent's frame, where the window's local
    /// position lives; it turns and shrinks with the interface.
    Vec2 doigtDansLeParent(Vec2 ecran) const;

    bool previousDown_ = false;
};

} // namespace pavo
