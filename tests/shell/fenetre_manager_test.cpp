/*
 * Runs the window manager's menu operations, by direct call, by dispatch or by a tap on a menu
 * button, and checks the help text, the menu's state and the component that receives the request.
 * The fixture opens the menu beforehand, so that an operation closing it or leaving it open can be
 * seen. Receivers are placed on the camera or on window objects handed to the manager. The last
 * test needs no menu: it builds its own scene for the component that sends a message on a press.
 */
#include <gtest/gtest.h>

#include "album/enregistrer.h"
#include "sharing/fenetre_apropos.h"
#include "shell/send_message_on_click.h"
#include "support/probe.h"
#include "support/shell_scene.h"
#include "tutorial/tuto_manager.h"

namespace pavo {
namespace {

using test::Probe;
using test::coquille::Remplacant;
using test::coquille::ShellScene;

using Ops = std::vector<std::string>;

// The menu is open (drawing, then one click), as when an entry is pressed.
struct FenetreManagerTest : ::testing::Test {
    FenetreManagerTest() {
        s.bouton->start_sans_popup();
        s.clicBouton();
        camera = &s.camera().object();
    }
    ShellScene s;
    SceneObject* camera = nullptr;
};

TEST_F(FenetreManagerTest, SaveWithAnEmptySheetSaysSoAndClosesTheMenu) {
    auto* enregistre = camera->addComponent<_enregistrer>();
    s.frame();
    // Without this check, a menu that had never opened would satisfy the expectation below that it
    // is closed.
    ASSERT_TRUE(s.bouton->menu_principal_ouvert);
    s.fenetres->enregistrer();
    s.frame();
    EXPECT_EQ(s.texteAide->text, "Put a shape on the sheet first");
    EXPECT_FALSE(s.bouton->menu_principal_ouvert);
    EXPECT_EQ(enregistre->etape, "vide");
}

TEST_F(FenetreManagerTest, SaveWithAShapeOnTheSheetStartsTheSave) {
    auto* enregistre = camera->addComponent<_enregistrer>();
    s.frame();
    // A bare object is enough, but it must be a child of "Formes" under the sheet for the save to
    // find something.
    s.scene->create("forme", s.objet("Feuille").findChild("Formes"));
    s.fenetres->enregistrer();
    EXPECT_EQ(enregistre->etape, "enregistre");
    EXPECT_TRUE(s.bouton->tout_est_cacher) << "the save hides the menu itself";
    EXPECT_TRUE(s.bouton->menu_principal_ouvert) << "and the next click closes into the drawing";
}

TEST_F(FenetreManagerTest, SendNeedsAPlacedShape) {
    auto* partage = camera->addComponent<Remplacant>("_partager", Ops{"partager"});
    s.fenetres->envoyer();
    s.frame();
    EXPECT_EQ(s.texteAide->text, "Nothing to send yet");
    EXPECT_FALSE(s.bouton->menu_principal_ouvert);
    EXPECT_TRUE(partage->entendu.empty());

    // Sending goes by the palette's `formes` list, so this shape need not lie under the sheet as
    // it does for the save.
    s.palette().formes.push_back(&s.scene->create("placee"));
    s.fenetres->envoyer();
    // One entry in all: the first call, refused for lack of a shape, left nothing here.
    EXPECT_EQ(partage->entendu, Ops{"partager"});
}

TEST_F(FenetreManagerTest, AproposOpensTheAboutWindowOnItsPage) {
    SceneObject& w = s.scene->create("FenetreApropos");
    auto* apropos = w.addComponent<_fenetreApropos>();
    // Hidden after its component is added, so that only the manager can account for its being
    // active later.
    w.setActive(false);
    s.fenetres->fenetreApropos = &w;
    s.scene->dispatch(s.objet("Fenetres"), "apropos"); // the menu's entry: page 0
    EXPECT_TRUE(w.activeSelf());
    EXPECT_EQ(apropos->pageEnCours, 0);
    // The window is already open here, so this also covers changing the page of an open window.
    s.fenetres->apropos(4); // start-up's rating page
    EXPECT_EQ(apropos->pageEnCours, 4);
}

TEST_F(FenetreManagerTest, JoueurOpensTheProfileWindow) {
    SceneObject& w = s.scene->create("FenetreJoueur");
    auto* joueur = w.addComponent<Remplacant>("_fenetreJoueur", Ops{"ouvre"});
    w.setActive(false);
    s.fenetres->fenetreJoueur = &w;
    s.fenetres->joueur();
    EXPECT_TRUE(w.activeSelf());
    EXPECT_EQ(joueur->entendu, Ops{"ouvre"});
}

TEST_F(FenetreManagerTest, HelpClosesTheMenuAndRestartsTheTutorialFromItsFirstStep) {
    SceneObject& tuto = s.scene->create("Tuto");
    auto* t = tuto.addComponent<_tutoManager>();
    // Values other than zero, so that the restart has something to reset.
    t->step = 12;
    t->formeTourne = 3;
    s.fenetres->tutoManager = &tuto;
    s.fenetres->aide();
    EXPECT_FALSE(s.bouton->menu_principal_ouvert);
    EXPECT_EQ(t->step, 0);
    EXPECT_EQ(t->formeTourne, 0);
    EXPECT_TRUE(t->actif);
}

TEST_F(FenetreManagerTest, AMenuButtonReachesTheManager) {
    camera->addComponent<_enregistrer>();
    // The entries slide into their column; a position read before they arrive would send the tap
    // to the wrong place.
    s.wait(0.6f);
    Vec3 p = s.boutonMenu("enregistrer").position();
    s.tap({p.x, p.y});
    // The button sends its operation only when its pop ends, hence the wait before reading the
    // text.
    s.wait(0.3f);
    EXPECT_EQ(s.texteAide->text, "Put a shape on the sheet first");
    EXPECT_FALSE(s.bouton->menu_principal_ouvert);
}

TEST(SendMessageOnClick, SendsOnPressWithItsParameterOrSaysWhy) {
    std::vector<std::string> journal; // outlives the scene
    ShellScene s;
    SceneObject& cible = s.scene->create("Cible");
    auto* probe = cible.addComponent<Probe>(&journal, "cible");
    SceneObject& param = s.scene->create("Param");
    struct Case {
        const char* nom;
        SceneObject* objet;
        const char* fonction;
        SceneObject* parametre;
    };
    // In order: a target with a parameter, a target without one, no target, and an empty function
    // name. The object names differ because the log messages quote them.
    const Case cases[] = {{"avec", &cible, "withObject", &param},
                          {"sans", &cible, "ping", nullptr},
                          {"personne", nullptr, "ping", nullptr},
                          {"rien", &cible, "", nullptr}};
    float x = 1;
    for (const Case& c : cases) {
        SceneObject& o = s.scene->create(c.nom);
        o.setPosition({x, -1, 0});
        // Half a unit wide and one unit apart: the first spans x 0.75 to 1.25 and the next starts
        // at 1.75, so a tap meets one button of the row.
        o.addComponent<BoxCollider>()->size = {0.5f, 0.5f};
        auto* m = o.addComponent<SendMessageOnClick>();
        m->objectToCall = c.objet;
        m->functionToCall = c.fonction;
        m->parameterToSend = c.parametre;
        s.tap({x, -1});
        x += 1;
    }
    EXPECT_EQ(probe->lastObject, &param);
    // The single ping comes from "sans"; "personne" names the same function but has no target.
    EXPECT_EQ(probe->count, 1);
    EXPECT_TRUE(s.logged("No object to call on personne"));
    EXPECT_TRUE(s.logged("No function to call on rien"));
}

} // namespace
} // namespace pavo
