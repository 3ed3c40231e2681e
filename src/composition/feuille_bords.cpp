#include "composition/feuille_bords.h"

#include "platform/collider.h"
#include "platform/physics.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace pavo {

PAVO_REGISTER(_feuilleBords);

namespace {
constexpr int kCoucheFeuille = 9; // the shapes lying on the sheet
constexpr int kCoucheZone = 13;   // the drawing area's own box

// One wall for the call (x, y, width, height): a box of (t + width, t + height) centred
// at (x / 2, y / 2). The area's box is larger than the screen, so the walls' inner edges
// (t / 2 inside the area) are what meets the screen's right, top and bottom edges; the
// walls overlap at the corners, leaving no gap to slip through.
void ajouteBord(SceneObject& murs, float x, float y, float width, float height, float t) {
    auto* b = murs.addComponent<BoxCollider>();
    b->size = {t + width, t + height};
    b->offset = {x / 2, y / 2};
}
} // namespace

void _feuilleBords::fields(FieldVisitor& f) {
    f("largeur", largeur);
    f("hauteur", hauteur);
    f("tailleDesBords", tailleDesBords);
}

void _feuilleBords::start() {
    auto* zone = object().getComponent<BoxCollider>();
    if (!zone) zone = object().addComponent<BoxCollider>();
    zone->size = {largeur, hauteur};
    // The area's own box sits on this object's layer (the scene gives it 13), which the
    // sheet's shapes must not meet, else the box would push them out of the area. The walls
    // must stop those same shapes, so they go on a child object of the shapes' own layer:
    // they meet exactly what a sheet shape meets.
    SceneObject& murs = scene().create("Bords", &object());
    murs.setLayer(kCoucheFeuille);
    const float t = float(tailleDesBords);
    ajouteBord(murs, largeur + t, 0, t, hauteur, t);
    ajouteBord(murs, 0, hauteur + t, largeur, t, t);
    ajouteBord(murs, 0, -hauteur - t, largeur, t, t);
    scene().physics().ignoreLayerCollision(kCoucheFeuille, kCoucheZone);
}

} // namespace pavo
