#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/image_io.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "platform/engine/texture.h"
#include "platform/engine/ttf_font.h"
#include "platform/engine/tween.h"
#include "platform/media/sdl_renderer.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

// 320 × 240 pixels seeing 10 units high: 24 pixels a world unit, origin at the centre.
constexpr int kW = 320, kH = 240;

struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};

std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

bool near(Rgb a, Rgb b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

const Rgb kWhite{255, 255, 255}, kRed{255, 0, 0}, kBlue{0, 0, 255};

Color toColor(Rgb c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, 1};
}

std::shared_ptr<Texture> solid(int w, int h, Rgb c, int alpha = 255) {
    std::vector<unsigned char> px;
    for (int i = 0; i < w * h; ++i)
        px.insert(px.end(), {(unsigned char)c.r, (unsigned char)c.g, (unsigned char)c.b,
                             (unsigned char)alpha});
    return std::make_shared<Texture>(w, h, std::move(px));
}

// The pictures a cover hides, for a store reading `dir`: two small red files, "red" and
// "red2", and a sprite in `scene` naming each, drawn in front of the camera.
const char* const kHiddenPaths[] = {"red", "red2"};
void saveHiddenPictures(const test::TempDir& dir) {
    Image red{2, 2, 3, std::vector<unsigned char>(12, 0)};
    for (int i = 0; i < 4; ++i)
        red.pixels[std::size_t(i) * 3] = 255;
    for (const char* path : kHiddenPaths)
        ASSERT_TRUE(ImageIo::savePng(dir.str() + "/" + path + ".png", red));
}
void addHiddenSprites(Scene& scene) {
    for (const char* path : kHiddenPaths) {
        auto* s = scene.create(path).addComponent<Sprite>();
        s->texture.path = path;
        s->size = {1, 1};
    }
}

// A 4 × 4 sprite sheet of 16-pixel cells, each its own colour, with a black strip down the
// left quarter of every cell so that a mirror image can be told apart.
constexpr int kCell = 16;
Rgb cellColor(int column, int rowFromTop) {
    return {40 + 60 * column, 40 + 60 * rowFromTop, 120};
}

std::shared_ptr<Texture> spriteSheet() {
    std::vector<unsigned char> px(std::size_t(4 * kCell) * 4 * kCell * 4);
    for (int y = 0; y < 4 * kCell; ++y)
        for (int x = 0; x < 4 * kCell; ++x) {
            Rgb c = x % kCell < kCell / 4 ? Rgb{0, 0, 0} : cellColor(x / kCell, y / kCell);
            unsigned char* p = &px[std::size_t(y * 4 * kCell + x) * 4];
            p[0] = (unsigned char)c.r, p[1] = (unsigned char)c.g, p[2] = (unsigned char)c.b;
            p[3] = 255;
        }
    return std::make_shared<Texture>(4 * kCell, 4 * kCell, std::move(px));
}

struct RenderTest : ::testing::Test {
    RenderTest() {
        platform.screenWidth = kW;
        platform.screenHeight = kH;
        auto& o = scene.create("Main Camera");
        cam = o.addComponent<Camera>();
        cam->designWidth = 0; // 10 units high whatever the shape
        o.setPosition({0, 0, -10});
        cam->background = {1, 1, 1, 1};
    }

    // A plain coloured quad, `side` units square, at `at`.
    SceneObject& quad(const std::string& name, Vec3 at, Rgb c, float side = 2) {
        auto& o = scene.create(name);
        o.setPosition(at);
        auto* s = o.addComponent<Sprite>();
        s->color = toColor(c);
        s->size = {side, side};
        return o;
    }
    void frame() {
        scene.frame(1 / 60.f, Input{}, renderer.get());
        int w = 0, h = 0;
        ASSERT_TRUE(renderer->readPixels(rgb, w, h));
        ASSERT_EQ(w, kW);
        ASSERT_EQ(h, kH);
    }
    // The colour on screen at a world point of the last frame.
    Rgb at(Vec2 world) const {
        Vec3 s = cam->worldToScreen({world.x, world.y, 0});
        int x = std::clamp(int(s.x), 0, kW - 1), y = std::clamp(kH - 1 - int(s.y), 0, kH - 1);
        const unsigned char* p = &rgb[std::size_t(y * kW + x) * 3];
        return {p[0], p[1], p[2]};
    }

    Platform platform;
    Scene scene{platform};
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::offscreen(kW, kH);
    Camera* cam = nullptr;
    std::vector<unsigned char> rgb;
};

struct SheetCase {
    const char* what;
    Vec2 scale, offset;
    Vec3 objectScale;
    float rotation;
    int column, rowFromTop;
    Vec2 mark; ///< a world point on the cell's strip; the opposite point shows the cell
};

TEST_F(RenderTest, SpriteSheetCellAndItsMirrorShow) {
    const SheetCase cases[] = {
        {"top row", {0.25f, 0.25f}, {0.5f, 0.75f}, {1, 1, 1}, 0, 2, 0, {-1.5f, 0}},
        {"bottom row", {0.25f, 0.25f}, {0, 0}, {1, 1, 1}, 0, 0, 3, {-1.5f, 0}},
        {"mirrored by the UV", {-0.25f, 0.25f}, {0.75f, 0.75f}, {1, 1, 1}, 0, 2, 0, {1.5f, 0}},
        {"mirrored past the edge", {-0.25f, 0.25f}, {0, 0.25f}, {1, 1, 1}, 0, 3, 2, {1.5f, 0}},
        {"mirrored by the scale", {0.25f, 0.25f}, {0.5f, 0.75f}, {-1, 1, 1}, 0, 2, 0, {1.5f, 0}},
        {"turned half round", {0.25f, 0.25f}, {0.25f, 0.5f}, {1, 1, 1}, 180, 1, 1, {1.5f, 0}},
        {"turned a quarter", {0.25f, 0.25f}, {0.25f, 0.5f}, {1, 1, 1}, 90, 1, 1, {0, -1.5f}},
        {"mirrored and turned", {0.25f, 0.25f}, {0.25f, 0.5f}, {-1, 1, 1}, 180, 1, 1, {-1.5f, 0}},
    };
    auto sheet = spriteSheet();
    auto& o = scene.create("sheet");
    auto* s = o.addComponent<Sprite>();
    s->setTexture(sheet);
    s->size = {4, 4}; // the mark is the quad's left unit: x from -2 to -1
    // Both ways of drawing a quad: textured triangles, and turned copies.
    for (bool copies : {false, true}) {
        renderer->setTurnedCopies(copies);
        for (const SheetCase& c : cases) {
            s->textureScale = c.scale;
            s->textureOffset = c.offset;
            o.setLocalScale(c.objectScale);
            o.setRotation(c.rotation);
            frame();
            Rgb cell = cellColor(c.column, c.rowFromTop), mark{0, 0, 0};
            std::string what = std::string(c.what) + (copies ? ", copied" : ", triangles");
            EXPECT_PRED3(near, at({0, 0}), cell, 2) << what << ": " << at({0, 0});
            EXPECT_PRED3(near, at(c.mark), mark, 2) << what << ": " << at(c.mark);
            EXPECT_PRED3(near, at(c.mark * -1), cell, 2) << what << ": " << at(c.mark * -1);
            EXPECT_EQ(at({2.5f, 0}), kWhite) << what << ": nothing outside the quad";
        }
    }
}

