#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "composition/feuille.h"
#include "composition/forme.h"
#include "composition/forme_menu.h"
#include "composition/forme_menu_scrolleur.h"
#include "composition/forme_types.h"
#include "composition/menu.h"
#include "platform/engine/audio.h"
#include "platform/engine/camera.h"
#include "platform/engine/platform.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/scene_loader.h"
#include "support/fake_audio.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace pavo::test {

using AudioTemoin = FakeAudio;

/// Writes a small shape template "Forme" and a box outline per kind (a tenth of the kind's
/// extents at scale 1) into a temporary resources folder.
inline void ecritGabaritsDeFormes(const TempDir& dir) {
    dir.write("Forme.xml", R"(<Template><Object name="Forme">
            <Rigidbody gravityScale="0"/><_forme/><_formeDessinManager/><_formeMouseManager/>
          </Object></Template>)");
    for (int k = 0; k < kNombreDeFormes; ++k) {
        Vec2 e = LesFormesTaille[std::size_t(k)];
        // At turn 0 the first extent lies along the column; a tenth of it at scale 1.
        float h = e.x / 20, w = e.y / 20;
        std::ostringstream path;
        path << -w << ' ' << -h << "; " << w << ' ' << -h << "; " << w << ' ' << h << "; " << -w
             << ' ' << h;
        dir.write("Forme_collider/collider" + std::string(LesFormes[std::size_t(k)]) + ".xml",
                  "<Template><Object name=\"c\"><PolygonCollider path=\"" + path.str() +
                      "\"/></Object></Template>");
    }
}

/// The composition's corner of the scene, built from scene text on a temporary resource
/// folder: a main camera showing 10 units from bottom to top on a 1280 × 720 screen (so
/// 72 pixels a unit), "Menu" holding "Menu_forme" (palette and scroller) and "Poubelle",
/// and "Feuille" holding "Formes". The shape template "Forme" carries the shape, its
/// drawing manager and its gestures; each kind's outline is a box of its picture's
/// extents, so palette slots just hold their shapes.
class PaletteScene : public TestWorld {
public:
    /// `menuForme` is the palette's local position under "Menu"; `extra` goes inside the
    /// palette object (a collider, say).
    explicit PaletteScene(const std::string& menuForme = "0 5 0", const std::string& extra = "") {
        ecritGabaritsDeFormes(dir);
        makeScene();
        std::string xml = R"(<Scene>
          <Object name="Main Camera" position="0 0 -10"><Camera orthographicSize="5"/></Object>
          <Object name="Menu">
            <_menu/>
            <Object name="Menu_forme" position=")" +
                          menuForme + R"(">
              <_formeMenu/><_formeMenuScrolleur/>)" +
                          extra + R"(
            </Object>
            <Object name="Poubelle" position="0 -2 0"/>
          </Object>
          <Object name="Feuille"><_feuille clicAutoriser="true"/><Object name="Formes"/></Object>
        </Scene>)";
        loadScene(*scene, xml, "test");
        frame();
    }

    SceneObject& objet(const char* nom) { return *scene->find(nom); }
    _formeMenu& palette() { return *objet("Menu_forme").getComponent<_formeMenu>(); }
    _formeMenuScrolleur& scrolleur() {
        return *objet("Menu_forme").getComponent<_formeMenuScrolleur>();
    }
    _menu& cadre() { return *objet("Menu").getComponent<_menu>(); }
    Camera& camera() { return *scene->mainCamera(); }

    /// The palette's shapes in list order.
    std::vector<_forme*> formesDuMenu() {
        std::vector<_forme*> out;
        for (const ObjectRef& r : palette().formesDuMenu)
            if (r) out.push_back(r->getComponent<_forme>());
        return out;
    }
};

} // namespace pavo::test
