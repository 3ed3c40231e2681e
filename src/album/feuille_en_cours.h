#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/fields.h"
#include "platform/engine/refs.h"

namespace pavo {

/// The sheet in progress, kept in the preference store so that a picture outlives the end
/// of the program, however it ends. Its shapes are written as one saved-drawing record
/// under a key of their own, which the album never lists: when a change settles (no shape
/// held), at most once a second while changes go on, and when the program ends. At the
/// start of the drawing screen the record is read back and the shapes come back on the
/// sheet, as a reopened picture's do, with one soft sound for all of them.
class _feuilleEnCours : public Component {
    PAVO_COMPONENT(_feuilleEnCours)
public:
    /// The store key of the sheet in progress; not a numbered "dessin_" key.
    static constexpr std::string_view kCle = "feuilleEnCours";
    /// Shortest time between two writes, seconds: what a kill may lose at most.
    static constexpr float kIntervalle = 1;
    /// Seconds between two shapes turning into their drawings, as for a reopened picture.
    static constexpr float kEcartDessins = 0.2f;
    /// Volume 0..1 of the sound of the sheet coming back.
    static constexpr float kVolumeRetour = 0.5f;

    std::string forme = "Forme"; ///< the sheet's shape template, loaded at the restore
    SoundRef sound_retour;       ///< plays once when the shapes come back; set by the scene
    bool suivie = false;         ///< the sheet is kept: the restore has run
    std::string enregistree;     ///< the record last written, or "" when the key is absent

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// At the end of each frame once the sheet is kept: `ecritSiElleAChange`.
    void update() override;
    /// The program ends: writes the sheet as it stands, held shapes included.
    void onDestroy() override;

    /// The drawing screen appears: puts back the kept shapes (once; later calls do nothing;
    /// not over shapes already on the sheet) and from then on keeps the sheet. Their drawings are
    /// asked for `attente` seconds later, when the sheet has reached its place.
    void restaurer(float attente);
    /// Asks every kept shape that came back, and is not held or thrown away, for its
    /// drawing, `kEcartDessins` apart.
    void afficheLesDessins();
    /// The new picture: the kept sheet is removed from the store at once.
    void efface();
    /// The store was emptied: the sheet as it stands counts as written, so that only its
    /// next change keeps it again.
    void oublie();

    /// The record of the shapes lying on the sheet now (thrown ones left out), as written.
    std::string recordDeLaFeuille() const;

private:
    /// Writes the sheet when it has changed, no shape is held and the last write is at
    /// least `kIntervalle` old.
    void ecritSiElleAChange();
    bool uneFormeEstTenue() const;
    void ecrit(const std::string& record);

    std::vector<ObjectRef> revenues_; ///< the shapes the restore put back
    double derniereEcriture_ = 0;     ///< scene time of the last write, seconds
    bool dejaEcrite_ = false;         ///< a write happened since the restore
};

} // namespace pavo