TEST_F(RenderTest, NearerSpritesAreDrawnOverFartherOnes) {
    struct Case {
        const char* what;
        float redZ, blueZ;
        bool redFirst;
        Rgb overlap;
    };
    const Case cases[] = {
        {"near made first", 1, 5, true, kRed},
        {"near made last", 1, 5, false, kRed},
        {"far made last", 5, 1, true, kBlue},
        {"equal depth: tree order", 2, 2, true, kBlue},
        {"equal depth, other order", 2, 2, false, kRed},
    };
    for (const Case& c : cases) {
        SceneObject* red = nullptr;
        SceneObject* blue = nullptr;
        if (c.redFirst) red = &quad("red", {-0.5f, 0, c.redZ}, kRed);
        blue = &quad("blue", {0.5f, 0, c.blueZ}, kBlue);
        if (!c.redFirst) red = &quad("red", {-0.5f, 0, c.redZ}, kRed);
        frame();
        EXPECT_EQ(at({0, 0}), c.overlap) << c.what;
        EXPECT_EQ(at({-1.3f, 0}), kRed) << c.what;
        EXPECT_EQ(at({1.3f, 0}), kBlue) << c.what;
        red->destroy();
        blue->destroy();
    }
}

TEST_F(RenderTest, DepthOfAChildAddsToItsParents) {
    auto& far = quad("far parent", {0, 0, 6}, kBlue);
    auto& child = quad("child", {0, 0, -1}, kRed, 1);
    child.setParent(&far, false);
    quad("between", {0, 0, 4}, {0, 255, 0}, 1.5f);
    frame();
    EXPECT_EQ(at({0, 0}), (Rgb{0, 255, 0})) << "the child is at depth 5, behind the green";
    child.setLocalPosition({0, 0, -5});
    frame();
    EXPECT_EQ(at({0, 0}), kRed) << "now at depth 1, in front";
}

TEST_F(RenderTest, HiddenSpritesAreNotDrawn) {
    struct Case {
        const char* what;
        void (*hide)(SceneObject& parent, SceneObject& o, Sprite& s);
        bool shown;
    };
    const Case cases[] = {
        {"renderer off", [](SceneObject&, SceneObject&, Sprite& s) { s.rendererEnabled = false; },
         false},
        {"object inactive", [](SceneObject&, SceneObject& o, Sprite&) { o.setActive(false); },
         false},
        {"parent inactive", [](SceneObject& p, SceneObject&, Sprite&) { p.setActive(false); },
         false},
        {"component disabled: the renderer switch alone hides",
         [](SceneObject&, SceneObject&, Sprite& s) { s.setEnabled(false); }, true},
        {"no size and no texture", [](SceneObject&, SceneObject&, Sprite& s) { s.size = {}; },
         false},
    };
    for (const Case& c : cases) {
        auto& parent = scene.create("parent");
        auto& o = quad("red", {0, 0, 0}, kRed);
        o.setParent(&parent);
        c.hide(parent, o, *o.getComponent<Sprite>());
        frame();
        EXPECT_EQ(at({0, 0}), c.shown ? kRed : kWhite) << c.what;
        parent.destroy();
    }
}

TEST_F(RenderTest, ColourTintsTheTextureAndTweensDriveIt) {
    auto& o = scene.create("tinted");
    auto* s = o.addComponent<Sprite>();
    s->setTexture(solid(8, 8, {200, 200, 200}));
    s->size = {2, 2};
    s->color = {1, 0.5f, 0.25f, 1};
    frame();
    EXPECT_PRED3(near, at({0, 0}), (Rgb{200, 100, 50}), 2) << at({0, 0});

    cam->background = {0, 0, 0, 1};
    s->color = {1, 1, 1, 0.5f};
    frame();
    EXPECT_PRED3(near, at({0, 0}), (Rgb{100, 100, 100}), 2) << "half alpha over black";

    s->color = {1, 1, 1, 1};
    scene.tweens().colorTo(o, {.g = 0}, {.duration = 0});
    frame();
    EXPECT_PRED3(near, at({0, 0}), (Rgb{200, 0, 200}), 2) << "a colour tween reaches the sprite";
}

TEST_F(RenderTest, TextureSizeGivesTheQuadSizeWhenNoneIsSet) {
    auto& o = scene.create("picture");
    auto* s = o.addComponent<Sprite>();
    s->setTexture(solid(100, 200, kRed)); // 1 × 2 world units
    frame();
    EXPECT_EQ(at({0.4f, 0.9f}), kRed);
    EXPECT_EQ(at({0.6f, 0}), kWhite);
    EXPECT_EQ(at({0, 1.1f}), kWhite);
    o.setLocalScale({2, 0.5f, 1});
    frame();
    EXPECT_EQ(at({0.9f, 0.4f}), kRed) << "the object's scale stretches the quad";
    EXPECT_EQ(at({0, 0.6f}), kWhite);
    s->pixelsPerUnit = 200; // the picture now counts half a unit by 1 unit
    frame();
    EXPECT_EQ(at({0.4f, 0.2f}), kRed);
    EXPECT_EQ(at({0.6f, 0.2f}), kWhite);
}

// The box around the pixels darker than the background, in pixels from the top left.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1, count = 0;
};
Box darkPixels(const std::vector<unsigned char>& rgb, int w, int h, int fromRow = 0,
               int toRow = INT_MAX) {
    Box b;
    for (int y = fromRow; y < std::min(h, toRow); ++y)
        for (int x = 0; x < w; ++x)
            if (rgb[std::size_t(y * w + x) * 3] < 128) {
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
                ++b.count;
            }
    return b;
}

