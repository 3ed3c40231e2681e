#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dictionary/dictionnaire.h"
#include "orientation/orientation_ecran.h"
#include "platform/engine/audio.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/platform.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "recognition/forme_dessin.h"
#include "recognition/forme_dessin_manager.h"
#include "recognition/sprite_sheet.h"
#include "support/fake_audio.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace pavo::test {

using AudioFactice = FakeAudio;

/// A 1 × 1 PNG, enough for the store to hand out a texture.
inline std::string petitPng() {
    static const unsigned char png[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
        0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x0D, 0x0A, 0x2D, 0xB4, 0x00,
        0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    return std::string(reinterpret_cast<const char*>(png), sizeof png);
}

/// A scene on a temporary resource folder with a main camera carrying the orientation
/// manager, the dictionary, and shapes made of a bare object with the drawing manager and
/// its drawing child (what the shape template gives them).
class DrawingScene : public TestWorld {
public:
    /// `formes` is the inside of the dictionary's "Formes" element. The camera stands at
    /// `camera`, so the horizon point is its x and y.
    explicit DrawingScene(const std::string& formes, Vec2 camera = {0, 0}) {
        // A test may build one scene per case: each case counts only its own displays.
        Log::clear();
        dir.write("dictionnaire.xml",
                  "<Root><Formes>" + formes + "</Formes><Associations/></Root>");
        dir.write("Dessin.xml", "<Template><Object name=\"Dessin\"><Sprite/></Object></Template>");
        dir.write("Divers_png/vide.png", petitPng());
        makeScene();
        SceneObject& cam = scene->create("Main Camera");
        cam.setPosition({camera.x, camera.y, -10});
        cam.addComponent<Camera>();
        orientation = cam.addComponent<_orientationEcran>();
        scene->create("Dictionnaire").addComponent<Dictionnaire>();
        frame(2); // the manager takes orientation 0, the dictionary reads its entries
    }
    /// A shape at world point `p`: the drawing manager on it, the drawing object below it.
    _formeDessinManager& forme(Vec2 p, const std::string& nom = "forme") {
        ScopedHold held = hold();
        SceneObject& f = scene->create(nom);
        f.setPosition({p.x, p.y, 0});
        auto* manager = f.addComponent<_formeDessinManager>();
        SceneObject& d = scene->create("dessin", &f);
        d.addComponent<Sprite>();
        d.addComponent<_formeDessin>();
        d.addComponent<SpriteSheet>();
        return *manager;
    }
    /// Holds the device in orientation `o` from now on; the manager follows at once.
    void tourne(int o) {
        input.orientation = o;
        orientation->changeOrientation(o);
    }
    /// How many drawings were shown: the manager writes one line per display.
    static int affichages() {
        int n = 0;
        for (const LogLine& l : Log::lines())
            if (l.text.rfind("n : ", 0) == 0) ++n;
        return n;
    }

    _orientationEcran* orientation = nullptr;
};

/// The drawing object of a shape, whatever its current name.
inline SceneObject& dessinDe(const _formeDessinManager& m) {
    return *m.dessin.get();
}
inline Sprite& spriteDe(const _formeDessinManager& m) {
    return *dessinDe(m).getComponent<Sprite>();
}
/// The shape's bonus container that is not being destroyed, or null.
inline SceneObject* conteneurDe(const _formeDessinManager& m) {
    for (const auto& c : m.object().children())
        if (c->name() == "dessinsBonus" && !c->destroyed()) return c.get();
    return nullptr;
}

} // namespace pavo::test
