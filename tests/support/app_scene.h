#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "composition/forme_types.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/prefs.h"
#include "platform/recording_services.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/scene_object.h"
#include "platform/text_label.h"
#include "support/palette_scene.h"
#include "support/temp_dir.h"

namespace pavo::test {

/// A small shell scene on a temporary resource folder, with a preference store and the
/// recording device services: a main camera showing 10 units from bottom to top on a
/// 1280 × 720 screen, the palette under "Menu", the sheet, the main button, the help
/// object "Aide" and the tutorial, plus whatever objects the test adds in `extra`. The
/// dialog template "FenetreValidation" has its two buttons at x ±2 and a background
/// filling the view behind them.
class AppScene {
public:
    static constexpr float kFrame = 1 / 60.f;

    AppScene() : services(dir.str() + "/data", dir.str() + "/cache", "", "ENGLISH") {
        ecritModeles();
        res = std::make_unique<Resources>(dir.str(), &audio);
        prefs = std::make_unique<Prefs>(dir.str() + "/data");
        platform.resources = res.get();
        platform.audio = &audio;
        platform.prefs = prefs.get();
        platform.services = services.services();
    }
    AppScene(const AppScene&) = delete;
    AppScene& operator=(const AppScene&) = delete;

    /// Makes the scene with the shell objects and `extra`, then runs its first frame.
    void charge(const std::string& extra, const FieldOverrides& overrides = {}) {
        scene = std::make_unique<Scene>(platform);
        std::string xml = R"(<Scene>
          <Object name="Main Camera" position="0 0 -10"><Camera orthographicSize="5"/></Object>
          <Object name="Menu">
            <_menu/>
            <Object name="Menu_forme" position="0 5 0"><_formeMenu/><_formeMenuScrolleur/></Object>
            <Object name="Poubelle" position="0 -2 0"/>
          </Object>
          <Object name="Feuille" position="0 0.5 0">
            <_feuille clicAutoriser="true"/><Object name="Formes"/>
          </Object>
          <Object name="Bouton_principal" position="7 -4 0" scale="1.5 1.5 1">
            <Sprite/><BoxCollider size="1 1"/><_boutonPrincipal/>
          </Object>
          <Object name="Ligne_chapeau"/>
          <Object name="BoutonCommencer"/>
          <Object name="Tuto"><_tutoManager boutonCommencer="BoutonCommencer"/></Object>
          <Object name="Aide"><_aide/><Object name="Texte"><TextLabel/></Object></Object>
          )" + extra + R"(
        </Scene>)";
        loadScene(*scene, xml, "test", overrides);
        frame();
    }

    SceneObject* objet(const char* nom) const { return scene->find(nom); }
    template <class T> T& composant(const char* nom) const {
        return *scene->find(nom)->getComponent<T>();
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            scene->frame(kFrame, input);
            input.keysPressed.clear();
        }
    }
    /// Runs frames for `seconds` of the clock.
    void attend(float seconds) { frame(int(seconds / kFrame + 0.5f)); }
    /// A press and release at world point `w`, one frame each.
    void tape(Vec2 w) {
        Vec3 s = scene->mainCamera()->worldToScreen({w.x, w.y, 0});
        input.pointer = {s.x, s.y};
        input.pointerDown = true;
        frame();
        input.pointerDown = false;
        frame();
    }
    /// The text of the help message now.
    std::string messageAide() const {
        SceneObject* texte = objet("Aide")->findChild("Texte");
        return texte->getComponent<TextLabel>()->text;
    }

    TempDir dir;
    AudioTemoin audio;
    RecordingServices services;
    std::unique_ptr<Resources> res;
    std::unique_ptr<Prefs> prefs;
    Platform platform;
    std::unique_ptr<Scene> scene;
    Input input;

private:
    void ecritModeles() {
        ecritGabaritsDeFormes(dir);
        // The background lies behind the buttons (larger z), so a press on a button
        // reaches the button and a press elsewhere the background.
        dir.write("FenetreValidation.xml", R"(<Template><Object name="FenetreValidation">
            <Object name="Texte"><TextLabel/></Object>
            <Object name="BoutonValide" position="2 -1 -0.5"><BoxCollider size="1.5 1"/></Object>
            <Object name="BoutonAnnule" position="-2 -1 -0.5"><BoxCollider size="1.5 1"/></Object>
            <Object name="Fond" position="0 0 0.5"><BoxCollider size="30 20"/></Object>
          </Object></Template>)");
    }
};

} // namespace pavo::test