TEST_F(RenderTest, TextLabelDrawsItsTextCentredAtItsSize) {
    ASSERT_FALSE(TextLabel::defaultFontFile().empty()) << "Andika or DejaVu Sans is needed";
    auto& o = scene.create("label");
    o.setPosition({0, 0, 0});
    auto* l = o.addComponent<TextLabel>();
    l->text = "Hello";
    l->fontSize = 1; // 24 pixels a line
    l->color = {0, 0, 0, 1};
    frame();
    Box b = darkPixels(rgb, kW, kH);
    ASSERT_GT(b.count, 50);
    EXPECT_NEAR((b.left + b.right) / 2.0, kW / 2.0, 3) << "centred across";
    EXPECT_NEAR((b.top + b.bottom) / 2.0, kH / 2.0, 6) << "centred up and down";
    EXPECT_GT(b.bottom - b.top, 7) << "capitals are about half a line high";
    EXPECT_LT(b.bottom - b.top, 26);

    l->fontSize = 2;
    frame();
    Box big = darkPixels(rgb, kW, kH);
    EXPECT_NEAR(double(big.right - big.left), 2.0 * (b.right - b.left), 6) << "twice the size";

    l->rendererEnabled = false;
    frame();
    EXPECT_EQ(darkPixels(rgb, kW, kH).count, 0);
}

// Labels of one size share one open face; another size is another face, and a face no
// label holds is closed.
TEST(TtfFontTest, OneFaceIsOpenedPerFileAndSize) {
    const std::string& file = TextLabel::defaultFontFile();
    ASSERT_FALSE(file.empty()) << "Andika or DejaVu Sans is needed";
    auto a = TtfFont::shared(file, 20);
    auto b = TtfFont::shared(file, 20);
    auto c = TtfFont::shared(file, 30);
    ASSERT_TRUE(a && c);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(c->points(), 30);
    EXPECT_EQ(TtfFont::lineSkipOf(file, 20), a->lineSkip());
    std::weak_ptr<TtfFont> gone = a;
    a.reset();
    b.reset();
    EXPECT_TRUE(gone.expired()) << "no label holds it";
    EXPECT_EQ(TtfFont::shared("/no/such/font.ttf", 20), nullptr);
    Log::clear();
}

TEST_F(RenderTest, TextLabelAlignsItsLines) {
    ASSERT_FALSE(TextLabel::defaultFontFile().empty());
    auto& o = scene.create("label");
    auto* l = o.addComponent<TextLabel>();
    l->text = "I\nWWWWWWWW";
    l->fontSize = 1;
    struct Case {
        const char* alignment;
        int expectedCentre; // of the short first line, pixels from the left
    };
    frame();
    Box block = darkPixels(rgb, kW, kH);
    const int topLineEnd = block.top + 20;
    const Case cases[] = {{"left", block.left}, {"center", kW / 2}, {"right", block.right}};
    for (const Case& c : cases) {
        l->alignment = c.alignment;
        frame();
        Box first = darkPixels(rgb, kW, kH, 0, topLineEnd);
        ASSERT_GT(first.count, 0) << c.alignment;
        EXPECT_NEAR((first.left + first.right) / 2.0, c.expectedCentre, 6) << c.alignment;
    }
}

TEST_F(RenderTest, OffscreenTargetTakesItsOwnSizeAndAspect) {
    quad("square", {0, 0, 0}, kRed, 2);
    std::vector<unsigned char> shot;
    struct Case {
        float aspect;
        int expectedWidth; // of the 2-unit square in a 100 × 50 picture
    };
    // The screen's view is 13.3 units wide; with aspect 1 it is 10 units wide.
    const Case cases[] = {{0, 15}, {1, 20}};
    for (const Case& c : cases) {
        ASSERT_TRUE(renderer->renderToTarget(scene, 100, 50, shot, c.aspect));
        ASSERT_EQ(shot.size(), 100u * 50 * 3);
        int row = 25, width = 0;
        for (int x = 0; x < 100; ++x)
            width += shot[std::size_t(row * 100 + x) * 3 + 1] == 0;
        EXPECT_NEAR(width, c.expectedWidth, 1) << "aspect " << c.aspect;
        int height = 0;
        for (int y = 0; y < 50; ++y)
            height += shot[std::size_t(y * 100 + 50) * 3 + 1] == 0;
        EXPECT_NEAR(height, 10, 1);
    }
    EXPECT_FALSE(renderer->renderToTarget(scene, 0, 50, shot));
}

// A capture drawn in the middle of a frame sees the scene as it stands at that moment:
// what was hidden for it only, and shown again at once, stays on the screen's frame.
class Capture : public Component {
    PAVO_COMPONENT(Capture)
public:
    SceneObject* cache = nullptr;
    std::vector<unsigned char> shot;
    bool drawn = false;
    void update() override {
        cache->setActive(false);
        drawn = scene().renderToTarget(32, 32, shot);
        cache->setActive(true);
    }
};

TEST_F(RenderTest, TheSceneDrawsAPictureMidFrameThroughItsRenderer) {
    SceneObject& red = quad("red", {0, 0, 0}, kRed, 4);
    auto* capture = scene.create("Capture").addComponent<Capture>();
    capture->cache = &red;
    frame();
    ASSERT_TRUE(capture->drawn);
    ASSERT_EQ(capture->shot.size(), 32u * 32 * 3);
    const unsigned char* middle = &capture->shot[std::size_t(16 * 32 + 16) * 3];
    EXPECT_EQ((Rgb{middle[0], middle[1], middle[2]}), kWhite) << "drawn while hidden";
    EXPECT_EQ(at({0, 0}), kRed) << "the screen's frame shows it again";
    std::vector<unsigned char> outside;
    EXPECT_FALSE(scene.renderToTarget(32, 32, outside)) << "no renderer between frames";
}

TEST_F(RenderTest, TargetRenderLeavesTheScreenFrameAlone) {
    quad("red", {0, 0, 0}, kRed);
    frame();
    std::vector<unsigned char> shot;
    cam->background = {0, 0, 1, 1};
    ASSERT_TRUE(renderer->renderToTarget(scene, 64, 64, shot));
    EXPECT_EQ(shot[2], 255) << "the target was cleared with the new background";
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->readPixels(rgb, w, h));
    EXPECT_EQ(at({3, 3}), kWhite) << "the screen's frame still holds the last render";
    EXPECT_EQ(at({0, 0}), kRed);
}

