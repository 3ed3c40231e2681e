#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/db.h"
#include "platform/engine/collider.h"
#include "platform/engine/image_io.h"
#include "platform/engine/log.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "shell/aide.h"
#include "shell/bouton.h"
#include "shell/bouton_animation.h"
#include "shell/bouton_principal.h"
#include "shell/fenetre_manager.h"
#include "shell/menu_principal.h"
#include "support/palette_scene.h"

namespace pavo::test::coquille {

/// A window that answers "cache", counting the calls.
class FenetreTemoin : public Component {
    PAVO_COMPONENT(FenetreTemoin)
public:
    int caches = 0;
    const OpTable& operations() const override {
        static const OpTable t = Ops<FenetreTemoin>().op("cache", &FenetreTemoin::cache).table();
        return t;
    }
    void cache() { ++caches; }
};

/// Stands for a component of a later part of the app, reached by its type name: it
/// counts each operation it hears, with the last argument, and shows `estAfficher`.
class Remplacant : public Component {
public:
    explicit Remplacant(std::string type, std::vector<std::string> ops)
        : type_(std::move(type)), ops_(std::move(ops)) {}
    const char* typeName() const override { return type_.c_str(); }
    const OpTable& operations() const override {
        if (table_.all().empty())
            for (const std::string& op : ops_)
                table_.add(op, [op](Component& c, const Value& v) {
                    auto& moi = static_cast<Remplacant&>(c);
                    moi.entendu.push_back(op);
                    moi.dernierNombre = v.isNumber() ? int(v.asNumber()) : -1;
                    if (op == "cache") moi.estAfficher = false;
                });
        return table_;
    }
    void fields(FieldVisitor& f) override { f("estAfficher", estAfficher); }

    std::vector<std::string> entendu;
    int dernierNombre = -1;
    bool estAfficher = false;

private:
    std::string type_;
    std::vector<std::string> ops_;
    mutable OpTable table_;
};

/// The shell around the palette scene: "Bouton_principal" (hat texture, a collider) at
/// local x 0 under "Coin" at (6, −3), "Ligne_chapeau", "Menu_principal" with its five buttons from
/// the template "Bouton", "Fenetres" with the window manager, "Aide" and the English texts.
class ShellScene : public test::PaletteScene {
public:
    static constexpr float kX = 6, kY = -3;

    ShellScene() {
        DB::Init(true);
        ecritRessources();
        // The button rests at local x 0 under its corner: its slides move the local x.
        SceneObject& coin = scene->create("Coin");
        coin.setPosition({kX, kY, 0});
        SceneObject& bp = scene->create("Bouton_principal", &coin);
        auto* sprite = bp.addComponent<Sprite>();
        sprite->texture.path = "Menu_png/chapeau";
        bp.addComponent<BoxCollider>();
        bouton = bp.addComponent<_boutonPrincipal>();
        ligne = &scene->create("Ligne_chapeau");
        SceneObject& mp = scene->create("Menu_principal");
        menu = mp.addComponent<_menuPrincipal>();
        SceneObject& f = scene->create("Fenetres");
        fenetres = f.addComponent<_fenetreManager>();
        SceneObject& a = scene->create("Aide");
        texteAide = scene->create("Texte", &a).addComponent<TextLabel>();
        a.addComponent<_aide>();
        frame();
    }

    /// Presses and releases the main button, then lets its tweens run out.
    void clicBouton(float apres = 0.6f) {
        tap({kX, kY});
        wait(apres);
    }
    /// One frame with `key` pressed.
    void touche(const char* key) {
        input.keysPressed = {key};
        frame();
        input.keysPressed.clear();
    }
    SceneObject& boutonMenu(const char* nom) { return *objet("Menu_principal").findChild(nom); }
    const std::shared_ptr<Texture>& texture() {
        return objet("Bouton_principal").getComponent<Sprite>()->currentTexture();
    }

    _boutonPrincipal* bouton = nullptr;
    _menuPrincipal* menu = nullptr;
    _fenetreManager* fenetres = nullptr;
    SceneObject* ligne = nullptr;
    TextLabel* texteAide = nullptr;

private:
    void image(const std::string& path, unsigned char rouge) {
        Image im;
        im.width = im.height = 8;
        im.channels = 4;
        im.pixels.assign(8 * 8 * 4, 255);
        im.pixels[0] = rouge;
        dir.write(path + ".png", "");
        ImageIo::savePng(dir.str() + "/" + path + ".png", im);
    }
    void ecritRessources() {
        image("Menu_png/chapeau", 10);
        image("Menu_png/bouton_retour", 20);
        for (const char* n : {"nouveau", "enregistrer", "aide", "apropos", "langue"})
            image(std::string("Menu_png/bouton_") + n, 30);
        dir.write("Bouton.xml", R"(<Template><Object name="Bouton">
            <BoxCollider size="1 1"/><_bouton/>
            <Object name="Image"><Sprite/></Object>
            <Object name="Texte" position="0 -0.7 0"><TextLabel/></Object>
          </Object></Template>)");
        dir.write("Traductions/TradManager.xml",
                  R"(<Template><Object name="TradManager"><TradManager
                      defaultLanguage="Traductions/ENGLISH" languages="Traductions/ENGLISH"/>
                    </Object></Template>)");
        dir.write("Traductions/ENGLISH.txt",
                  "new = New picture\nphoto = Photo\nhelp = Help\nabout = \xc3\xa0 propos\n"
                  "langue = Language\nphoto_not_enough = Put a shape on the sheet first\n"
                  "send_no_image = Nothing to send yet\n");
    }
};

} // namespace pavo::test::coquille
