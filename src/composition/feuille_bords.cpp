#include "composition/feuille_bords.h"

#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/physics.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace pavo {

PAVO_REGISTER(_feuilleBords);

namespace {
constexpr int kCoucheFeuille = 9; // the shapes lying on the sheet
constexpr int kCoucheZone = 13;   // the drawing area's own box

// One wall for the call (x, y, width, height): a box of (t + width, t + height) centred
// at (x / 2, y / 2). The area's box is larger than the screen, so the walls' inner edges
// (t / 2 inside the area) are what meets the screen's right, top and bottom edges; the
// walls overlap at the corners, leaving no gap to slip through.
void placeBord(BoxCollider& b, float x, float y, float width, float height, float t) {
    b.size = {t + width, t + height};
    b.offset = {x / 2, y / 2};
    b.pressable = false;
}
} // namespace

void _feuilleBords::fields(FieldVisitor& f) {
    f("largeur", largeur);
    f("hauteur", hauteur);
    f("tailleDesBords", tailleDesBords);
}

void _feuilleBords::start() {
    // The area's own box sits on this object's layer (the scene gives it 13), which the
    // sheet's shapes must not meet, else the box would push them out of the area. The walls
    // must stop those same shapes, so they go on a child object of the shapes' own layer:
    // they meet exactly what a sheet shape meets.
    SceneObject& m = scene().create("Bords", &object());
    m.setLayer(kCoucheFeuille);
    for (int i = 0; i < 3; ++i)
        m.addComponent<BoxCollider>();
    murs = &m;
    placeLesBords();
    scene().physics().ignoreLayerCollision(kCoucheFeuille, kCoucheZone);
}

void _feuilleBords::onViewChanged() {
    placeLesBords();
}

void _feuilleBords::placeLesBords() {
    auto* zone = object().getComponent<BoxCollider>();
    if (!zone) zone = object().addComponent<BoxCollider>();
    const float t = float(tailleDesBords);
    float l = largeur, h = hauteur;
    if (const Camera* cam = scene().mainCamera()) {
        // What the view holds beyond the design area widens and heightens the area alike.
        const Vec2 half = cam->halfView();
        l += 2 * half.x - cam->designWidth;
        h += 2 * half.y - 2 * cam->orthographicSize;
        const Vec3 c = cam->object().position();
        const Vec3 p = object().position();
        object().setPosition({c.x + half.x - (l - t) / 2, c.y, p.z});
    }
    zone->size = {l, h};
    zone->pressable = false;
    SceneObject* m = murs.get();
    if (!m) return;
    std::vector<BoxCollider*> bords;
    for (auto& comp : m->components())
        if (auto* b = dynamic_cast<BoxCollider*>(comp.get())) bords.push_back(b);
    if (bords.size() != 3) return;
    placeBord(*bords[0], l + t, 0, t, h, t);
    placeBord(*bords[1], 0, h + t, l, t, t);
    placeBord(*bords[2], 0, -h - t, l, t, t);
}

} // namespace pavo