TEST_F(RenderTest, NothingToReadBeforeTheFirstFrameAndNoCameraClearsToBlack) {
    int w = 0, h = 0;
    EXPECT_FALSE(renderer->readPixels(rgb, w, h));
    cam->object().setActive(false);
    quad("red", {0, 0, 0}, kRed);
    frame();
    frame();
    EXPECT_EQ(at({0, 0}), (Rgb{0, 0, 0}));
    int warnings = 0;
    for (auto& line : Log::lines())
        warnings += line.text.find("no main camera") != std::string::npos;
    EXPECT_EQ(warnings, 1) << "said once, not every frame";
}

TEST_F(RenderTest, TexturesOutliveTheirRendererAndUploadAgain) {
    auto tex = solid(4, 4, kBlue);
    auto& o = scene.create("blue");
    auto* s = o.addComponent<Sprite>();
    s->setTexture(tex);
    s->size = {2, 2};
    frame();
    EXPECT_NE(tex->backendData(), nullptr);
    renderer.reset();
    EXPECT_EQ(tex->backendData(), nullptr) << "the renderer took its copy back";
    renderer = SdlRenderer::offscreen(kW, kH);
    ASSERT_NE(renderer, nullptr);
    frame();
    EXPECT_EQ(at({0, 0}), kBlue);
}

// A headless frame's pixels are made when they are read, and are what drawing at once
// would have made, even when the picture's last owner let go of it in between; a frame
// nobody read is forgotten by the next.
TEST_F(RenderTest, AFrameDrawnOnlyWhenReadShowsWhatItWouldHaveShown) {
    auto& o = scene.create("sheet");
    auto* s = o.addComponent<Sprite>();
    s->setTexture(spriteSheet());
    s->size = {4, 4};
    quad("red", {3, 0, -1}, kRed);
    auto& later = quad("blue", {-3, 0, -1}, kBlue);
    later.setActive(false);
    frame();
    const std::vector<unsigned char> atOnce = rgb;

    renderer = SdlRenderer::offscreen(kW, kH);
    ASSERT_NE(renderer, nullptr);
    renderer->drawOnlyWhenRead(true);
    later.setActive(true);
    scene.frame(1 / 60.f, Input{}, renderer.get()); // never read
    later.setActive(false);
    scene.frame(1 / 60.f, Input{}, renderer.get());
    s->setTexture(std::shared_ptr<Texture>{}); // its only owner lets go before the read
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->readPixels(rgb, w, h));
    EXPECT_EQ(rgb, atOnce);
}

TEST_F(RenderTest, SpriteLoadsItsTexturePathOnceFromTheStore) {
    test::TempDir dir;
    Image red{2, 2, 3, std::vector<unsigned char>(12, 0)};
    for (int i = 0; i < 4; ++i)
        red.pixels[std::size_t(i) * 3] = 255;
    ASSERT_TRUE(ImageIo::savePng(dir.str() + "/red.png", red));
    Resources store(dir.str(), nullptr);
    platform.resources = &store;
    auto make = [&](const std::string& path, float x) {
        auto& o = scene.create(path);
        o.setPosition({x, 0, 0});
        auto* s = o.addComponent<Sprite>();
        s->texture.path = path;
        s->size = {1, 1};
        return s;
    };
    Sprite* found = make("red", -2);
    Sprite* missing = make("nothing/here", 2);
    frame();
    std::size_t linesAfterFirst = Log::lines().size();
    frame();
    EXPECT_EQ(at({-2, 0}), kRed);
    EXPECT_NE(found->texture.texture, nullptr);
    EXPECT_EQ(at({2, 0}), kWhite) << "a texture that does not load draws nothing";
    EXPECT_EQ(missing->texture.texture, nullptr);
    EXPECT_GE(linesAfterFirst, 1u);
    EXPECT_EQ(Log::lines().size(), linesAfterFirst) << "the failed load is not retried";
}

// Once uploaded, a store picture keeps no pixels of ours; a second renderer (a resized
// headless frame) reads them again from the file and draws the same.
TEST_F(RenderTest, StorePicturesDropTheirPixelsOnceUploaded) {
    test::TempDir dir;
    Image red{2, 2, 3, std::vector<unsigned char>(12, 0)};
    for (int i = 0; i < 4; ++i)
        red.pixels[std::size_t(i) * 3] = 255;
    ASSERT_TRUE(ImageIo::savePng(dir.str() + "/red.png", red));
    Resources store(dir.str(), nullptr);
    auto& o = scene.create("red");
    auto* s = o.addComponent<Sprite>();
    s->setTexture(store.texture("red"));
    s->size = {2, 2};
    EXPECT_EQ(store.stats().pictureBytes, 16u);
    frame();
    EXPECT_EQ(at({0, 0}), kRed);
    EXPECT_EQ(store.stats().pictureBytes, 0u);
    EXPECT_EQ(renderer->uploadedBytes(), 16u);
    renderer = SdlRenderer::offscreen(kW, kH);
    ASSERT_NE(renderer, nullptr);
    frame();
    EXPECT_EQ(at({0, 0}), kRed);
    EXPECT_EQ(store.stats().pictureBytes, 0u);
    EXPECT_EQ(store.stats().pictureDecodes, 1);
}

// A window's GPU renderer holds a picture with the detail it shows, with room for a pop,
// and makes it again from its file when it is shown larger; headless frames hold it whole.
TEST_F(RenderTest, AWindowHoldsPicturesWithTheDetailItShows) {
    test::TempDir dir;
    Image red{100, 100, 3, std::vector<unsigned char>(100 * 100 * 3, 0)};
    for (std::size_t i = 0; i < red.pixels.size(); i += 3)
        red.pixels[i] = 255;
    ASSERT_TRUE(ImageIo::savePng(dir.str() + "/red.png", red));
    Resources store(dir.str(), nullptr);
    auto& o = scene.create("red");
    auto* s = o.addComponent<Sprite>();
    s->setTexture(store.texture("red"));
    s->pixelsPerUnit = 100; // 1 unit square: 24 of the view's pixels for 100 of its own
    frame();
    EXPECT_EQ(renderer->uploadedBytes(), 100u * 100u * 4u) << "headless: whole";

    renderer = SdlRenderer::offscreen(kW, kH);
    ASSERT_NE(renderer, nullptr);
    renderer->fitDetail(true);
    frame();
    // 24 / 100 with a quarter more room, in eighths: 3/8 of each side.
    EXPECT_EQ(renderer->uploadedBytes(), 38u * 38u * 4u);
    EXPECT_EQ(at({0, 0}), kRed);
    EXPECT_EQ(at({0.4f, 0.4f}), kRed) << "drawn at its full size";
    EXPECT_EQ(at({0.6f, 0}), kWhite);
    std::vector<unsigned char> photo;
    ASSERT_TRUE(renderer->renderToTarget(scene, 4 * kW, 4 * kH, photo));
    EXPECT_EQ(renderer->uploadedBytes(), 38u * 38u * 4u) << "a capture takes what is held";
    o.setLocalScale({1.1f, 1.1f, 1}); // a pop: within the room
    frame();
    EXPECT_EQ(renderer->uploadedBytes(), 38u * 38u * 4u) << "not made again";
    o.setLocalScale({4, 4, 1}); // shown four times larger: whole again, from the file
    frame();
    EXPECT_EQ(renderer->uploadedBytes(), 100u * 100u * 4u);
    EXPECT_EQ(at({1.9f, 1.9f}), kRed);
    EXPECT_EQ(store.stats().pictureBytes, 0u) << "our copy dropped again";
    o.setLocalScale({1, 1, 1}); // smaller again: what it holds is enough
    frame();
    EXPECT_EQ(renderer->uploadedBytes(), 100u * 100u * 4u);
}

