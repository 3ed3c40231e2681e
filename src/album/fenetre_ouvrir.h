#pragma once

#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/refs.h"

namespace pavo {

class _boutonPrincipal;
class _formeMenu;
class _scrolleurApercu;

/// The album "FenetreOuvrir": every saved picture as a preview, newest first, three to a
/// row in landscape, one added every `delaiEntreAffichage` seconds. A preview is the picture's
/// shapes on a miniature sheet with the date of its photo. The window lies in the windows'
/// container, so it turns with the interface; it does not shrink with it: standing in
/// portrait, its cards keep their landscape size in as many columns as the screen's short
/// side holds. Its places are local to it.
class _fenetreOuvrir : public Component {
    PAVO_COMPONENT(_fenetreOuvrir)
public:
    /// x and y of the place out of sight where the window waits behind a reopened picture.
    static constexpr float kHorsDeVue = 5555.f;
    /// World depth of the previews: in front of the sheet, behind the windows' buttons.
    static constexpr float kProfondeurApercu = -1.f;
    /// World units at each end of the screen's short side that the hat's corner takes: its
    /// press area, 1.7 across, stands 0.8 from the edge. Standing in portrait, the cards
    /// keep out of that band so that none scrolls under the hat.
    static constexpr float kBandeDuChapeau = 1.65f;
    /// Rows a landscape screen shows whole: with more rows the list scrolls.
    static constexpr int kRangeesEnVueAPlat = 3;

    Ref<_formeMenu> menuForme;             ///< the palette on "Menu_forme"; found at start
    ObjectRef apercuSelectionner;          ///< the preview last tapped
    Ref<_boutonPrincipal> boutonPrincipal; ///< on "Bouton_principal"; found at start
    Ref<_scrolleurApercu> scrolleurApercu; ///< on the same object; found at start
    std::string forme = "FormeApercu";     ///< template of the shapes inside previews
    std::string apercu = "Apercu";         ///< template of a preview
    int largeurApercu = 9;                 ///< column step, preview units
    int hauteurApercu = 7;                 ///< row step, preview units; × `scale`, the scroll step
    int apercuParLigne = 3;                ///< previews in a row
    int depart_x = -9;                     ///< the first preview's cell, preview units
    int depart_y = 8;                      ///< the first preview's cell, preview units
    float scale = 0.35f;                   ///< world units per preview unit; the previews' scale
    float position_x = 0;                  ///< the next free cell, preview units
    float position_y = 0;                  ///< the next free cell, preview units
    int i = 0;                             ///< the number of the next record to show
    int dessins = 0;                       ///< the number of records when the album opened
    float delaiEntreAffichage = 0.15f;     ///< seconds before the first preview and between

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Takes its links and closes: the album starts closed.
    void start() override;
    /// Keeps the cards at their landscape size, laid out for the way the screen is held, and
    /// every card a fingertip across.
    void update() override;

    /// Opens the album, `ouvre(0)`.
    void ouvre() { ouvre(0); }
    /// Opens the album anew (old previews removed); with no record, says the album is empty
    /// and closes, or after a delete (`rafraichissement` set) closes through the main button.
    void ouvre(int rafraichissement);
    /// Removes every preview and opens again as after a delete.
    void rafraichit();
    /// Closes: removes every preview, shows the sheet's shapes again, deactivates.
    void cache();
    /// Clicks the main button, which closes the album.
    void fermer();
    /// Back on screen at its place, scroller on.
    void visible();
    /// Out of sight with its previews kept, scroller off.
    void invisible();
    /// Shows the shapes of the sheet again.
    void activeFeuille();
    /// Adds the first preview now and one every `delaiEntreAffichage` seconds after.
    void chargeTout();
    /// Adds the preview of record `i` at the next free cell, or ends the listing.
    void afficheApercu();

private:
    /// How the cards are laid out: the columns, the first cell (preview units) and how many
    /// rows show whole before the list scrolls.
    struct Grille {
        int colonnes = 3;
        float departX = 0, departY = 0;
        int rangeesEnVue = kRangeesEnVueAPlat;
        bool operator==(const Grille&) const = default;
    };

    /// The grid for the way the screen is held now: the landscape one, or in portrait as
    /// many columns as the screen's short side holds clear of the hat.
    Grille grilleDuMoment() const;
    /// The portrait grid, from half the screen's short and long sides (world units).
    Grille grilleDebout(float demiTravers, float demiLong) const;
    /// The cell of the p-th card shown (0 the newest), preview units.
    Vec2 cellule(int p) const;
    /// The windows' container shrinks to fit the screen; the album undoes that, so that
    /// its cards keep their landscape size. Returns whether its scale changed.
    bool garderLaTaille();
    /// Lays the cards shown again on a grid that changed (the window was resized).
    void replaceLesCartes();
    /// The container's scale, which the album undoes (1 in landscape).
    float echelleDuConteneur() const;
    /// Every card's press area a fingertip across, whatever scale the cards stand at.
    void ajusteLesZones();
    /// Record k when it can be shown; none, with a log line, when it is missing, is no text,
    /// holds nothing of a picture or is not on the disk.
    std::optional<std::string> recordAMontrer(int k) const;
    void finDeListe();
    /// How far the list may scroll with the previews shown so far: one step a row, until
    /// the last row shows.
    void borneLeScrolleur();
    /// The scroller's step: one row as it shows, world units.
    float palierDuScrolleur() const;
    void albumVide();
    void detruitLesApercus();
    void fermeLaFenetrePartager();
    SceneObject* creerApercu(const std::string& record);
    void creerFormes(SceneObject& apercu, const std::string& formesString);
    void placeLaFenetre(float x, float y);
    /// The horizon's point in the frame of the sheet's shapes, where a record's places are.
    Vec2 horizonDeLaFeuille() const;

    bool enListe_ = false;
    bool rafraichissement_ = false;
    int montres_ = 0; ///< previews shown since the album opened
    Grille grille_;   ///< the grid the cards shown stand on
};

} // namespace pavo
