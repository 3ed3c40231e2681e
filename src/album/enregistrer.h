#pragma once

#include <string>
#include <string_view>

#include "album/dessin_enregistrer.h"
#include "platform/engine/component.h"
#include "platform/engine/fields.h"
#include "platform/engine/refs.h"

namespace pavo {

class _boutonPrincipal;

/// The save, on the main camera's object: the picture is taken as a photo. The viewfinder
/// "Photo_objectif" comes over the sheet, the shutter sounds, the screen flashes white, the
/// gallery stores a photo of the sheet in the album "Dessins_Pavo", and then the share
/// window comes up. The picture is also written as a saved-drawing record for the album.
class _enregistrer : public Component {
    PAVO_COMPONENT(_enregistrer)
public:
    /// The gallery album the photos go to, and the start of their file names.
    static constexpr std::string_view kAlbum = "Dessins_Pavo";
    static constexpr std::string_view kPrefixePhoto = "dessin_Pavo-";
    /// Seconds from the start of a save to the shutter sound and to the flash.
    static constexpr float kDelaiSon = 0.7f;
    static constexpr float kDelaiFlash = 1.0f;
    /// Seconds the flash takes to fade, and from the photo to the share window.
    static constexpr float kDureeFlash = 0.2f;
    static constexpr float kDelaiPartager = 1.0f;
    /// The viewfinder's local scale when it appears; it grows to 1.
    static constexpr float kEchelleDepart = 0.6f;

    Ref<_boutonPrincipal> boutonPrincipal; ///< on "Bouton_principal", found at start
    ObjectRef photo_objectif;              ///< "Photo_objectif", found and hidden at start
    SoundRef sound_photo;                  ///< the shutter; set by the scene
    ObjectRef fenetrePartager;             ///< the share window's object; set by the scene
    /// How far the last save went: "vide", "enregistre" once one starts, "fenetrePartager"
    /// once the share window opened. Never set back.
    std::string etape = "vide";

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Finds the main button and the viewfinder, and hides the viewfinder.
    void start() override;
    /// Ends a save whose flash was cut short, so that the main button answers again.
    void update() override;
    /// While a photo is being taken.
    bool needsFrames() const override { return phase_ != Phase::Repos; }

    /// The menu's save: `enregistrer` with an empty name and title.
    void enregistre();
    /// Writes the record of the picture, shows the viewfinder and hides everything else;
    /// the shutter follows at 0.7 s, the flash at 1 s. Ignored while a save runs.
    void enregistrer(std::string_view nom, std::string_view titre);
    /// Plays the shutter at full volume at the world origin.
    void play_sound();
    /// The flash: the viewfinder's "Fond" jumps to opaque and fades back over 0.2 s, then
    /// `OnSaveScreenshotPress`.
    void enregistrer_suite();
    /// Hides the viewfinder and has the gallery store this frame's screen; the share
    /// window follows 1 s later.
    void OnSaveScreenshotPress();
    /// Opens the share window for the new photo, with no album preview selected.
    void afficheFenetrePartager();
    /// Writes the record of the shapes on the sheet with `nom`, `titre` and `timeStamp`;
    /// nothing when no shape left the palette.
    void enregistreDansLesPlayerPrefs(std::string_view nom, std::string_view titre,
                                      std::string_view timeStamp);
    /// `str` with every "#" replaced by "-".
    static std::string supprimeLesSharp(std::string_view str) {
        return DessinEnregistrer::supprimeLesSharp(str);
    }
    /// Whether a save is under way: one of its steps is still to come.
    bool enCours() const;

private:
    /// The steps of one save, in order; each delayed step runs only in its own phase, so a
    /// stray late call never acts on a save that is over or another one.
    enum class Phase { Repos, Objectif, Flash, Photo };

    bool dansLaPhase(Phase p, const char* pas) const;
    Horodatage maintenant() const;
    SceneObject* fond() const;
    /// The main button does not answer from the viewfinder to the share window, so that
    /// a press or the Menu key cannot bring the menu into the photo; `rendsLeBouton` gives
    /// it back as it was.
    void retiensLeBouton();
    void rendsLeBouton();

    Phase phase_ = Phase::Repos;
    bool recordPerdu_ = false; ///< the last save's record stayed in memory only
    bool photoPerdue_ = false; ///< the last save's photo was not written
    bool boutonRetenu_ = false;
    bool clicAvant_ = false;
};

} // namespace pavo