// Behind an opaque picture that fills the view nothing is drawn or decoded for the frame;
// the hidden pictures are made ready one a frame. A cover that lets anything show through
// hides nothing.
TEST_F(RenderTest, AnOpaqueCoverHidesWhatLiesBehindItFromDecoding) {
    test::TempDir dir;
    saveHiddenPictures(dir);
    struct Case {
        const char* what;
        float alpha, turn, side;
        int holeAlpha; ///< alpha of one corner pixel of the cover's picture
        bool hides;
    };
    const Case cases[] = {
        {"opaque and filling", 1, 0, 15, 255, true},
        {"see-through tint", 0.5f, 0, 15, 255, false},
        {"a transparent pixel", 1, 0, 15, 0, false},
        {"turned", 1, 10, 15, 255, false},
        {"smaller than the view", 1, 0, 8, 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene sc{platform};
        Resources store(dir.str(), nullptr);
        platform.resources = &store;
        auto& camera = sc.create("Main Camera");
        camera.addComponent<Camera>()->designWidth = 0;
        camera.setPosition({0, 0, -10});
        auto& cover = sc.create("cover");
        cover.setPosition({0, 0, -1});
        cover.setRotation(c.turn);
        auto* cs = cover.addComponent<Sprite>();
        auto picture = solid(4, 4, kBlue);
        std::vector<unsigned char> px = picture->pixels();
        px[3] = std::uint8_t(c.holeAlpha);
        cs->setTexture(std::make_shared<Texture>(4, 4, std::move(px)));
        cs->size = {c.side * 4 / 3, c.side};
        cs->color.a = c.alpha;
        addHiddenSprites(sc);
        sc.frame(1 / 60.f, Input{}, renderer.get());
        EXPECT_EQ(store.stats().pictureDecodes, c.hides ? 1 : 2) << "one hidden picture a frame";
        sc.frame(1 / 60.f, Input{}, renderer.get());
        EXPECT_EQ(store.stats().pictureDecodes, 2);
        int w = 0, h = 0;
        ASSERT_TRUE(renderer->readPixels(rgb, w, h));
        if (c.hides) {
            EXPECT_EQ(at({0, 0}), kBlue);
        }
        cover.setActive(false);
        sc.frame(1 / 60.f, Input{}, renderer.get());
        ASSERT_TRUE(renderer->readPixels(rgb, w, h));
        EXPECT_EQ(at({0, 0}), kRed) << "shown at once when the cover goes";
        platform.resources = nullptr;
    }
}

// ---- leaving out what cannot show -----------------------------------------------------------

TEST(TextureAlpha, TellsOpaqueAndInvisiblePicturesApart) {
    struct Case {
        const char* what;
        std::vector<int> alphas;
        bool opaque, invisible;
    };
    const Case cases[] = {
        {"all full", {255, 255, 255, 255}, true, false},
        {"all clear", {0, 0, 0, 0}, false, true},
        {"one clear pixel", {255, 255, 0, 255}, false, false},
        {"one faint pixel", {0, 0, 1, 0}, false, false},
        {"soft edge", {255, 128, 255, 255}, false, false},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> px;
        for (int a : c.alphas)
            px.insert(px.end(), {10, 20, 30, (unsigned char)a});
        Texture t(2, 2, std::move(px));
        EXPECT_EQ(t.opaque(), c.opaque) << c.what;
        EXPECT_EQ(t.invisible(), c.invisible) << c.what;
    }
    Texture empty(0, 0, {});
    EXPECT_FALSE(empty.opaque());
    EXPECT_FALSE(empty.invisible());
}

// Sprites outside the view, clear pictures and clear tints are not sent, and an upright
// opaque picture is copied without blending; the picture is the same to the last pixel.
TEST_F(RenderTest, LeavingOutWhatCannotShowKeepsEveryPixel) {
    auto picture = [&](const std::string& name, std::shared_ptr<Texture> t, Vec3 at, float turn) {
        auto& o = scene.create(name);
        o.setPosition(at);
        o.setRotation(turn);
        auto* s = o.addComponent<Sprite>();
        s->setTexture(std::move(t));
        s->pixelsPerUnit = 10;
        return s;
    };
    picture("paper", solid(180, 100, {240, 230, 200}), {0, 0, 5}, 0);
    picture("turned", solid(30, 30, {20, 140, 60}), {2, 1, 4}, 30);
    picture("upright", solid(20, 20, {200, 40, 40}), {-3, -1, 3}, 0);
    picture("glass", solid(40, 20, {0, 0, 255}, 100), {-1, 1, 2}, 10);
    picture("empty", solid(40, 40, {0, 0, 0}, 0), {0, 0, 1}, 0);
    picture("faded", solid(40, 40, {0, 0, 0}), {1, -1, 1}, 0)->color.a = 0;
    picture("far right", solid(20, 20, {0, 0, 0}), {30, 0, 1}, 45);
    picture("far below", solid(20, 20, {0, 0, 0}), {0, -12, 1}, 0);
    quad("plain", {-4, 2, 1}, kRed, 1);

    std::vector<SdlRenderer::DrawCall> all, lean;
    renderer->setSkipHidden(false);
    renderer->recordInto(&all);
    frame();
    const std::vector<unsigned char> everything = rgb;
    renderer->setSkipHidden(true);
    renderer->recordInto(&lean);
    frame();
    renderer->recordInto(nullptr);
    EXPECT_EQ(rgb, everything);
    EXPECT_EQ(at({0, -3}), (Rgb{240, 230, 200})) << "the paper shows";
    EXPECT_EQ(all.size(), lean.size() + 4) << "the clear, the faded and the two far ones";
    auto blendOf = [&](SDL_BlendMode mode) {
        return std::count_if(lean.begin(), lean.end(),
                             [&](const SdlRenderer::DrawCall& c) { return c.blend == mode; });
    };
    EXPECT_EQ(blendOf(SDL_BLENDMODE_NONE), 2) << "the paper and the upright picture";
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(),
                      [](const SdlRenderer::DrawCall& c) { return c.blend == SDL_BLENDMODE_NONE; }),
        0);
}

