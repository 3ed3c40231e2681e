#include <gtest/gtest.h>

#include "app/quitter.h"
#include "platform/desktop/recording_services.h"
#include "platform/engine/physics.h"
#include "support/probe.h"
#include "support/shell_scene.h"
#include "translation/trad_manager.h"

namespace pavo {
namespace {

using test::coquille::Remplacant;
using test::coquille::ShellScene;

constexpr float kEps = 1e-3f;

struct Ligne {
    const char* nom;
    const char* texte; // the label: the English text, upper-cased
    const char* cible;
    const char* fonction;
};

TEST(MenuPrincipal, MakesFiveButtonsOffScreenFromItsTable) {
    ShellScene s;
    const Ligne lignes[] = {{"nouveau", "NEW PICTURE", "Fenetres", "nouveau"},
                            {"enregistrer", "PHOTO", "Fenetres", "enregistrer"},
                            {"aide", "HELP", "Fenetres", "aide"},
                            {"apropos", "\xc3\x80 PROPOS", "Fenetres", "apropos"},
                            {"langue", "LANGUAGE", "Menu_principal", "changeLangue"}};
    const auto& enfants = s.objet("Menu_principal").children();
    ASSERT_EQ(enfants.size(), 5u) << "the row \"quit\" makes no button";
    for (std::size_t i = 0; i < 5; ++i) {
        const Ligne& l = lignes[i];
        SCOPED_TRACE(l.nom);
        SceneObject& o = *enfants[i];
        EXPECT_EQ(o.name(), l.nom);
        EXPECT_NEAR(o.position().x, -50, kEps);
        EXPECT_NEAR(o.localScale().x, 1.25f, kEps);
        auto* b = o.getComponent<_bouton>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->cible.get(), s.scene->find(l.cible));
        EXPECT_EQ(b->fonction, l.fonction);
        EXPECT_EQ(o.findChild("Texte")->getComponent<TextLabel>()->text, l.texte);
        auto* image = o.findChild("Image")->getComponent<Sprite>();
        EXPECT_EQ(image->texture.path, std::string("Menu_png/bouton_") + l.nom);
        EXPECT_NE(o.getComponent<_boutonAnimation>(), nullptr);
    }
}

// The column: button i slides in from (2 + i) units left, 1.7 × (i + 1) above the main
// button, and slides 2 units left again when the menu closes.
TEST(MenuPrincipal, OpensInAColumnAboveTheMainButtonAndCloses) {
    ShellScene s;
    s.menu->ouvre();
    s.frame();
    const auto& enfants = s.objet("Menu_principal").children();
    for (std::size_t i = 0; i < enfants.size(); ++i) {
        SCOPED_TRACE(enfants[i]->name());
        EXPECT_NEAR(enfants[i]->position().x, ShellScene::kX - 2 - float(i), kEps)
            << "waits on the left for half the slide time";
    }
    s.wait(0.6f);
    for (std::size_t i = 0; i < enfants.size(); ++i) {
        SceneObject& o = *enfants[i];
        SCOPED_TRACE(o.name());
        EXPECT_TRUE(o.activeSelf());
        EXPECT_NEAR(o.position().x, ShellScene::kX, kEps);
        EXPECT_NEAR(o.position().y, ShellScene::kY + 1.7f * float(i + 1), kEps);
    }
    s.menu->cache();
    s.wait(0.5f);
    for (const auto& o : enfants) {
        SCOPED_TRACE(o->name());
        EXPECT_FALSE(o->activeSelf());
        EXPECT_NEAR(o->position().x, ShellScene::kX - 2, 1e-2f);
    }
}

// A press on an entry just before the hat closes the menu acts no more once it is closed,
// and an entry on its way out lets presses through to what lies under it.
TEST(MenuPrincipal, AClosingMenuTakesNoMorePressesNorActsOnThoseJustMade) {
    ShellScene s;
    s.bouton->start_sans_popup();
    s.clicBouton();
    ASSERT_TRUE(s.bouton->menu_principal_ouvert);
    auto* cible = s.scene->create("Cible").addComponent<test::Probe>();
    SceneObject& aide = s.boutonMenu("aide");
    aide.getComponent<_bouton>()->cible = &cible->object();
    aide.getComponent<_bouton>()->fonction = "ping";
    const Vec2 ici = aide.position().xy();
    s.tap(ici);
    s.clicBouton(0);
    const auto& sous = s.scene->physics().objectsAt(ici);
    EXPECT_TRUE(std::find(sous.begin(), sous.end(), &aide) == sous.end());
    s.wait(0.5f);
    EXPECT_EQ(cible->count, 0);
    s.clicBouton();
    s.pointer(aide.position().xy(), true);
    s.frame();
    s.pointer(aide.position().xy(), false);
    s.wait(0.3f);
    EXPECT_EQ(cible->count, 1) << "open again, it takes presses and acts";
}

// The about button's star pops and turns every 2 s, from 2 s after the start.
TEST(MenuPrincipal, TheAboutStarTurnsEveryTwoSeconds) {
    ShellScene s;
    SceneObject& etoile = *s.boutonMenu("apropos").findChild("Image");
    SceneObject& autre = *s.boutonMenu("aide").findChild("Image");
    s.wait(1.9f);
    EXPECT_NEAR(etoile.localEulerAngles().z, 0, kEps) << "still before 2 s";
    s.wait(0.15f);
    EXPECT_GT(etoile.localScale().x, 1.05f) << "the pop";
    s.wait(0.85f);
    EXPECT_NEAR(etoile.localEulerAngles().z, 144, 0.5f);
    EXPECT_NEAR(etoile.localScale().x, 1, kEps);
    s.wait(1.05f + 0.05f); // just after 4 s: turned back to nothing and going again
    EXPECT_LT(etoile.localEulerAngles().z, 144 * 0.9f);
    EXPECT_NEAR(autre.localEulerAngles().z, 0, kEps) << "only the about button turns";
}

// The back key reaches the quit component of the menu's object in every state.
TEST(MenuPrincipal, TheBackKeyAsksTheQuitComponent) {
    ShellScene s;
    ServiceLog appels;
    RecordingQuitter sortie{appels};
    s.platform.services.quit = &sortie;
    s.objet("Menu_principal").addComponent<_quitter>();
    s.bouton->cacheTout(nullptr); // even with everything hidden
    s.touche("Back");
    EXPECT_EQ(s.texteAide->text, "\xc3\xa0 bientot !");
    s.wait(1);
    EXPECT_EQ(appels.callsTo("Quitter.quit").size(), 1u) << "once per press";
}

TEST(MenuPrincipal, ChangeTexteShowsTheCurrentTexts) {
    ShellScene s;
    TextLabel* label = s.boutonMenu("aide").findChild("Texte")->getComponent<TextLabel>();
    label->text = "?";
    TradManager::GetInstance(*s.scene)->hashTrad["help"] = "Aide";
    s.menu->changeTexte();
    EXPECT_EQ(label->text, "AIDE");
}

} // namespace
} // namespace pavo
