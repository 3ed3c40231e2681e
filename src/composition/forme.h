#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/fields.h"
#include "platform/engine/refs.h"

namespace pavo {

class _formeMenu;
class DessinDeForme;
class PolygonCollider;
class BoxCollider;

/// One coloured geometric piece: in the palette, on the sheet or inside an album preview.
/// It holds the shape's kind, colour, quarter turn and sizes, gives it its picture, colour
/// and outline, and performs what the gestures ask for. The object's name is "+" + kind +
/// colour + `numero` ("+RondBleu7").
class _forme : public Component {
    PAVO_COMPONENT(_forme)
public:
    /// Shapes made since the program started; each new shape adds 1 when it wakes.
    static inline int numero = 0;

    std::string forme = "Rectangle";   ///< kind name
    int formeInt = 0;                  ///< kind number 0..9
    std::string couleur = "Vert";      ///< colour name
    int couleurInt = 0;                ///< colour number 0..4
    int rotationInt = 0;               ///< counter-clockwise quarter turns 0..3
    int rotationDegree = 0;            ///< 90 × rotationInt: the turn the shape moves towards
    float zoom = 0;                    ///< carried into saved pictures; −1 once off the palette
    float baseTaille = 2.5f;           ///< base scale (template); times the kind's bonus factor
    float baseTailleDansMenu = 0.6f;   ///< scale factor in the palette
    int speedRotation = 20;            ///< per second: fraction of the remaining turn covered
    int maxCouleur = 5;                ///< colours in the colour cycle
    float tailleDansLeMenu = 0;        ///< extent along the palette, world units × 10
    bool dansLeMenu = true;            ///< the shape is in the palette
    float positionXDansLeMenu = -1.9f; ///< palette slot, local x
    float positionYDansLeMenu = 0;     ///< palette slot, local y
    bool formeApercu = false;          ///< album preview: no outline collider (template)
    bool dansLaPoubelle = false;       ///< thrown away: shrinking, gone 0.5 s after the throw

    Ref<DessinDeForme> dessinManager;   ///< on the same object; found when it wakes
    Ref<_formeMenu> menuForme;          ///< on "Menu_forme"; found when it wakes
    Ref<PolygonCollider> poly_collider; ///< the outline added by `ajouterCollider`
    Ref<BoxCollider> zone_appui;        ///< the press area around the picture, with it

    std::vector<SoundRef> sound_sortDuMenu; ///< one plays when the shape leaves the palette
    std::vector<SoundRef> sound_tourne;     ///< one plays on each quarter turn
    SoundRef sound_change_de_couleur;       ///< plays on each colour change
    SoundRef sound_poubelle;                ///< plays when the shape is thrown away
    SoundRef sound_trembleCombo;            ///< plays with `trembleCombo`

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Finds the palette and the drawing manager, draws a random colour, counts the shape.
    void awake() override;
    /// Off the palette: keeps the base scale and eases the turn toward `rotationDegree`.
    void update() override;

    /// Chooses the kind (−1: random; else the number modulo 10) with a random turn, sets
    /// the sizes, picture and outline, and renames the object.
    void choisirUneForme(int numeroDeLaForme);
    /// Chooses the colour 0..4 (−1: a random slot, blue/yellow/red twice as likely).
    void choisirUneCouleur(int numeroDeLaCouleur);
    /// Chooses the turn 0..3 (the shape eases there), or −1: a random turn applied at once.
    void choisirUneRotation(int numeroDeLaRotation);
    /// Multiplies `baseTaille` by the kind's bonus factor and sets the palette scale.
    void choisirUneTaille();
    /// Gives the shape the outline of its kind's collider template (not for previews).
    void ajouterCollider();
    /// Names the object "+" + kind + colour + `numero`.
    void renomme();
    /// Puts the shape at its palette slot (local position).
    void positionne();
    /// Wraps a palette shape past either threshold to the other end of the column, with a
    /// new random colour when `couleur` is set; then puts it at its slot.
    void replaceSiBesoin(bool couleur);
    /// Takes the shape out of the palette onto the sheet ("Formes", layer 9).
    void retireDuMenu();
    /// `retireDuMenu` without its sound, for a whole sheet coming back at once.
    void retireDuMenuSansSon();
    /// The next colour of the cycle, with its sound.
    void changeCouleur();
    /// One more quarter turn, with its sound; the shape eases there frame by frame.
    void tourne();
    /// Asks the drawing manager for the shape's drawing, `delay` seconds from now; a
    /// thrown shape gets none.
    void afficheDessin(bool tourne, float delay, bool apercu);
    /// Throws the shape away: sound, no more collider and no drawing to come, shrinks over
    /// 0.5 s, then "detruit".
    void poubelle();
    /// Has the palette forget and destroy the shape.
    void detruit();
    /// Shakes the shape's turn by up to 20° over 0.3 s with its sound.
    void trembleCombo();
    /// Sets `zoom`.
    void choisirUnZoom(int valeurDuZoom);

    /// Shows or hides a palette shape, its picture and its press area together: the column
    /// never shows behind the main button.
    void montreDansLeMenu(bool visible);
    /// Whether the palette shows the shape now.
    bool montreeDansLeMenu() const { return montree_; }
    /// Sizes the press area for where the shape lies: in the palette its whole slot across
    /// the palette's band, on the sheet the box of its outline, at least a fingertip across.
    void ajusteZoneDAppui();

    /// Smallest side of a press area on the sheet, world units: a child's fingertip, about
    /// 20 mm on a ten-inch tablet showing the drawing area.
    static constexpr float kZoneDAppuiMinimale = 1.7f;

private:
    /// Makes the press area and keeps the box of `contour` (local units) for it.
    void ajouteZoneDAppui(const std::vector<Vec2>& contour);
    void joue(const SoundRef& son, float volume = 1);
    void joueUnDe(const std::vector<SoundRef>& sons);

    /// The box of the outline, local units: the least the press area covers on the sheet.
    Vec2 contourBas_{}, contourHaut_{};
    bool montree_ = true;
};

} // namespace pavo