// ---- clear margins left out ----------------------------------------------------------------

// A picture of `w` × `h` clear pixels, with the pixels at `seen` given alpha `alpha`.
std::shared_ptr<Texture> dots(int w, int h, const std::vector<std::pair<int, int>>& seen,
                              int alpha = 255) {
    std::vector<unsigned char> px(std::size_t(w) * std::size_t(h) * 4, 0);
    for (auto [x, y] : seen)
        px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4 + 3] = (unsigned char)alpha;
    return std::make_shared<Texture>(w, h, std::move(px));
}

TEST(TextureAlpha, FindsTheBoxOfWhatShowsInsideARectangle) {
    // Rows wider than one 64-pixel word: the box is found across words.
    auto t = dots(150, 6, {{3, 1}, {70, 4}, {140, 2}, {65, 5}}, 1);
    struct Case {
        const char* what;
        PixelRect within, box;
    };
    const Case cases[] = {
        {"the whole picture", {0, 0, 150, 6}, {3, 1, 138, 5}},
        {"one word", {0, 0, 64, 6}, {3, 1, 1, 1}},
        {"across two words", {60, 0, 20, 6}, {65, 4, 6, 2}},
        {"a pixel on its own", {139, 1, 3, 3}, {140, 2, 1, 1}},
        {"nothing there", {10, 0, 40, 6}, {}},
        {"reaching past the edges", {-20, -5, 100, 8}, {3, 1, 1, 1}},
        {"wholly outside", {200, 0, 10, 6}, {}},
        {"no area", {3, 1, 0, 5}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t->visibleBox(c.within), c.box) << c.what;
    // Opaque and clear pictures answer without looking at pixels.
    EXPECT_EQ(solid(8, 8, kRed)->visibleBox({-2, 2, 20, 3}), (PixelRect{0, 2, 8, 3}));
    EXPECT_EQ(solid(8, 8, kRed, 0)->visibleBox({0, 0, 8, 8}), PixelRect{});
}

TEST(TextureAlpha, TheBoxHoldsOncePixelsAreDropped) {
    std::vector<unsigned char> px(16 * 16 * 4, 0);
    px[(5 * 16 + 9) * 4 + 3] = 200;
    Texture t(16, 16, px, "dot.png");
    t.setSource([px] { return px; });
    ASSERT_TRUE(t.dropPixels());
    EXPECT_EQ(t.visibleBox({0, 0, 16, 16}), (PixelRect{9, 5, 1, 1}));
}

// A 4 × 4 sheet of 32-pixel cells in which each cell shows only a block of opaque texels,
// each texel's red and green giving its own x and y; the rest is clear.
std::shared_ptr<Texture> codedSheet(PixelRect block) {
    std::vector<unsigned char> px(128 * 128 * 4, 0);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const int cx = x % 32, cy = y % 32;
            if (cx < block.x || cy < block.y || cx >= block.x + block.w || cy >= block.y + block.h)
                continue;
            unsigned char* p = &px[std::size_t(y * 128 + x) * 4];
            p[0] = (unsigned char)(2 * x), p[1] = (unsigned char)(2 * y), p[2] = 100, p[3] = 255;
        }
    return std::make_shared<Texture>(128, 128, std::move(px));
}

// Two frames drawn from the coded sheet: pixels showing the paper in one and a texel in the
// other, and the largest gap in x or y between the texels both show at one pixel.
struct TexelGap {
    int uncovered = 0, covered = 0, largest = 0;
};
TexelGap compare(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    TexelGap g;
    for (std::size_t i = 0; i < a.size(); i += 3) {
        const bool inA = a[i + 2] == 100, inB = b[i + 2] == 100;
        g.covered += inA;
        if (inA != inB) ++g.uncovered;
        if (inA && inB)
            g.largest =
                std::max({g.largest, std::abs(a[i] - b[i]) / 2, std::abs(a[i + 1] - b[i + 1]) / 2});
    }
    return g;
}

