// The sheet of the shipped scene, its shapes showing their drawings, looks the same when the
// renderer leaves out the clear margins of the pictures as when it draws every texel: the
// cut pictures are sampled again, so a pixel may take the next texel along, and nothing
// more. And leaving the margins out is worth it on the shipped pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "composition/forme.h"
#include "platform/engine/scene_object.h"
#include "platform/files/scene_loader.h"
#include "platform/media/sdl_renderer.h"
#include "support/shipped_scene.h"

namespace pavo {
namespace {

// The shipped scene with `n` shapes dropped on the sheet in a grid, each of its own kind and
// colour, showing its drawing once the sheet has come to rest.
struct ShippedSheet : test::ShippedScene {
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::offscreen(kWidth, kHeight);

    explicit ShippedSheet(int n) : ShippedScene(5) {
        frames(60); // the dictionary prepares its entries
        SceneObject* formes = scene->find("Formes");
        for (int i = 0; i < n; ++i) {
            SceneObject* o = instantiate(*scene, "Forme", formes);
            auto* f = o->getComponent<_forme>();
            f->choisirUneForme(i);
            f->choisirUneCouleur(i % 5);
            f->dansLeMenu = false;
            o->setLayer(9);
            o->setPosition({-6.5f + 13.f * float(i % 5) / 4, -4 + 8.f * float(i / 5) / 3, 0});
            f->afficheDessin(false, 0, false);
        }
        frames(240);
    }
    void frames(int k) { ShippedScene::frames(k, renderer.get()); }
    // The pixels of the scene as it stands, drawn again, and the texels its copies took
    // from their pictures.
    std::vector<unsigned char> shot(bool trimmed, long& texelsSent) {
        std::vector<SdlRenderer::DrawCall> calls;
        renderer->setSkipHidden(trimmed);
        renderer->recordInto(&calls);
        renderer->render(*scene);
        renderer->recordInto(nullptr);
        texelsSent = 0;
        for (const SdlRenderer::DrawCall& c : calls)
            if (c.kind == SdlRenderer::DrawCall::Kind::Copy) texelsSent += long(c.src.w) * c.src.h;
        std::vector<unsigned char> rgb;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->readPixels(rgb, w, h));
        return rgb;
    }
};

TEST(TrimmedSheet, LooksAsTheWholePicturesDid) {
    ShippedSheet s(20);
    // A third of them caught mid-turn, as a turning shape is: turned copies are cut too.
    int i = 0;
    for (auto& o : s.scene->find("Formes")->children())
        if (i++ % 3 == 0) o->setRotation(o->rotation() + 17.f * float(i));
    long wholeTexels = 0, trimmedTexels = 0;
    const std::vector<unsigned char> whole = s.shot(false, wholeTexels);
    const std::vector<unsigned char> trimmed = s.shot(true, trimmedTexels);
    ASSERT_EQ(whole.size(), trimmed.size());
    long differ = 0, sum = 0;
    int largest = 0;
    for (std::size_t p = 0; p < whole.size(); p += 3) {
        int d = 0;
        for (int c = 0; c < 3; ++c)
            d = std::max(d, std::abs(whole[p + c] - trimmed[p + c]));
        differ += d > 0;
        sum += d;
        largest = std::max(largest, d);
    }
    const long pixels = long(whole.size() / 3);
    RecordProperty("differing_pixels", int(differ));
    RecordProperty("largest_difference", largest);
    std::cout << differ << " of " << pixels << " pixels differ, by " << double(sum) / double(pixels)
              << " levels on average and " << largest << " at most; texels sent " << trimmedTexels
              << " of " << wholeTexels << "\n";
    EXPECT_LT(differ, pixels / 100) << "under one pixel in a hundred";
    EXPECT_LT(double(sum) / double(pixels), 0.5) << "levels on average";
    EXPECT_LT(trimmedTexels, wholeTexels * 2 / 3) << "a third of the texels left out at least";
}

} // namespace
} // namespace pavo
