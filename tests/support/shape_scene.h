#pragma once

#include <memory>
#include <string>
#include <vector>

#include "composition/forme.h"
#include "composition/forme_menu.h"
#include "composition/forme_types.h"
#include "composition/menu.h"
#include "platform/engine/audio.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/scene_loader.h"
#include "support/fake_audio.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace pavo::test {

using ListeDesSons = FakeAudio;

/// The half-width of kind k's test outline: a small square (palette neighbours do not
/// overlap), different for each kind so that its path is recognisable.
inline float demiCote(int k) {
    return 0.0625f + 0.015625f * float(k);
}

/// A small world for shapes: a 200 × 100 pixel screen showing x −10..10 and y −5..5, the
/// outline templates of every kind, the shape template "Forme" (sprite, a kinematic body so
/// that overlapping palette shapes do not push one another around in these tests, `_forme`,
/// the drawing manager and the gestures), the sheet "Feuille" with
/// "Formes", and the palette "Menu_forme" under "Menu" with the trash "Poubelle".
struct ShapeScene : TestWorld {
    explicit ShapeScene(bool avecPalette = true) {
        for (int k = 0; k < kNombreDeFormes; ++k) {
            float d = demiCote(k);
            std::string s = std::to_string(d), m = std::to_string(-d);
            dir.write("Forme_collider/collider" + std::string(LesFormes[std::size_t(k)]) + ".xml",
                      "<Template><Object name=\"collider\"><PolygonCollider path=\"" + m + " " + m +
                          "; " + s + " " + m + "; " + s + " " + s + "; " + m + " " + s +
                          "\"/></Object></Template>");
        }
        dir.write(
            "Forme.xml",
            "<Template><Object name=\"Forme\"><Sprite/>"
            "<Rigidbody bodyType=\"kinematic\" gravityScale=\"0\"/><_forme/><_formeDessinManager/>"
            "<_formeMouseManager/></Object></Template>");
        platform.screenWidth = 200;
        platform.screenHeight = 100;
        makeScene();
        auto& cam = scene->create("Main Camera");
        cam.setPosition({0, 0, -10});
        cam.addComponent<Camera>()->designWidth = 0; // 10 units high whatever the shape
        feuille = &scene->create("Feuille");
        formes = &scene->create("Formes", feuille);
        if (avecPalette) creePalette();
    }

    void creePalette() {
        ScopedHold held = hold(); // the palette and its frame wake together, once both are made
        auto& menu = scene->create("Menu");
        scene->create("Poubelle", &menu);
        menuForme = &scene->create("Menu_forme", &menu);
        palette = menuForme->addComponent<_formeMenu>();
        cadre = menu.addComponent<_menu>();
    }
    /// A new shape from the template under `parent` (the sheet's "Formes" by default).
    _forme& nouvelleForme(SceneObject* parent = nullptr) {
        SceneObject* o = instantiate(*scene, "Forme", parent ? parent : formes);
        return *o->getComponent<_forme>();
    }
    /// A shape lying on the sheet at world (x, y), of kind `kind`, turned `turn` times.
    _forme& formeSurLaFeuille(int kind, Vec2 at, int turn = 0) {
        _forme& f = nouvelleForme();
        f.choisirUneForme(kind);
        f.choisirUneRotation(turn);
        f.object().setRotation(float(90 * turn));
        f.dansLeMenu = false;
        f.object().setLayer(9);
        f.object().setPosition({at.x, at.y, 0});
        return f;
    }

    /// One headless frame; the pointer at world (x, y), held or not.
    void frame(bool down = false, Vec2 at = {}) {
        Input in;
        in.pointerDown = down;
        if (Camera* cam = scene->mainCamera())
            in.pointer = cam->worldToScreen({at.x, at.y, 0}).xy();
        scene->frame(1 / 60.f, in);
    }
    /// `n` frames with the same pointer.
    void frames(int n, bool down = false, Vec2 at = {}) {
        for (int i = 0; i < n; ++i)
            frame(down, at);
    }

    static SoundRef son(const std::string& nom) {
        return {nom, std::make_shared<AudioClip>(nom, nullptr, nullptr, 0.1f)};
    }
    /// The clips played so far, by name.
    std::vector<std::string> sonsJoues() const {
        std::vector<std::string> out;
        for (auto& p : audio.played())
            out.push_back(p.clip);
        return out;
    }

    SceneObject* feuille = nullptr;
    SceneObject* formes = nullptr;
    SceneObject* menuForme = nullptr;
    _formeMenu* palette = nullptr;
    _menu* cadre = nullptr;
};

} // namespace pavo::test