// A sprite-sheet cell and a whole picture, scaled, mirrored and turned, drawn with their clear
// margins left out: each lands where it did (every pixel shows the texel it showed or the next
// one, and at most its outline of pixels changes between paper and picture), and what goes
// to SDL is the block and a texel of margin, not the cell.
TEST_F(RenderTest, APictureCutToWhatShowsLandsWhereItWas) {
    const PixelRect block{7, 11, 12, 9};
    auto sheet = codedSheet(block);
    struct Case {
        const char* what;
        Vec2 scale, offset;
        Vec3 objectScale;
        float rotation;
        bool copies;
        PixelRect cut; ///< the texels of the sheet sent: the block and a texel around
    };
    const PixelRect c{block.x - 1, block.y - 1, block.w + 2, block.h + 2};
    const Case cases[] = {
        {"a cell, upright",
         {0.25f, 0.25f},
         {0.5f, 0.75f},
         {1, 1, 1},
         0,
         true,
         {64 + c.x, c.y, c.w, c.h}},
        {"a cell, mirrored",
         {-0.25f, 0.25f},
         {0.75f, 0.25f},
         {1, 1, 1},
         0,
         true,
         {64 + c.x, 64 + c.y, c.w, c.h}},
        {"a cell, stretched and turned",
         {0.25f, 0.25f},
         {0.25f, 0},
         {1.3f, 0.8f, 1},
         33,
         true,
         {32 + c.x, 96 + c.y, c.w, c.h}},
        {"a cell, mirrored by the scale and turned",
         {0.25f, 0.25f},
         {0, 0.5f},
         {-1, 1, 1},
         140,
         true,
         {c.x, 32 + c.y, c.w, c.h}},
        {"the whole sheet, turned",
         {1, 1},
         {0, 0},
         {1.2f, 1.2f, 1},
         20,
         true,
         {c.x, c.y, 96 + c.w, 96 + c.h}},
        {"a cell as triangles, turned",
         {0.25f, 0.25f},
         {0.5f, 0.75f},
         {1.2f, 1, 1},
         25,
         false,
         {64 + c.x, c.y, c.w, c.h}},
    };
    auto& o = scene.create("sheet");
    auto* s = o.addComponent<Sprite>();
    s->setTexture(sheet);
    s->size = {5, 5}; // 120 pixels
    for (const Case& k : cases) {
        // The outline of the blocks shown, in pixels at most.
        const bool sheetWhole = k.scale.y == 1;
        const float texelPixels = 120 * std::max(std::abs(k.objectScale.x), k.objectScale.y) /
                                  (sheetWhole ? 128.f : 32.f);
        const float outline = (sheetWhole ? 16 : 1) * 2 * (block.w + block.h) * texelPixels;
        renderer->setTurnedCopies(k.copies);
        s->textureScale = k.scale;
        s->textureOffset = k.offset;
        o.setLocalScale(k.objectScale);
        o.setRotation(k.rotation);
        renderer->setSkipHidden(false);
        frame();
        const std::vector<unsigned char> whole = rgb;
        std::vector<SdlRenderer::DrawCall> calls;
        renderer->setSkipHidden(true);
        renderer->recordInto(&calls);
        frame();
        renderer->recordInto(nullptr);
        const TexelGap gap = compare(whole, rgb);
        EXPECT_GT(gap.covered, 400) << k.what << ": the picture shows";
        EXPECT_LE(gap.largest, 1) << k.what;
        EXPECT_LE(gap.uncovered, 2 * outline) << k.what << ": two pixels of its outline";
        ASSERT_EQ(calls.size(), 2u) << k.what << ": the clear and the picture";
        const SdlRenderer::DrawCall& d = calls[1];
        if (k.copies) {
            ASSERT_EQ(d.kind, SdlRenderer::DrawCall::Kind::Copy) << k.what;
            // The cut may reach up to four pixels further into the margin on each side, to
            // step in phase with the whole copy.
            const float further = 2 * (4 / texelPixels + 1);
            EXPECT_LE(d.src.x, k.cut.x) << k.what;
            EXPECT_LE(d.src.y, k.cut.y) << k.what;
            EXPECT_GE(d.src.x + d.src.w, k.cut.x + k.cut.w) << k.what;
            EXPECT_GE(d.src.y + d.src.h, k.cut.y + k.cut.h) << k.what;
            EXPECT_LE(d.src.w, k.cut.w + further) << k.what;
            EXPECT_LE(d.src.h, k.cut.h + further) << k.what;
        } else {
            ASSERT_EQ(d.kind, SdlRenderer::DrawCall::Kind::Geometry) << k.what;
            float u0 = 1, u1 = 0;
            for (const SDL_Vertex& p : d.vertices)
                u0 = std::min(u0, p.tex_coord.x), u1 = std::max(u1, p.tex_coord.x);
            EXPECT_NEAR(u0 * 128, k.cut.x, 1e-3) << k.what;
            EXPECT_NEAR(u1 * 128, k.cut.x + k.cut.w, 1e-3) << k.what;
        }
    }
}

// A window holds a partly clear picture as the parts of it that show, laid together in a
// smaller picture: each cell of a sheet, scaled, mirrored or turned, draws as it did from the
// whole picture, smoothly scaled as in a window. A quad that shows more than one part (the
// whole sheet after one of its cells) has the picture held whole again.
TEST_F(RenderTest, APictureHeldAsItsPartsDrawsAsItDidWhole) {
    auto sheet = codedSheet({7, 11, 12, 9});
    struct Case {
        const char* what;
        Vec2 scale, offset;
        Vec3 objectScale;
        float rotation;
        float side = 5; ///< 120 pixels for the sheet's 128 texels
    };
    const Case cases[] = {
        {"a cell, upright", {0.25f, 0.25f}, {0.5f, 0.75f}, {1, 1, 1}, 0},
        {"a cell, mirrored", {-0.25f, 0.25f}, {0.75f, 0.25f}, {1, 1, 1}, 0},
        {"a cell, stretched and turned", {0.25f, 0.25f}, {0.25f, 0}, {1.3f, 0.8f, 1}, 33},
        {"a cell, small: less detail", {0.25f, 0.25f}, {0, 0.5f}, {1, 1, 1}, 0, 1.5f},
        {"the whole sheet", {1, 1}, {0, 0}, {1, 1, 1}, 10},
    };
    auto& o = scene.create("sheet");
    auto* s = o.addComponent<Sprite>();
    s->setTexture(sheet);
    auto show = [&](const Case& k) {
        s->size = {k.side, k.side};
        s->textureScale = k.scale;
        s->textureOffset = k.offset;
        o.setLocalScale(k.objectScale);
        o.setRotation(k.rotation);
        frame();
    };
    auto windowLike = [&](bool parts) {
        renderer = SdlRenderer::offscreen(kW, kH);
        ASSERT_NE(renderer, nullptr);
        renderer->setTurnedCopies(false);
        renderer->setSmoothScaling(true);
        renderer->fitDetail(true);
        renderer->packParts(parts);
    };
    auto largestGap = [](const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
        int gap = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            gap = std::max(gap, std::abs(int(a[i]) - int(b[i])));
        return gap;
    };
    for (const Case& k : cases) {
        windowLike(false);
        show(k);
        const std::vector<unsigned char> whole = rgb;
        const std::size_t wholeBytes = renderer->uploadedBytes();
        windowLike(true);
        show(k);
        EXPECT_LE(largestGap(whole, rgb), 1) << k.what;
        EXPECT_GT(renderer->uploadedBytes(), 0u) << k.what;
        EXPECT_LT(renderer->uploadedBytes(), wholeBytes) << k.what << ": its clear margin left out";
        if (k.scale.y == 1) continue;
        EXPECT_LE(renderer->uploadedBytes(), wholeBytes / 2) << k.what;
        // Then the whole sheet from the same picture: held whole, drawn as whole.
        show(cases[4]);
        const std::vector<unsigned char> cut = rgb;
        const std::size_t cutBytes = renderer->uploadedBytes();
        windowLike(false);
        show(cases[4]);
        EXPECT_EQ(cutBytes, renderer->uploadedBytes()) << k.what << ", then the whole sheet";
        EXPECT_LE(largestGap(cut, rgb), 1) << k.what << ", then the whole sheet";
    }
}

