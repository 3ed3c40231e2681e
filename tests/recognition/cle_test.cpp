#include "recognition/cle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "support/drawing_scene.h"

namespace pavo {
namespace {

using test::DrawingScene;

const char* const kPlaces[] = {"Bas", "Haut"};

// The reduced turn for each turn relative to the screen (0..3), "m" when the drawing is
// mirrored: how each kind looks alike under its own symmetry.
struct Reduction {
    const char* forme;
    const char* bas;
    const char* haut;
};
const Reduction kReductions[] = {
    {"Rond", "0 0 0 0", "0 0 0 0"},     {"Rectangle", "0 1 0 1", "0 1 0 1"},
    {"Barre", "0 1 0 1", "0 1 0 1"},    {"Ellipse", "0 1 0 1", "0 1 0 1"},
    {"Losange", "0 1 0 1", "0 1 0 1"},  {"Demirond", "0 1 2 1m", "0 1 2 1m"},
    {"Poire", "0 1 0m 3", "0 1 0m 3"},  {"Tunnel", "0 1 2 1m", "0 1 2 1m"},
    {"Courbe", "0 1 2 3", "0 1 1m 0m"}, {"Triangle", "0 1 2 3", "0 1 2 3"},
};

struct Attendu {
    int rotation;
    bool miroir;
};
Attendu attendu(const Reduction& k, bool haut, int r) {
    std::istringstream in(haut ? k.haut : k.bas);
    std::string mot;
    for (int i = 0; i <= r; ++i)
        in >> mot;
    return {mot[0] - '0', mot.size() > 1};
}

std::string cle(const std::string& forme, const std::string& pos, int r) {
    return forme + "-Jaune-" + pos + "-Grand-" + std::to_string(r);
}

// Every key the table can produce, each with one bonus drawing so that the container's
// mirroring shows.
std::string toutesLesEntrees() {
    std::string xml;
    for (const Reduction& k : kReductions)
        for (const char* pos : kPlaces)
            for (int r = 0; r < 4; ++r)
                xml += "<Forme nom=\"" + cle(k.forme, pos, r) +
                       "\" png=\"img\"><DessinsBonus><DessinBonus png=\"herbe\" x=\"50\"/>"
                       "</DessinsBonus></Forme>";
    return xml;
}

bool memeAngle(float a, float b) {
    return std::fabs(wrapDegrees(a - b)) < 0.01f;
}

struct Cas {
    const Reduction* k;
    bool haut;
    int tour;
    _formeDessinManager* m;
};

// Kinds × turns × places × orientations, through the drawing manager: the key, the place,
// the mirroring of the drawing and of its bonus container, and the drawing upright on the
// screen. The horizon point is off the origin so that each orientation's sign shows.
TEST(CleDessin, TableDesClesParFormeTourPlaceEtOrientation) {
    const Vec2 h{1.f, 0.5f};
    DrawingScene s(toutesLesEntrees(), h);
    std::vector<Cas> cas;
    for (const Reduction& k : kReductions)
        for (bool haut : {false, true})
            for (int tour = 0; tour < 4; ++tour)
                cas.push_back({&k, haut, tour, &s.forme({})});
    for (int o = 0; o < 4; ++o) {
        s.tourne(o);
        ASSERT_EQ(s.orientation->orientationInt, o);
        const Vec2 haut = _orientationEcran::directionHaut(o);
        const Vec2 ligne{haut.x * h.x, haut.y * h.y};
        for (Cas& c : cas) {
            Vec2 p = ligne + haut * (c.haut ? 3.f : -3.f);
            c.m->object().setPosition({p.x, p.y, 0});
            c.m->chercheEtAfficheDessin(c.k->forme, "Rouge", c.tour, false, false, 0);
        }
        s.frame(30);
        for (const Cas& c : cas) {
            const std::string pos = c.haut ? "Haut" : "Bas";
            const Attendu a = attendu(*c.k, c.haut, (c.tour + o) % 4);
            SCOPED_TRACE(std::string(c.k->forme) + " tour " + std::to_string(c.tour) + " " + pos +
                         " orientation " + std::to_string(o));
            const _formeDessinManager& m = *c.m;
            EXPECT_EQ(m.pos, pos);
            EXPECT_EQ(m.nom, cle(c.k->forme, pos, a.rotation));
            ASSERT_NE(m.table, nullptr);
            EXPECT_EQ(m.symetrieHorizontal, a.miroir);
            EXPECT_EQ(m.spriteSheet->scaleX, a.miroir ? -1 : 1);
            EXPECT_EQ(test::spriteDe(m).textureScale.x < 0, a.miroir);
            SceneObject* bonus = test::conteneurDe(m);
            ASSERT_NE(bonus, nullptr);
            EXPECT_EQ(bonus->localScale().x, a.miroir ? -1.f : 1.f);
            EXPECT_TRUE(memeAngle(bonus->rotation(), -90.f * float(o)));
            EXPECT_TRUE(memeAngle(test::dessinDe(m).rotation(), -90.f * float(o)));
            // Higher on the screen lies deeper: z is 1 plus the height along the up, scaled
            // so that the view's edges along the up lie at depths -4 and 6.
            Vec3 w = m.object().position();
            const Vec2 demi = s.scene->mainCamera()->halfView();
            const float k = 5 / (o % 2 ? demi.x : demi.y);
            EXPECT_FLOAT_EQ(w.z, 1.f + k * (w.x * haut.x + w.y * haut.y));
        }
    }
}

// Only a distance strictly greater than 0.6 above the line counts as above: a shape resting
// right on the margin stays below, in every orientation. The horizon point 0.25 keeps the
// sums exact in floats, so the margin is hit exactly.
TEST(CleDessin, ExactementSixDixiemesAuDessusEstEnBas) {
    const Vec2 h{0.25f, 0.25f};
    DrawingScene s("", h);
    auto& m = s.forme({});
    for (int o = 0; o < 4; ++o) {
        s.tourne(o);
        const Vec2 haut = _orientationEcran::directionHaut(o);
        const Vec2 ligne{haut.x * h.x, haut.y * h.y};
        const Vec2 bord = ligne + haut * 0.6f;
        // The nearest float beyond the margin, along the screen's up.
        const Vec2 audela{std::nextafter(bord.x, bord.x + haut.x),
                          std::nextafter(bord.y, bord.y + haut.y)};
        for (auto [p, pos] : {std::pair{bord, "Bas"}, {audela, "Haut"}, {ligne, "Bas"}}) {
            SCOPED_TRACE("orientation " + std::to_string(o) + " " + pos);
            m.object().setPosition({p.x, p.y, 0});
            m.chercheEtAfficheDessin("Rond", "Bleu", 0, false, false, 0);
            EXPECT_EQ(m.pos, pos);
        }
    }
}

// Before the first accepted turn no orientation is known: every shape is below and nothing
// is moved in depth.
TEST(CleDessin, SansOrientationToutEstEnBas) {
    PlaceHorizon p = placeParRapportALHorizon("", {0, 50}, {0, 0});
    EXPECT_FALSE(p.connue);
    EXPECT_EQ(p.pos, "Bas");
}

} // namespace
} // namespace pavo
