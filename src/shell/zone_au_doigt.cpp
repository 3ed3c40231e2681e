#include "shell/zone_au_doigt.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/collider.h"
#include "platform/engine/scene_object.h"

namespace pavo {

namespace {

struct Etendue {
    float taille, decalage;
};

// Along one axis, local units: the area grows about its middle up to half a slot on a
// side with a neighbour and without bound on a free side; a lack on one side goes to the
// other when that one is free.
Etendue etendue(float base, float pas, float minimum, bool avant, bool apres) {
    if (!(minimum > base)) return {base, 0};
    const float libre = std::numeric_limits<float>::max();
    const float bordAvant = avant ? std::max(pas, base) / 2 : libre;
    const float bordApres = apres ? std::max(pas, base) / 2 : libre;
    float a = std::min(bordAvant, minimum / 2), b = std::min(bordApres, minimum / 2);
    const float manque = minimum - a - b;
    if (!avant)
        a += manque;
    else if (!apres)
        b += manque;
    return {a + b, (b - a) / 2};
}

} // namespace

void ajusteAuDoigt(BoxCollider& zone, Vec2 base, Vec2 pas, Voisins voisins, float minimum) {
    const Vec3 echelle = zone.object().lossyScale();
    const float kx = std::abs(echelle.x), ky = std::abs(echelle.y);
    if (!(kx > 0) || !(ky > 0)) return; // a shrunk-away object takes no press anyway
    const Etendue x = etendue(base.x, pas.x, minimum / kx, voisins.gauche, voisins.droite);
    const Etendue y = etendue(base.y, pas.y, minimum / ky, voisins.bas, voisins.haut);
    const Vec2 taille{x.taille, y.taille}, decalage{x.decalage, y.decalage};
    // The same size again would not rebuild the shape, but a write is cheaper to skip.
    if (zone.size == taille && zone.offset == decalage) return;
    zone.size = taille;
    zone.offset = decalage;
}

} // namespace pavo
