#include "recognition/cle.h"

namespace pavo {

namespace {

constexpr float kMargeHorizon = 0.6f;

/// Maps turn `de1` to `vers1` (and `de2` to `vers2`) as mirrored; other turns stay.
RotationReduite miroir(int r, int de1, int vers1, int de2 = -1, int vers2 = -1) {
    if (r == de1) return {vers1, true};
    if (r == de2) return {vers2, true};
    return {r, false};
}

} // namespace

RotationReduite reduitRotation(std::string_view forme, int r, std::string_view pos) {
    if (forme == "Rond") return {0, false};
    if (forme == "Rectangle" || forme == "Barre" || forme == "Ellipse" || forme == "Losange")
        return {r >= 2 ? r - 2 : r, false};
    // These kinds look the same, mirrored, at two different turns: the drawing of one turn
    // serves for the other, flipped.
    if (forme == "Demirond" || forme == "Tunnel") return miroir(r, 3, 1);
    if (forme == "Poire") return miroir(r, 2, 0);
    if (forme == "Courbe" && pos == "Haut") return miroir(r, 3, 0, 2, 1);
    return {r, false};
}

CleDessin construitCle(std::string_view forme, int rotation, std::string_view pos,
                       int rotationEcran) {
    // Kept non-negative whatever the operands, so the key always ends with one digit.
    int r = ((rotation + rotationEcran) % 4 + 4) % 4;
    RotationReduite red = reduitRotation(forme, r, pos);
    std::string nom;
    nom.append(forme).append("-Jaune-").append(pos).append("-Grand-");
    nom += static_cast<char>('0' + red.rotation);
    return {nom, red.rotation, red.symetrieHorizontal};
}

PlaceHorizon placeParRapportALHorizon(std::string_view orientation, Vec2 p, Vec2 h) {
    PlaceHorizon place;
    bool haut = false;
    if (orientation == "LandscapeLeft") {
        haut = p.y > h.y + kMargeHorizon;
        place.z = p.y + 1;
    } else if (orientation == "PortraitUpsideDown") {
        haut = p.x > h.x + kMargeHorizon;
        place.z = p.x + 1;
    } else if (orientation == "LandscapeRight") {
        haut = p.y < -kMargeHorizon - h.y;
        place.z = 1 - p.y;
    } else if (orientation == "Portrait") {
        haut = p.x < -kMargeHorizon - h.x;
        place.z = 1 - p.x;
    } else {
        return place;
    }
    place.connue = true;
    if (haut) place.pos = "Haut";
    return place;
}

} // namespace pavo
