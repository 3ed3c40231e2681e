#pragma once

#include <string>
#include <vector>

#include "album/bloc_forme.h"

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

/// The reopening, on the album "FenetreOuvrir": the shapes of the tapped preview replace
/// those of the sheet, made as the palette makes them, and the share window opens for
/// that picture, offering to delete it. Over a sheet holding shapes that no saved picture
/// holds, it asks first.
class _charger : public Component {
    PAVO_COMPONENT(_charger)
public:
    /// Seconds from the rebuilt sheet to the share window.
    static constexpr float kDelaiPartager = 0.1f;
    /// Local depth of a rebuilt shape in the sheet's container.
    static constexpr float kProfondeurForme = -0.5f;
    /// Seconds from the rebuilt sheet to the end of its arrival: the strip has slid in and
    /// the first drawing has popped. Until then a press is the tail of the taps that
    /// opened the picture, and the strip's background lets it pass.
    static constexpr float kDureeArrivee = 0.6f;

    std::string forme = "Forme"; ///< the sheet's shape template, loaded at each reopening
    ObjectRef fenetrePartager;   ///< the share window; set by the scene
    ObjectRef boutonPrincipal;   ///< the main button "Bouton_principal"; set by the scene

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;

    /// A preview was tapped: `chargerLesFormes`, or first the question when the sheet holds
    /// shapes that no saved picture holds (one question at a time).
    void charger();
    /// The question's no: the album again, the sheet kept, the preview no longer selected.
    void garderLaFeuille();
    /// Clears the sheet and rebuilds on it the shapes of the album's selected preview,
    /// each leaving the palette with its sound; their drawings follow 0.2 s apart. The
    /// album goes out of sight and the share window opens 0.1 s later.
    void chargerLesFormes();
    /// Makes on the sheet one shape per block from the template `modele`, through the
    /// operations of a shape leaving the palette, with the block's kind, colour, turn,
    /// zoom and place; with `sonParForme` each plays its leave sound. Returns the shapes
    /// made, in block order; none without the sheet or the template.
    static std::vector<SceneObject*> poseLesFormes(Scene& scene, const std::string& modele,
                                                   const std::vector<BlocForme>& blocs,
                                                   bool sonParForme);
    /// Hides everything and opens the share window for the reopened picture.
    void afficheFenetrePartager();
    /// The picture has arrived: the strip's background answers again, unless a question
    /// is open over it.
    void finDeLArrivee();

private:
    /// Whether replacing the sheet would lose shapes the child made.
    bool laFeuilleSeraitPerdue() const;

    ObjectRef question_; ///< the open question, or none
};

} // namespace pavo
