#include <gtest/gtest.h>

#include "gate/parental_gate.h"
#include "platform/engine/log.h"
#include "platform/engine/texture.h"
#include "support/shell_scene.h"
#include "tutorial/tuto_manager.h"

namespace pavo {
namespace {

using test::coquille::FenetreTemoin;
using test::coquille::Remplacant;
using test::coquille::ShellScene;

constexpr float kEps = 1e-3f;

float tourne(const SceneObject& o) {
    return o.localEulerAngles().z;
}

// Start-up without a popup, then the hat switches between drawing and menu.
TEST(BoutonPrincipal, ClicSwitchesPaletteAndMenuWithTheHatsHalfTurn) {
    ShellScene s;
    s.bouton->start_sans_popup();
    SceneObject& bp = s.objet("Bouton_principal");
    SceneObject& palette = s.objet("Menu_forme");
    float xPalette = palette.localPosition().x;

    s.clicBouton();
    EXPECT_TRUE(s.bouton->menu_principal_ouvert);
    EXPECT_NEAR(tourne(bp), 180, kEps);
    EXPECT_LT(palette.localPosition().x, xPalette - 1) << "the palette slid away";
    SceneObject& nouveau = s.boutonMenu("nouveau");
    EXPECT_TRUE(nouveau.activeSelf());
    EXPECT_NEAR(nouveau.position().y, ShellScene::kY + 1.7f, kEps);
    EXPECT_TRUE(s.logged("clic : normal"));

    s.clicBouton();
    EXPECT_FALSE(s.bouton->menu_principal_ouvert);
    EXPECT_NEAR(tourne(bp), 0, kEps);
    EXPECT_NEAR(palette.localPosition().x, xPalette, 1e-2f) << "the palette came back";
    EXPECT_FALSE(nouveau.activeSelf()) << "the menu buttons slid out";
}

TEST(BoutonPrincipal, CacheToutWithAWindowShowsTheBackTextureInPlace) {
    ShellScene s;
    s.bouton->start_sans_popup();
    auto hat = s.texture();
    ASSERT_NE(hat, nullptr);
    SceneObject& w = s.scene->create("Fenetre");
    auto* fenetre = w.addComponent<FenetreTemoin>();

    s.bouton->cacheTout(&w);
    s.wait(0.5f);
    SceneObject& bp = s.objet("Bouton_principal");
    EXPECT_TRUE(s.bouton->tout_est_cacher);
    ASSERT_NE(s.texture(), nullptr);
    EXPECT_EQ(s.texture()->path(), "Menu_png/bouton_retour");
    EXPECT_EQ(s.texture()->path(), s.bouton->fermer.path);
    EXPECT_NE(s.texture(), hat);
    EXPECT_NEAR(bp.localPosition().x, 0, 1e-2f);
    EXPECT_FALSE(s.ligne->activeSelf());
    EXPECT_EQ(fenetre->caches, 0);

    s.clicBouton();
    EXPECT_EQ(fenetre->caches, 1);
    EXPECT_FALSE(s.bouton->tout_est_cacher);
    EXPECT_EQ(s.texture(), hat);
    EXPECT_TRUE(s.ligne->activeSelf());
    EXPECT_TRUE(s.bouton->menu_principal_ouvert) << "from drawing the toggle opens the menu";
}

TEST(BoutonPrincipal, CacheToutWithoutAWindowSlidesAsideAndBack) {
    ShellScene s;
    s.bouton->start_sans_popup();
    auto hat = s.texture();
    SceneObject& bp = s.objet("Bouton_principal");

    s.bouton->cacheTout(nullptr);
    s.wait(0.5f);
    EXPECT_NEAR(bp.localPosition().x, -3, 1e-2f);
    EXPECT_EQ(s.texture(), hat) << "no window: the hat stays";
    EXPECT_FALSE(s.ligne->activeSelf());

    // The button now sits 3 units left of its place: press it there.
    s.tap({ShellScene::kX - 3, ShellScene::kY});
    s.wait(0.6f);
    EXPECT_NEAR(bp.localPosition().x, 0, 1e-2f);
    EXPECT_FALSE(s.bouton->tout_est_cacher);
    EXPECT_TRUE(s.bouton->menu_principal_ouvert);
}

// Only the window that hid everything last hears "cache", and the dialog made last goes.
TEST(BoutonPrincipal, TheCloseReachesTheLastWindowAndDestroysTheLastDialog) {
    ShellScene s;
    s.dir.write("FenetreValidation.xml", R"(<Template><Object name="FenetreValidation">
        <Object name="Texte"><TextLabel/></Object><Object name="BoutonValide"/>
        <Object name="BoutonAnnule"/><Object name="Fond"/></Object></Template>)");
    s.bouton->start_sans_popup();
    SceneObject& w1 = s.scene->create("Fenetre1");
    SceneObject& w2 = s.scene->create("Fenetre2");
    auto* f1 = w1.addComponent<FenetreTemoin>();
    auto* f2 = w2.addComponent<FenetreTemoin>();
    Aide::Fenetre(*s.scene, "Sure?", &w1, "cache", "null");
    s.frame();
    ASSERT_NE(s.scene->find("FenetreValidation"), nullptr);

    s.bouton->cacheTout(&w1);
    s.bouton->cacheTout(&w2);
    s.clicBouton();
    EXPECT_EQ(f1->caches, 0);
    EXPECT_EQ(f2->caches, 1);
    EXPECT_EQ(s.scene->find("FenetreValidation"), nullptr);
}

// The Menu key and the pointer count only once clicks are allowed.
TEST(BoutonPrincipal, MenuKeyAndPressNeedAutoriseClic) {
    ShellScene s;
    s.bouton->menu_principal_ouvert = false;
    Log::clear();
    s.touche("Menu");
    s.clicBouton();
    EXPECT_FALSE(s.bouton->menu_principal_ouvert);
    EXPECT_FALSE(s.logged("clic bouton principal")) << "not even the log line";

    s.bouton->autorise_clic = true;
    s.touche("Menu");
    s.wait(0.6f);
    EXPECT_TRUE(s.bouton->menu_principal_ouvert);
    EXPECT_NEAR(tourne(s.objet("Bouton_principal")), 180, kEps);
    s.touche("Menu");
    EXPECT_FALSE(s.bouton->menu_principal_ouvert);
}

// The popup route: the first click that ends the hidden state fills the palette, once.
TEST(BoutonPrincipal, PopupRouteFillsThePaletteOnTheFirstClose) {
    ShellScene s;
    SceneObject& w = s.scene->create("Fenetre");
    w.addComponent<FenetreTemoin>();
    s.bouton->cacheTout(&w);
    s.bouton->autorise_clic = true;
    EXPECT_TRUE(s.formesDuMenu().empty());

    s.clicBouton(3);
    EXPECT_EQ(s.formesDuMenu().size(), 20u);
    EXPECT_FALSE(s.bouton->menu_principal_ouvert) << "the menu flag was still up: drawing";
    EXPECT_FALSE(s.bouton->creer_barre_de_forme);

    s.bouton->cacheTout(&w);
    s.clicBouton(3);
    EXPECT_EQ(s.formesDuMenu().size(), 20u) << "filled once only";
}

// While the gate is up a click closes it alone; the next one closes the window.
TEST(BoutonPrincipal, AClickWhileTheGateIsUpClosesOnlyTheGate) {
    ShellScene s;
    SceneObject& g = s.scene->create("ParentalGate");
    auto* gate = g.addComponent<_parentalGate>();
    s.bouton->start(); // takes its links again, the gate among them
    s.bouton->start_sans_popup();
    SceneObject& w = s.scene->create("Fenetre");
    auto* fenetre = w.addComponent<FenetreTemoin>();
    s.bouton->cacheTout(&w);
    gate->estAfficher = true;

    auto gateCachee = [] {
        int n = 0;
        for (const LogLine& l : Log::lines())
            n += l.text == "parental gate : cache";
        return n;
    };
    s.clicBouton();
    EXPECT_FALSE(gate->estAfficher);
    EXPECT_EQ(gateCachee(), 1);
    EXPECT_EQ(fenetre->caches, 0);
    EXPECT_TRUE(s.bouton->tout_est_cacher);

    s.clicBouton();
    EXPECT_EQ(gateCachee(), 1) << "a gate already away is left alone";
    EXPECT_EQ(fenetre->caches, 1);
    EXPECT_FALSE(s.bouton->tout_est_cacher);
}

// A turn of the device while the menu is open drops the half turn; the next click keeps it.
TEST(BoutonPrincipal, OrientationWhileTheMenuIsOpen) {
    ShellScene s;
    s.bouton->start_sans_popup();
    s.clicBouton();
    s.bouton->effectueRotation(-90, 0.4f);
    s.wait(0.6f);
    EXPECT_NEAR(s.objet("Bouton_principal").rotation(), -90, 0.1f);
    s.clicBouton();
    EXPECT_FALSE(s.bouton->menu_principal_ouvert);
    EXPECT_NEAR(s.objet("Bouton_principal").rotation(), -90, 0.1f);
}

// The tutorial gives way to the menu and comes back at the step it stood at.
TEST(BoutonPrincipal, TheMenuHidesTheTutorialAndTheDrawingShowsItAgain) {
    ShellScene s;
    SceneObject& tuto = s.scene->create("Tuto");
    SceneObject& ecran = s.scene->create("Tuto_2", &tuto);
    auto* t = tuto.addComponent<_tutoManager>();
    s.frame();         // the tutorial starts off and finds its screen
    s.bouton->start(); // takes its links again, the tutorial among them
    s.bouton->start_sans_popup();
    t->step = 5;
    t->affiche();
    ASSERT_TRUE(ecran.activeSelf());

    s.clicBouton();
    EXPECT_FALSE(ecran.activeSelf());
    EXPECT_FALSE(t->actif);
    s.clicBouton();
    EXPECT_TRUE(ecran.activeSelf());
    EXPECT_TRUE(t->actif);
    EXPECT_EQ(t->step, 5);
}

} // namespace
} // namespace pavo
