#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "composition/forme_types.h"
#include "platform/engine/camera.h"
#include "platform/engine/platform.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text_label.h"
#include "platform/files/scene_loader.h"
#include "support/palette_scene.h"
#include "support/test_world.h"

namespace pavo::test {

/// A small shell scene on a test world: a main camera showing 10 units from bottom to top on a
/// 1280 × 720 screen, the palette under "Menu", the sheet, the main button, the help
/// object "Aide" and the tutorial, plus whatever objects the test adds in `extra`. The
/// dialog template "FenetreValidation" has its two buttons at x ±2 and a background
/// filling the view behind them.
class AppScene : public TestWorld {
public:
    AppScene() { ecritModeles(); }

    /// Makes the scene with the shell objects and `extra`, then runs its first frame.
    void charge(const std::string& extra, const FieldOverrides& overrides = {}) {
        makeScene();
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

    /// The text of the help message now.
    std::string messageAide() const {
        SceneObject* texte = objet("Aide")->findChild("Texte");
        return texte->getComponent<TextLabel>()->text;
    }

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
