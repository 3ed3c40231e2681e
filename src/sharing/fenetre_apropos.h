#pragma once

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

class _feuille;
class _boutonPrincipal;

/// The about window "FenetreApropos": five pages side by side on the strip "Pages", which
/// slides sideways to show one, and the tabs "Boutons"/"BoutonPage1" to "BoutonPage3" for
/// the first three. Opened it covers the drawing; closed it waits below the screen, active.
class _fenetreApropos : public Component {
    PAVO_COMPONENT(_fenetreApropos)
public:
    /// Local units between two pages: the strip at local x −35 × n shows page n.
    static constexpr float kLargeurPage = 35;
    /// Local y of the window parked below a 16:9 screen; a taller view, or windows shrunk
    /// to fit a portrait interface, park it further down (see `yCache`).
    static constexpr float kYCache = -20;
    /// Number of pages, 0 to 4; the tabs serve the first three.
    static constexpr int kNombreDePages = 5;
    static constexpr int kNombreDOnglets = 3;
    /// The rating page start-up opens, the one page a child may meet alone.
    static constexpr int kPageNoter = 4;
    /// The line the voice says as the rating page shows: which button leads back to drawing.
    static constexpr const char* kVoixNoter = "apropos_noter_voix";

    ObjectRef pages;                       ///< the child "Pages", taken at start
    int pageEnCours = 1;                   ///< the page shown, 0 to 4; kept between openings
    float tweenSpeed = 0.2f;               ///< seconds of each slide
    Ref<_feuille> feuille;                 ///< the sheet of "Feuille", taken at start
    ObjectRef parentalGate;                ///< "ParentalGate", taken at start; empty without a gate
    Ref<_boutonPrincipal> boutonPrincipal; ///< "Bouton_principal", taken at each opening

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Finds the gate, the strip and the sheet, and parks the window.
    void start() override;
    /// A parked window stays out of a view that grew.
    void onViewChanged() override;
    /// The local y at which the parked window lies wholly outside the view, in every
    /// orientation of the interface: `kYCache` or further.
    float yCache() const;

    /// Opens the window on `page` (0 to 4; others are clamped), with the tab of a page
    /// below 3 in its active look; the strip slides there over `tweenSpeed` seconds.
    void ouvre(int page);
    /// Tab and button bindings: show page 0 … 4.
    void page1() { afficherPage(0); }
    void page2() { afficherPage(1); }
    void page3() { afficherPage(2); }
    void page4() { afficherPage(3); }
    void page5() { afficherPage(4); }
    /// Shows `pageEnCours` again.
    void pagePrecedente() { afficherPage(pageEnCours); }
    /// Closes the window and returns to the drawing or the menu through the main button.
    void retour();
    /// Parks the window below the screen over `tweenSpeed` seconds and gives the drawing
    /// back; also what the main button sends when it closes the window.
    void cache();
    /// Covers the drawing, slides the window into view and makes the main button its back
    /// button.
    void affiche();
    /// Slides the strip to page `numero` (clamped to 0 … 4) over `tweenSpeed` seconds;
    /// the tabs show only on pages 0 to 2, and the rating page has its line said.
    void afficherPage(int numero);
    /// Does nothing: the window stays active while parked.
    void desactive() {}

private:
    void deplaceFenetre(float y);

    bool ouverte = false; ///< shown or on its way in; parked or leaving otherwise
};

} // namespace pavo
