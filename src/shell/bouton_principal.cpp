/*
 * Runs the main button as a small state machine: the Menu key, the pointer and calls from other
 * code meet in clic, which toggles between menu and drawing, closes the gate, or ends the hidden
 * state. That state is set up by cacheTout and undone by the next clic that finds no gate showing.
 * Two separate flags hold all this, so hiding does not forget whether the menu was open. The
 * textures and links used throughout are taken in start.
 */
#include "shell/bouton_principal.h"

#include "composition/forme_menu.h"
#include "composition/forme_menu_scrolleur.h"
#include "frame/db.h"
#include "frame/noms_de_la_scene.h"
#include "frame/sound.h"
#include "platform/engine/log.h"
#include "platform/engine/platform.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween.h"
#include "shell/aide.h"
#include "shell/garde_des_fenetres.h"
#include "shell/menu_principal.h"

namespace pavo {

PAVO_REGISTER(_boutonPrincipal);

const OpTable& _boutonPrincipal::operations() const {
    static const OpTable t = Ops<_boutonPrincipal>()
                                 .op("clic", &_boutonPrincipal::clic)
                                 .op("clicNormal", &_boutonPrincipal::clicNormal)
                                 .op("cacheTout", &_boutonPrincipal::cacheTout)
                                 .op("start_sans_popup", &_boutonPrincipal::start_sans_popup)
                                 .table();
    return t;
}

void _boutonPrincipal::fields(FieldVisitor& f) {
    f("menu_principal_ouvert", menu_principal_ouvert);
    f("autorise_clic", autorise_clic);
    f("temps_de_la_transition", temps_de_la_transition);
    f("sound_clic", sound_clic);
    f.state("tout_est_cacher", tout_est_cacher);
    f.state("fenetre_en_cours", fenetre_en_cours);
    f.state("creer_barre_de_forme", creer_barre_de_forme);
    f.state("baseRotation", baseRotation);
    f.state("chapeau", chapeau);
    f.state("fermer", fermer);
}

void _boutonPrincipal::start() {
    // Both load when first shown: the back arrow is not wanted before a window opens.
    fermer = {"Menu_png/bouton_retour", nullptr};
    // Has to be read before a window opens: afficheTexture(fermer) then replaces the sprite's
    // texture, and clic needs this reference to put the hat back.
    if (auto* sprite = object().getComponent<Sprite>()) chapeau = sprite->texture;
    ligne = scene().find(objets::kLigneChapeau);
    menu_forme = scene().componentOn<_formeMenu>(objets::kMenuForme);
    menu_principal = scene().componentOn<_menuPrincipal>(objets::kMenuPrincipal);
    tuto = scene().find(objets::kTuto);
    formeMenuScrolleur = scene().componentOn<_formeMenuScrolleur>(objets::kMenuForme);
    parentalGate = scene().find(objets::kParentalGate);
}

void _boutonPrincipal::update() {
    // The permission is tested here and in onPointerUp, not in clic, so a call from code, such as
    // the window manager's, works even while presses are refused.
    if (autorise_clic && scene().input().keyPressed("Menu")) clic();
}

void _boutonPrincipal::onPointerUp() {
    if (autorise_clic) clic();
}

void _boutonPrincipal::clic() {
    Log::info("clic bouton principal");
    if (!tout_est_cacher) {
        Log::info("clic : normal");
        clicNormal();
    } else if (GardeDesFenetres* gate = gateAffichee()) {
        Log::info("clic : tout est cacher");
        Log::info("clic : parentalGate cache");
        gate->cache(); // only the gate closes: its window stays open, the rest hidden
    } else {
        Log::info("clic : tout est cacher");
        tout_est_cacher = false;
        afficheTexture(chapeau);
        if (ligne) ligne->setActive(true);
        if (menu_forme) menu_forme->autoriseLeClic();
        // Without a window, cacheTout slid the button to -3 and it has to come back to 0; with one
        // it already stands there.
        if (fenetre_en_cours) {
            scene().dispatch(*fenetre_en_cours.get(), "cache");
            Aide::detruitFenetreEnCours(scene());
        } else {
            glisseVers(0);
        }
        if (creer_barre_de_forme) {
            creer_barre_de_forme = false;
            if (menu_forme) menu_forme->creerBarreDeForme();
            // The tutorial and the sheet in progress stand on floors above: by name.
            scene().offer(tuto.get(), appels::kDemarreDecompteBouton);
            scene().offer(scene().find(objets::kFeuilleEnCours), appels::kRestaurer, 0);
        }
        // cacheTout leaves menu_principal_ouvert alone, so this toggles the state from before the
        // hiding: a window opened over the menu (true) closes onto the drawing, one opened while
        // drawing (false) closes onto the menu.
        clicNormal();
    }
    if (formeMenuScrolleur) formeMenuScrolleur->stop();
}

void _boutonPrincipal::clicNormal() {
    // The flag holds the state before the press until it flips below. With baseRotation -90,
    // closing the menu turns the hat to -90 and opening it to 90.
    if (menu_principal_ouvert) {
        if (menu_forme) menu_forme->ouvre();
        scene().offer(tuto.get(), appels::kAffiche);
        if (menu_principal) menu_principal->cache();
        tourneVers(float(baseRotation));
    } else {
        if (menu_forme) menu_forme->cache();
        scene().offer(tuto.get(), appels::kCache);
        if (menu_principal) menu_principal->ouvre();
        tourneVers(float(baseRotation + 180));
    }
    menu_principal_ouvert = !menu_principal_ouvert;
    if (sound_clic.clip) Sound::play(scene(), sound_clic.clip, 1, {0, 0, 0});
}

void _boutonPrincipal::cacheTout(SceneObject* fenetre) {
    float x = kXCacher;
    if (fenetre) {
        afficheTexture(fermer);
        // Also brings the button back if an earlier call without a window left it at -3.
        x = 0;
    }
    glisseVers(x);
    fenetre_en_cours = fenetre;
    if (menu_forme) menu_forme->cache();
    if (menu_principal) menu_principal->cache();
    scene().offer(tuto.get(), appels::kCache);
    tout_est_cacher = true;
    if (menu_forme) menu_forme->interditLeClic();
    if (ligne) ligne->setActive(false);
}

// Sets flags and moves nothing. Clearing creer_barre_de_forme keeps a window closed later from
// filling the palette, and with menu_principal_ouvert false the next normal click opens the menu.
void _boutonPrincipal::start_sans_popup() {
    autorise_clic = true;
    creer_barre_de_forme = false;
    menu_principal_ouvert = false;
}

void _boutonPrincipal::effectueRotation(int newRotation, float tweenSpeed) {
    // Stored because clicNormal computes both its angles from it, so later toggles follow the new
    // orientation.
    baseRotation = newRotation;
    scene().tweens().rotateTo(object(), Axes::of({0, 0, float(newRotation)}),
                              {.duration = tweenSpeed});
}

void _boutonPrincipal::afficheTexture(const TextureRef& t) {
    if (auto* sprite = object().getComponent<Sprite>()) sprite->setTexture(t);
}

void _boutonPrincipal::glisseVers(float x) {
    scene().tweens().moveTo(object(), {.x = x},
                            {.duration = temps_de_la_transition, .space = Space::Local});
}

void _boutonPrincipal::tourneVers(float z) {
    scene().tweens().rotateTo(object(), Axes{.z = z}, {.duration = kTempsDeRotation});
}

GardeDesFenetres* _boutonPrincipal::gateAffichee() const {
    // Looked up at each call, not kept from start, because the gate's component may be added after
    // this button has started.
    auto* gate = componentOf<GardeDesFenetres>(parentalGate.get());
    return gate && gate->estAffichee() ? gate : nullptr;
}

} // namespace pavo
