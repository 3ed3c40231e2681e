#include "recognition/sprite_sheet.h"

#include <random>

#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"

namespace pavo {

PAVO_REGISTER(SpriteSheet);

const OpTable& SpriteSheet::operations() const {
    static const OpTable t = Ops<SpriteSheet>()
                                 .op("ShowSprite", &SpriteSheet::ShowSprite)
                                 .op("SetSpriteAnimation", &SpriteSheet::SetSpriteAnimation)
                                 .op("Play", &SpriteSheet::playParNom)
                                 .op("ShowLastSprite", &SpriteSheet::showLastSpriteParNom)
                                 .op("Pause", &SpriteSheet::Pause)
                                 .table();
    return t;
}

void SpriteSheet::fields(FieldVisitor& f) {
    f("col", col);
    f("row", row);
    f("totalCells", totalCells);
    f("startImg", startImg);
    f.state("currentImg", currentImg);
    f.state("scaleX", scaleX);
    f.state("playing", playing);
    f.state("time", time);
}

void SpriteSheet::awake() {
    material = object().getComponent<Sprite>();
    int n = startImg;
    if (n == -1 && totalCells > 0)
        n = std::uniform_int_distribution<int>(0, totalCells - 1)(scene().random());
    ShowSprite(n);
}

void SpriteSheet::update() {
    if (!playing) return;
    time += scene().clock().deltaTime;
    if (time <= kDureeImage) return;
    // One cell per step whatever the frame time: a long frame does not skip cells.
    time = 0;
    int n = currentImg + 1;
    currentImg = n;
    if (n != totalCells)
        ShowSprite(n);
    else
        playing = false;
}

void SpriteSheet::ShowSprite(int number) {
    SetSpriteAnimation(number);
    currentImg = number;
    if (Sprite* s = sprite()) s->rendererEnabled = true;
}

void SpriteSheet::SetSpriteAnimation(int index) {
    Sprite* s = sprite();
    // A grid without cells has nothing to show; dividing by it would be undefined.
    if (!s || col <= 0 || row <= 0 || totalCells <= 0) return;
    // Integer remainders and quotients truncate toward zero: index -1 stays on cell -1.
    int k = index % totalCells;
    int c = k % col;
    int r = k / col;
    float w = float(scaleX) / float(col);
    float h = 1.f / float(row);
    int m = scaleX < 0 ? 1 : 0;
    // The texture's UV origin is its bottom left while cell rows count from the top.
    s->textureOffset = {w * float(c + m) * float(scaleX), 1.f - h - h * float(r)};
    s->textureScale = {w, h};
}

void SpriteSheet::Play(int playFromImg, bool reverse) {
    time = 0;
    currentImg = playFromImg - 3;
    scaleX = reverse ? -1 : 1;
    playing = true;
}

void SpriteSheet::ShowLastSprite(bool reverse) {
    scaleX = reverse ? -1 : 1;
    ShowSprite(15);
}

void SpriteSheet::Pause() {
    playing = false;
}

void SpriteSheet::playParNom(int playFromImg) {
    Play(playFromImg, false);
}

void SpriteSheet::showLastSpriteParNom(int reverse) {
    ShowLastSprite(reverse != 0);
}

Sprite* SpriteSheet::sprite() {
    if (!material) material = object().getComponent<Sprite>();
    return material.get();
}

} // namespace pavo
