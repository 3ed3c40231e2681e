#include "recognition/forme_dessin_manager.h"

#include <gtest/gtest.h>

#include "platform/engine/texture.h"
#include "support/drawing_scene.h"

namespace pavo {
namespace {

using test::DrawingScene;

const std::string kRond = R"(<Forme nom="Rond-Jaune-Haut-Grand-0" png="soleil">
      <DessinsBonus><DessinBonus png="herbe" x="50" y="100"/></DessinsBonus></Forme>
    <Forme nom="Rond-Jaune-Bas-Grand-0" png="ballon" son="boing"/>)";

// The scene with the circle's two entries, their images and sounds.
struct SceneRond : DrawingScene {
    SceneRond() : DrawingScene(kRond) {
        dir.write("Dessin_png/soleil.png", test::petitPng());
        dir.write("Dessin_png/ballon.png", test::petitPng());
        dir.write("Sons/soleil.wav", "RIFF....");
        dir.write("Sons/boing.wav", "RIFF....");
        frame(3); // every entry prepared, so the one without "son" takes its image's name
    }
};

// A circle above the horizon: after the wait its drawing shows, upright, with the pop, its
// bonus drawing and its sound at the shape.
TEST(FormeDessinManager, AfficheLeDessinDeLEntreeApresLAttente) {
    SceneRond s;
    auto& m = s.forme({2, 3});
    m.object().setLocalScale({2.5f, 2.5f, 1});
    m.object().setRotation(90); // the shape's own turn does not turn its drawing
    m.chercheEtAfficheDessin("Rond", "Bleu", 1, false, false, 0);
    EXPECT_EQ(m.nom, "Rond-Jaune-Haut-Grand-0");
    EXPECT_EQ(m.object().position().z, 4.f);
    EXPECT_EQ(test::dessinDe(m).name(), "d_vide");
    s.frame(23);
    EXPECT_EQ(DrawingScene::affichages(), 0);
    s.frame(2);
    ASSERT_EQ(DrawingScene::affichages(), 1);
    ASSERT_NE(m.table, nullptr);
    SceneObject& d = test::dessinDe(m);
    EXPECT_EQ(d.name(), "d_soleil");
    ASSERT_TRUE(test::spriteDe(m).texture.texture);
    EXPECT_NE(test::spriteDe(m).texture.path.find("soleil"), std::string::npos);
    EXPECT_EQ(d.localPosition(), (Vec3{0, 0, -0.5f}));
    EXPECT_EQ(d.localScale(), (Vec3{2, 2, 0}));
    EXPECT_NEAR(wrapDegrees(d.rotation()), 0, 0.01);
    EXPECT_NE(test::conteneurDe(m), nullptr);
    // The pop starts from 1.2 and comes back to the shape's own scale within 0.2 s.
    EXPECT_EQ(s.scene->tweens().count(m.object()), 1u);
    EXPECT_GT(m.object().localScale().x, 1.2f);
    EXPECT_LT(m.object().localScale().x, 2.4f);
    s.frame(13);
    EXPECT_EQ(s.scene->tweens().count(m.object()), 0u);
    EXPECT_FLOAT_EQ(m.object().localScale().x, 2.5f);
    ASSERT_EQ(s.audio.played().size(), 1u);
    EXPECT_NE(s.audio.played()[0].clip.find("soleil"), std::string::npos);
    EXPECT_EQ(s.audio.played()[0].volume, 1.f);
    EXPECT_EQ(s.audio.played()[0].position.xy(), (Vec2{2, 3}));
    EXPECT_EQ(Log::lines().back().text.rfind("n : soleil / s : soleil", 0), 0u)
        << Log::lines().back().text;
}

// The display comes on the first frame strictly past the drop plus 0.4 s plus the delay,
// counted in frames: the frame that lands exactly on the due time is still too early,
// although 1/60 s summed as floats puts it a hair past.
TEST(FormeDessinManager, AfficheAuPremierFrameApresLEcheance) {
    struct Cas {
        float delay;
        int frames; ///< frames of 1/60 s from the drop to the display
    };
    for (Cas c : {Cas{0.f, 25}, Cas{0.2f, 37}, Cas{0.5f, 55}}) {
        SCOPED_TRACE(c.delay);
        SceneRond s;
        auto& m = s.forme({0, -3});
        m.chercheEtAfficheDessin("Rond", "Bleu", 0, false, false, c.delay);
        s.frame(c.frames - 1);
        EXPECT_EQ(DrawingScene::affichages(), 0);
        s.frame(1);
        ASSERT_EQ(DrawingScene::affichages(), 1);
        EXPECT_EQ(m.table->nom, "Rond-Jaune-Bas-Grand-0");
        EXPECT_EQ(m.timeClique, -1);
    }
}

// A second drop within the wait replaces the first: one display, 0.4 s after the second.
TEST(FormeDessinManager, DeuxDeposesPendantLAttenteNAffichentQuUneFois) {
    SceneRond s;
    auto& m = s.forme({0, 3});
    m.chercheEtAfficheDessin("Rond", "Bleu", 0, false, false, 0);
    s.frame(15);
    const double second = s.scene->clock().time;
    m.chercheEtAfficheDessin("Rond", "Bleu", 0, false, false, 0);
    while (DrawingScene::affichages() == 0)
        s.frame(1);
    EXPECT_GT(s.scene->clock().time, second + 0.4);
    s.frame(90);
    EXPECT_EQ(DrawingScene::affichages(), 1);
    EXPECT_EQ(s.audio.played().size(), 1u);
}

// Pressing the shape erases what it shows, but the display already asked for still comes,
// with the key built at the drop even though the shape has since moved below the horizon.
TEST(FormeDessinManager, UnAppuiPendantLAttenteEffaceSansAnnuler) {
    SceneRond s;
    auto& m = s.forme({0, 3});
    m.chercheEtAfficheDessin("Rond", "Bleu", 0, false, false, 0);
    s.frame(30);
    ASSERT_EQ(DrawingScene::affichages(), 1);
    const int imageAvant = m.spriteSheet->currentImg;
    ASSERT_TRUE(m.spriteSheet->playing);
    m.effaceDessin(true);                             // the press on a shown drawing
    EXPECT_EQ(m.spriteSheet->currentImg, imageAvant); // the sprite sheet goes on as it was
    EXPECT_TRUE(m.spriteSheet->playing);
    s.frame(1);
    EXPECT_EQ(test::dessinDe(m).name(), "d_vide");
    EXPECT_EQ(test::spriteDe(m).texture.texture, m.textureVide);
    EXPECT_EQ(test::conteneurDe(m), nullptr);
    EXPECT_EQ(s.scene->find("bonus_herbe_0"), nullptr);

    m.chercheEtAfficheDessin("Rond", "Bleu", 0, false, false, 0);
    s.frame(10);
    m.effaceDessin(true); // the press during the wait
    m.object().setPosition({0, -3, 0});
    EXPECT_GT(m.timeClique, 0);
    s.frame(20);
    EXPECT_EQ(DrawingScene::affichages(), 2);
    EXPECT_EQ(m.table->nom, "Rond-Jaune-Haut-Grand-0");
    EXPECT_EQ(test::dessinDe(m).name(), "d_soleil");
}

// A key without an entry leaves the shape bare and quiet; the next drop works as usual.
TEST(FormeDessinManager, UneCleSansEntreeLaisseLaFormeNue) {
    SceneRond s;
    auto& m = s.forme({0, 3});
    m.object().setLocalScale({2.5f, 2.5f, 1});
    m.chercheEtAfficheDessin("Triangle", "Bleu", 2, false, false, 0);
    s.frame(30);
    EXPECT_EQ(m.nom, "Triangle-Jaune-Haut-Grand-2");
    EXPECT_EQ(m.table, nullptr);
    EXPECT_EQ(m.timeClique, -1);
    EXPECT_EQ(test::dessinDe(m).name(), "d_vide");
    EXPECT_EQ(test::conteneurDe(m), nullptr);
    EXPECT_EQ(m.object().localScale().x, 2.5f);
    EXPECT_TRUE(s.audio.played().empty());
    EXPECT_EQ(DrawingScene::affichages(), 0);

    m.object().setPosition({0, -3, 0});
    m.chercheEtAfficheDessin("Rond", "Bleu", 2, false, false, 0);
    s.frame(30);
    ASSERT_NE(m.table, nullptr);
    EXPECT_EQ(test::dessinDe(m).name(), "d_ballon");
    ASSERT_EQ(s.audio.played().size(), 1u);
    EXPECT_NE(s.audio.played()[0].clip.find("boing"), std::string::npos);
}

// A preview shows at once, still on the last cell: no wait, no pop, no sound.
TEST(FormeDessinManager, UnApercuSAfficheAussitotSurLaDerniereImage) {
    SceneRond s;
    auto& m = s.forme({0, -3});
    m.chercheEtAfficheDessin("Rond", "Bleu", 0, false, true, 0);
    EXPECT_EQ(m.timeClique, -1);
    EXPECT_EQ(test::dessinDe(m).name(), "d_ballon");
    EXPECT_EQ(m.spriteSheet->currentImg, 15);
    EXPECT_FALSE(m.spriteSheet->playing);
    EXPECT_TRUE(test::spriteDe(m).rendererEnabled);
    EXPECT_EQ(m.object().localScale().x, 1.f);
    s.frame(30);
    EXPECT_TRUE(s.audio.played().empty());
}

} // namespace
} // namespace pavo
