#include "recognition/forme_dessin.h"

#include <gtest/gtest.h>

#include "support/drawing_scene.h"

namespace pavo {
namespace {

using test::DrawingScene;

const std::string kJardin = R"(<Forme nom="Demirond-Jaune-Bas-Grand-1" png="jardin">
  <DessinsBonus>
    <DessinBonus png="herbe" x="50" y="100"/>
    <DessinBonus png="mur"/>
    <DessinBonus png="mur" scalex="30" x="-20"/>
    <DessinBonus png="nuage" x="-20" y="-40" z="3" scalex="150"/>
  </DessinsBonus></Forme>)";

// Each bonus drawing of the entry, in file order, in the shape's bonus container: offsets in
// hundredths with y counted downward, depth -z, scale 2 (the wall: thin and tall) unless
// the entry gives its width.
TEST(FormeDessin, DessinsBonusPlacesSelonLeursAttributs) {
    DrawingScene s(kJardin);
    s.dir.write("Dessin_png/herbe.png", test::petitPng());
    auto& m = s.forme({0, -3});
    m.chercheEtAfficheDessin("Demirond", "Bleu", 1, false, false, 0);
    s.frame(30);
    SceneObject* c = test::conteneurDe(m);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(c->localScale(), (Vec3{1, 1, 1}));
    struct Attendu {
        const char* nom;
        Vec3 position, echelle;
        bool texture;
    };
    const Attendu attendus[] = {
        {"bonus_herbe_0", {0.5f, -1, 0}, {2, 2, 0}, true},
        {"bonus_mur_1", {0, 0, 0}, {0.01f, 10, 0}, false},
        {"bonus_mur_2", {-0.2f, 0, 0}, {0.3f, 10, 0}, false},
        {"bonus_nuage_3", {-0.2f, 0.4f, -3}, {1.5f, 2, 0}, false},
    };
    ASSERT_EQ(c->children().size(), std::size(attendus));
    for (std::size_t i = 0; i < std::size(attendus); ++i) {
        const Attendu& a = attendus[i];
        const SceneObject& b = *c->children()[i];
        SCOPED_TRACE(a.nom);
        EXPECT_EQ(b.name(), a.nom);
        EXPECT_FLOAT_EQ(b.localPosition().x, a.position.x);
        EXPECT_FLOAT_EQ(b.localPosition().y, a.position.y);
        EXPECT_FLOAT_EQ(b.localPosition().z, a.position.z);
        EXPECT_FLOAT_EQ(b.localScale().x, a.echelle.x);
        EXPECT_FLOAT_EQ(b.localScale().y, a.echelle.y);
        EXPECT_EQ(b.localScale().z, 0.f);
        EXPECT_EQ(bool(b.getComponent<Sprite>()->texture.texture), a.texture);
    }
}

// A mirrored drawing mirrors its bonus drawings as a group, and the group stands upright on
// the turned screen: in "Portrait" the screen's right is the world's +y.
TEST(FormeDessin, LeConteneurSuitLeMiroirEtLEcran) {
    struct Cas {
        int orientation, tour;
        bool miroir;
        Vec2 droite; ///< the screen's right in the world
    };
    const Cas cas[] = {{0, 1, false, {1, 0}}, {0, 3, true, {1, 0}}, {3, 2, false, {0, 1}}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.tour);
        DrawingScene s(kJardin);
        s.tourne(k.orientation);
        auto& m = s.forme({5, -5});
        m.chercheEtAfficheDessin("Demirond", "Bleu", k.tour, false, false, 0);
        s.frame(60); // past the pop, the shape at its own scale
        ASSERT_EQ(m.symetrieHorizontal, k.miroir);
        SceneObject* herbe = s.scene->find("bonus_herbe_0");
        ASSERT_NE(herbe, nullptr);
        Vec2 ecart = herbe->position().xy() - m.object().position().xy();
        float aDroite = ecart.x * k.droite.x + ecart.y * k.droite.y;
        EXPECT_NEAR(aDroite, k.miroir ? -0.5f : 0.5f, 1e-4);
    }
}

} // namespace
} // namespace pavo