// A cell with nothing in it is not sent at all.
TEST_F(RenderTest, AClearCellOfASheetIsNotSent) {
    auto& o = scene.create("sheet");
    auto* s = o.addComponent<Sprite>();
    s->setTexture(dots(64, 64, {{5, 5}})); // only the top left cell shows anything
    s->size = {4, 4};
    s->textureScale = {0.5f, 0.5f};
    std::vector<SdlRenderer::DrawCall> calls;
    renderer->recordInto(&calls);
    for (Vec2 offset : {Vec2{0, 0.5f}, Vec2{0.5f, 0}}) {
        calls.clear();
        s->textureOffset = offset;
        frame();
        EXPECT_EQ(calls.size(), offset.x == 0 ? 2u : 1u) << offset.x;
    }
    renderer->recordInto(nullptr);
}

// A 160 × 120 window on SDL's dummy video driver (a real window surface to draw on), its
// renderer, and a scene whose camera looks at it.
struct RenderWindow : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("pavo", 0, 0, 160, 120, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SdlRenderer::forWindow(window);
        ASSERT_NE(renderer, nullptr);
        platform.screenWidth = 160;
        platform.screenHeight = 120;
        world = std::make_unique<Scene>(platform);
        auto& o = world->create("Main Camera");
        cam = o.addComponent<Camera>();
        o.setPosition({0, 0, -10});
    }
    void TearDown() override {
        world.reset();
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    Platform platform;
    std::unique_ptr<Scene> world;
    Camera* cam = nullptr;
};

// The window's renderer draws straight into the window, except the frame a capture will
// read: that one goes through a frame it keeps, so that it can be read after it was shown.
// SDL's dummy video driver gives a real window surface to draw on.
TEST_F(RenderWindow, ReadsBackTheFrameACaptureAskedFor) {
    Scene& scene = *world;
    cam->background = {0, 0, 1, 1};
    {
        auto& o = scene.create("red");
        auto* s = o.addComponent<Sprite>();
        s->size = {2, 2};
        s->color = {1, 0, 0, 1};
        scene.frame(1 / 60.f, Input{}, renderer.get());
        std::vector<unsigned char> rgb;
        int w = 0, h = 0;
        EXPECT_FALSE(renderer->readPixels(rgb, w, h))
            << "a frame nobody captures is shown and gone";
        scene.captureAtEndOfFrame([&](const std::vector<unsigned char>& px, int pw, int ph) {
            rgb = px;
            w = pw;
            h = ph;
        });
        scene.frame(1 / 60.f, Input{}, renderer.get());
        ASSERT_EQ(w, 160);
        ASSERT_EQ(h, 120);
        auto pixel = [&](int x, int y) {
            const unsigned char* p = &rgb[std::size_t(y * w + x) * 3];
            return Rgb{p[0], p[1], p[2]};
        };
        EXPECT_EQ(pixel(80, 60), kRed);
        EXPECT_EQ(pixel(5, 5), kBlue);
    }
}

// A window shows again only a frame that would look different: the same quads with the
// same tints are not drawn twice, what moves out of view changes nothing, and a window
// uncovered is drawn again.
TEST_F(RenderWindow, DrawsAFrameOnlyWhenItWouldLookDifferent) {
    Scene& scene = *world;
    {
        auto& seen = scene.create("seen");
        seen.addComponent<Sprite>()->size = {2, 2};
        auto& away = scene.create("away");
        away.addComponent<Sprite>()->size = {1, 1};
        away.setPosition({40, 0, 0});
        std::vector<SdlRenderer::DrawCall> calls;
        renderer->recordInto(&calls);
        auto drawn = [&](const std::function<void()>& change) {
            calls.clear();
            change();
            scene.frame(1 / 60.f, Input{}, renderer.get());
            return !calls.empty();
        };
        EXPECT_TRUE(drawn([] {}));
        EXPECT_FALSE(drawn([] {})) << "nothing changed";
        EXPECT_FALSE(drawn([&] { away.setPosition({45, 0, 0}); })) << "moved out of view";
        EXPECT_TRUE(drawn([&] { seen.setPosition({1, 0, 0}); }));
        EXPECT_TRUE(drawn([&] {
            seen.getComponent<Sprite>()->color = {1, 0, 0, 1};
        })) << "a tint set by code, which no transform shows";
        EXPECT_FALSE(drawn([&] { scene.noteChange(); })) << "an event that changed nothing";
        EXPECT_TRUE(drawn([&] { renderer->redrawNext(); })) << "uncovered";
        renderer->recordInto(nullptr);
    }
}

// Behind an opaque cover a window makes the hidden pictures ready one a frame, each after
// the frame that found it is shown and ended: the first frame and its end-of-frame work
// never wait for a picture they do not show. A frame that is not shown makes none ready.
TEST_F(RenderWindow, MakesAHiddenPictureReadyOnlyOnceTheFrameThatHidItHasEnded) {
    test::TempDir dir;
    saveHiddenPictures(dir);
    Resources store(dir.str(), nullptr);
    platform.resources = &store;
    Scene& scene = *world;
    {
        cam->designWidth = 0;
        auto& cover = scene.create("cover");
        cover.setPosition({0, 0, -1});
        auto* cs = cover.addComponent<Sprite>();
        cs->setTexture(solid(4, 4, kBlue));
        cs->size = {20, 15};
        addHiddenSprites(scene);
        long decodesAtEnd = -1;
        scene.atEndOfFrame([&] { decodesAtEnd = store.stats().pictureDecodes; });
        scene.frame(1 / 60.f, Input{}, renderer.get());
        EXPECT_EQ(decodesAtEnd, 0) << "nothing hidden decoded within the frame";
        renderer->prepareHidden();
        EXPECT_EQ(store.stats().pictureDecodes, 1) << "one hidden picture after the frame";
        scene.frame(1 / 60.f, Input{}, renderer.get());
        renderer->prepareHidden();
        EXPECT_EQ(store.stats().pictureDecodes, 1) << "a frame that looks as shown is not shown";
        cs->color = {0.9f, 0.9f, 1, 1};
        scene.frame(1 / 60.f, Input{}, renderer.get());
        renderer->prepareHidden();
        EXPECT_EQ(store.stats().pictureDecodes, 2);
    }
    platform.resources = nullptr;
}

} // namespace
} // namespace pavo
