#pragma once

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/refs.h"

namespace pavo {

class _boutonPrincipal;
class _formeMenu;
class _scrolleurApercu;

/// The album "FenetreOuvrir": every saved picture as a preview, newest first, three to a
/// row, one added every `delaiEntreAffichage` seconds. A preview is the picture's shapes
/// on a miniature sheet with the date of its photo. The window lies in the windows'
/// container, so it turns and shrinks with the interface; its places are local to it.
class _fenetreOuvrir : public Component {
    PAVO_COMPONENT(_fenetreOuvrir)
public:
    /// x and y of the place out of sight where the window waits behind a reopened picture.
    static constexpr float kHorsDeVue = 5555.f;
    /// World depth of the previews: in front of the sheet, behind the windows' buttons.
    static constexpr float kProfondeurApercu = -1.f;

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
    int position_x = 0;                    ///< the next free cell, preview units
    int position_y = 0;                    ///< the next free cell, preview units
    int i = 0;                             ///< the number of the next record to show
    int dessins = 0;                       ///< the number of records when the album opened
    float delaiEntreAffichage = 0.15f;     ///< seconds before the first preview and between

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Takes its links and closes: the album starts closed.
    void start() override;
    /// Keeps every preview a fingertip across, however much the windows shrink.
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
    /// Record k when it can be shown; none, with a log line, when it is missing, is no text,
    /// holds nothing of a picture or is not on the disk.
    std::optional<std::string> recordAMontrer(int k) const;
    void finDeListe();
    /// How far the list may scroll with the previews shown so far: one step a row.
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
};

} // namespace pavo
