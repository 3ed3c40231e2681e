#include "recognition/sprite_sheet.h"

#include <gtest/gtest.h>

#include <set>

#include "support/drawing_scene.h"

namespace pavo {
namespace {

using test::DrawingScene;

// Cells count row by row from the top left of a 4 × 4 grid; a mirrored cell starts at its
// right edge with a negative width. Index -1 stays on the top row, one cell to the left.
TEST(SpriteSheet, DecalageEtEchelleDeChaqueCellule) {
    struct Cas {
        int index, scaleX;
        Vec2 offset, scale;
    };
    const Cas cas[] = {
        {0, 1, {0, 0.75f}, {0.25f, 0.25f}},       {5, 1, {0.25f, 0.5f}, {0.25f, 0.25f}},
        {15, 1, {0.75f, 0}, {0.25f, 0.25f}},      {16, 1, {0, 0.75f}, {0.25f, 0.25f}},
        {-1, 1, {-0.25f, 0.75f}, {0.25f, 0.25f}}, {15, -1, {1, 0}, {-0.25f, 0.25f}},
        {5, -1, {0.5f, 0.5f}, {-0.25f, 0.25f}},   {-1, -1, {0, 0.75f}, {-0.25f, 0.25f}},
    };
    DrawingScene s("");
    auto& m = s.forme({});
    for (const Cas& c : cas) {
        SCOPED_TRACE("cellule " + std::to_string(c.index) + " scaleX " + std::to_string(c.scaleX));
        m.spriteSheet->scaleX = c.scaleX;
        m.spriteSheet->SetSpriteAnimation(c.index);
        const Sprite& sp = test::spriteDe(m);
        EXPECT_FLOAT_EQ(sp.textureOffset.x, c.offset.x);
        EXPECT_FLOAT_EQ(sp.textureOffset.y, c.offset.y);
        EXPECT_FLOAT_EQ(sp.textureScale.x, c.scale.x);
        EXPECT_FLOAT_EQ(sp.textureScale.y, c.scale.y);
    }
}

// A shown drawing stays hidden until the first step, then runs through cells -1 … 15 one
// step at a time and stops on cell 15; later frames change nothing. Mirrored, the last cell
// is shown flipped.
TEST(SpriteSheet, LAnimationSArreteSurLaCellule15) {
    for (bool miroir : {false, true}) {
        SCOPED_TRACE(miroir ? "en miroir" : "droit");
        DrawingScene s(R"(<Forme nom="Demirond-Jaune-Bas-Grand-1" png="lune"/>)");
        auto& m = s.forme({0, -3});
        m.chercheEtAfficheDessin("Demirond", "Bleu", miroir ? 3 : 1, false, false, 0);
        while (DrawingScene::affichages() == 0)
            s.frame(1);
        const Sprite& sp = test::spriteDe(m);
        EXPECT_FALSE(sp.rendererEnabled);
        // A cell counts as shown when the picked part of the image changes.
        std::vector<int> vues;
        auto partie = [&] { return std::pair{sp.textureOffset, sp.textureScale}; };
        auto avant = partie();
        for (int i = 0; i < 120 && m.spriteSheet->playing; ++i) {
            s.frame(1);
            if (sp.rendererEnabled && partie() != avant) vues.push_back(m.spriteSheet->currentImg);
            avant = partie();
        }
        std::vector<int> attendues;
        for (int n = -1; n <= 15; ++n)
            attendues.push_back(n);
        EXPECT_EQ(vues, attendues);
        EXPECT_EQ(m.spriteSheet->currentImg, 16);
        s.frame(20);
        EXPECT_EQ(m.spriteSheet->currentImg, 16);
        EXPECT_FALSE(m.spriteSheet->playing);
        EXPECT_FLOAT_EQ(sp.textureOffset.x, miroir ? 1.f : 0.75f);
        EXPECT_FLOAT_EQ(sp.textureOffset.y, 0);
        EXPECT_FLOAT_EQ(sp.textureScale.x, miroir ? -0.25f : 0.25f);
    }
}

// At 60 frames a second a step of more than 0.04 s takes three frames.
TEST(SpriteSheet, UnPasDureTroisFramesASoixanteParSeconde) {
    DrawingScene s("");
    auto& m = s.forme({});
    m.spriteSheet->Play(5, false);
    EXPECT_EQ(m.spriteSheet->currentImg, 2);
    s.frame(2);
    EXPECT_EQ(m.spriteSheet->currentImg, 2);
    s.frame(1);
    EXPECT_EQ(m.spriteSheet->currentImg, 3);
    m.spriteSheet->Pause();
    s.frame(6);
    EXPECT_EQ(m.spriteSheet->currentImg, 3);
    m.spriteSheet->ShowLastSprite(true);
    EXPECT_EQ(m.spriteSheet->currentImg, 15);
    EXPECT_EQ(m.spriteSheet->scaleX, -1);
}

// A drawing object made with startImg -1 shows a random cell of the grid, not always the same.
TEST(SpriteSheet, ImageDeDepartAuHasard) {
    DrawingScene s("");
    std::set<int> vues;
    for (int i = 0; i < 40; ++i) {
        SceneObject* o = nullptr;
        {
            test::ScopedHold held = s.hold(); // the sheet wakes with its setting made
            o = &s.scene->create("dessin");
            o->addComponent<Sprite>();
            o->addComponent<SpriteSheet>()->startImg = -1;
        }
        int n = o->getComponent<SpriteSheet>()->currentImg;
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 16);
        vues.insert(n);
    }
    EXPECT_GT(vues.size(), 4u);
}

} // namespace
} // namespace pavo
