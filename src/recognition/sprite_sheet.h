#pragma once

#include "platform/engine/component.h"

namespace pavo {

class Sprite;

/// Plays the drawing image of its object as a short animation: the image is a grid of
/// `col` × `row` cells numbered row by row from the top left, shown one cell per step of
/// at least 0.04 s.
class SpriteSheet : public Component {
    PAVO_COMPONENT(SpriteSheet)

public:
    /// Least time between two cells, seconds.
    static constexpr float kDureeImage = 0.04f;

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Takes the object's sprite and shows `startImg` (-1: a random cell).
    void awake() override;
    /// While playing: gathers the frame time and advances one cell per step; stops after
    /// the last cell, which stays shown.
    void update() override;
    /// While its cells play.
    bool needsFrames() const override { return playing; }

    /// Shows cell `number` at once and switches the renderer on.
    void ShowSprite(int number);
    /// Sets the texture offset and scale for cell `index` (mirrored when `scaleX` < 0).
    void SetSpriteAnimation(int index);
    /// Starts the animation so that it reaches cell `playFromImg` - 2 first.
    void Play(int playFromImg, bool reverse);
    /// Shows cell 15 still, mirrored when `reverse`.
    void ShowLastSprite(bool reverse);
    /// Stops advancing; the cell shown stays.
    void Pause();

    int col = 4;
    int row = 4;
    int totalCells = 16;
    /// The cell last shown (or about to be advanced from).
    int currentImg = 0;
    /// Cell shown when the component is made; -1 picks one at random.
    int startImg = 0;
    /// Mirror sign: 1 normal, -1 flipped left to right.
    int scaleX = 1;
    bool playing = false;
    /// Time gathered since the last step, seconds.
    float time = 0;
    /// The sprite (renderer and material) of this object, taken when the component is made.
    Ref<Sprite> material;

private:
    void playParNom(int playFromImg);
    void showLastSpriteParNom(int reverse);
    Sprite* sprite();
};

} // namespace pavo
