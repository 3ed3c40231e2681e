#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

class _formeMenuScrolleur;

/// The palette: the endless column of shapes at the left edge (its shapes are children of
/// this object, "Menu_forme"), and the list of the shapes that left it for the sheet, with
/// the operations that act on all of them at once.
class _formeMenu : public Component {
    PAVO_COMPONENT(_formeMenu)
public:
    /// Resource path of the shape template; checked when the palette starts.
    std::string forme = "Forme";
    /// The palette's shapes, in column order from the bottom.
    std::vector<ObjectRef> formesDuMenu;
    /// The shapes that left the palette, in the order they left: the shapes on the sheet.
    std::vector<ObjectRef> formes;
    int formeCreerTotal = 0;             ///< palette shapes made since the start
    float hauteurDuMenu = 0;             ///< column height, world units; set by `rearrange`
    float margeEntreLesFormes = 0.05f;   ///< gap added to each slot, world units
    float temps_de_la_transition = 0.3f; ///< seconds of the palette's slide (cache/ouvre)
    /// The scroller on the same object, found when the palette starts.
    Ref<_formeMenuScrolleur> scrolleur;
    /// The main button, in front of the column's lower end (scene setting): a palette
    /// shape whose slot reaches behind its press area is hidden.
    ObjectRef chapeau;

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    void start() override;
    /// A press on the palette object itself, released: the column is made anew.
    void onPointerUp() override;

    /// Fills the palette with 20 shapes, popping in 0.1 s apart, and lays the column out.
    void creerBarreDeForme();
    /// Makes one palette shape (of the kind and slot of `oldForme` when given, else of
    /// kind `formeCreerTotal` mod 10) popping in after `delay` tenths of a second. Returns
    /// the new shape object, or null when the template is missing.
    SceneObject* creerForme(SceneObject* oldForme, int delay);
    /// Lays the column out from the bottom and sets `hauteurDuMenu`.
    void rearrange();
    /// A shape leaves the palette for the sheet; a new one of its kind takes the top.
    void retireFormeDuMenu(SceneObject* forme);
    /// Forgets a sheet shape and destroys it (end of frame).
    void detruitForme(SceneObject* forme);
    /// Destroys every shape on the sheet (the children of "Feuille"/"Formes").
    void detruitToutesLesFormes();
    /// Destroys every palette shape except `forme` (null: all) and empties the column list.
    void supprimerFormesMenuSauf(SceneObject* forme);
    /// Switches the gestures of every sheet shape off / on.
    void interditLeClic();
    void autoriseLeClic();
    /// Deactivates / activates every sheet shape.
    void desactiveToutesLesFormes();
    void activeToutesLesFormes();
    /// Asks every sheet shape for its drawing, 0.2 s apart.
    void afficheLesDessins();
    void afficheLesDessinsApercu();
    /// Slides the palette to local x −3 (scroller off) / back to 0 (scroller on).
    void cache();
    void ouvre();
    /// Puts the palette back at local (0, 0, 0) and lays the column out again.
    void replace();
    /// Takes the bottom shape out of the palette, as a drag would; nothing when empty.
    void retireDerniereForme();
    /// Hides the palette shapes whose slot reaches behind the main button and shows the
    /// others; the shape the pointer holds stays shown. After every move of the column.
    void masqueSousLeChapeau();

private:
    // The two lists by object name, refreshed for each reader of the fields (the dump).
    std::vector<std::string> nomsFormesDuMenu_;
    std::vector<std::string> nomsFormes_;
};

} // namespace pavo
