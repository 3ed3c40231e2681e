#pragma once

#include "orientation/tourne_avec_l_ecran.h"
#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

class _formeMenu;
class _formeMenuScrolleur;
class _menuPrincipal;
class GardeDesFenetres;

/// The main button "Bouton_principal": the hat that switches between drawing (palette and
/// tutorial shown) and the main menu. While a window is open it is that window's back
/// button, so every window and refusing menu entry closes through `clic`.
class _boutonPrincipal : public Component, public TourneAvecLEcran {
    PAVO_COMPONENT(_boutonPrincipal)
public:
    /// Local x the button slides to while everything is hidden without a window.
    static constexpr float kXCacher = -3;
    /// Seconds of the hat's half turn.
    static constexpr float kTempsDeRotation = 0.5f;

    bool menu_principal_ouvert = true; ///< the main menu is open
    bool tout_est_cacher = false;      ///< everything is hidden for a window
    ObjectRef fenetre_en_cours;        ///< the window that hid everything; gets "cache"
    bool autorise_clic = false;        ///< clicks and the Menu key count only when set
    /// The next click that ends a hidden state fills the palette and starts the
    /// tutorial's button countdown.
    bool creer_barre_de_forme = true;
    /// Rest rotation about the screen axis, degrees; set at each change of orientation.
    int baseRotation = 0;
    float temps_de_la_transition = 0.3f; ///< seconds of the slides
    TextureRef chapeau;                  ///< the hat: the sprite's texture at start
    TextureRef fermer;                   ///< "Menu_png/bouton_retour", shown for a window
    ObjectRef ligne;                     ///< "Ligne_chapeau"
    SoundRef sound_clic;                 ///< click sound; set by the scene

    Ref<_formeMenu> menu_forme;                  ///< on "Menu_forme"
    Ref<_menuPrincipal> menu_principal;          ///< on "Menu_principal"
    ObjectRef tuto;                              ///< "Tuto", told by name
    Ref<_formeMenuScrolleur> formeMenuScrolleur; ///< on the palette's object
    /// "ParentalGate", whose gate component comes with the outward links; empty till then.
    ObjectRef parentalGate;

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Loads the back texture, takes the hat and finds the linked objects.
    void start() override;
    /// The Menu key presses the button.
    void update() override;
    /// The press that went down on the button was released.
    void onPointerUp() override;

    /// One press: closes the gate or the window when everything is hidden, else toggles
    /// between drawing and menu; the palette scroller stops in every case.
    void clic();
    /// The toggle between drawing and menu alone, with the hat's half turn and the click.
    void clicNormal();
    /// Hides palette, menu, tutorial and the line for `fenetre` (none: for a step that has
    /// no window); `fenetre` receives "cache" at the next click.
    void cacheTout(SceneObject* fenetre);
    /// Start-up without a popup: drawing, with clicks allowed.
    void start_sans_popup();
    /// Makes `newRotation` (degrees) the rest rotation and turns the button there over
    /// `tweenSpeed` seconds, whatever the menu's state: an open menu's half turn is dropped.
    void effectueRotation(int newRotation, float tweenSpeed) override;

private:
    void afficheTexture(const TextureRef& t);
    void glisseVers(float x);
    void tourneVers(float z);
    /// The gate's component while the gate is on screen, else null.
    GardeDesFenetres* gateAffichee() const;
};

} // namespace pavo
