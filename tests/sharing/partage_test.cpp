// The two shares in a small scene built here: what each does with the gate closed, open or
// missing, and with the share window under it. The pictures themselves, which need a
// drawn screen, are checked through the program (tests/scenarios/share_test.cpp).
#include <gtest/gtest.h>

#include "gate/parental_gate.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "sharing/envoyer.h"
#include "sharing/fenetre_partager.h"
#include "sharing/partage.h"
#include "sharing/share.h"
#include "support/test_world.h"

namespace pavo {
namespace {

/// "Main Camera" with `_envoyer`, "Partage" with `Share`, the gate (no digit template: it
/// shows no buttons, which these tests do not press), "Feuille", "Menu", "Fenetres", and
/// the share window "FenetrePartager" with its strip "Boutons", opened as after a save.
struct ScenePartage : test::TestWorld {
    ScenePartage() {
        Log::clear(); // each case of a table reads its own lines
        dir.write("Traductions/TradManager.xml",
                  R"(<Template><Object name="TradManager"><TradManager
                      defaultLanguage="Traductions/ENGLISH" languages="Traductions/ENGLISH"/>
                    </Object></Template>)");
        dir.write("Traductions/ENGLISH.txt",
                  "send_message_title = My picture\nsend_message_text = Look at it!\n");
        Scene& s = makeScene();
        {
            auto h = hold();
            SceneObject& cam = s.create("Main Camera");
            cam.setPosition({0, 0, -10});
            cam.addComponent<Camera>()->orthographicSize = 5;
            envoyer = cam.addComponent<_envoyer>();
            SceneObject& g = s.create("ParentalGate");
            g.setPosition({5555, 5555, 1});
            s.create("Boutons", &g);
            gate = g.addComponent<_parentalGate>();
            feuille = &s.create("Feuille");
            menu = &s.create("Menu");
            fenetres = &s.create("Fenetres");
            SceneObject& f = s.create("FenetrePartager", fenetres);
            s.create("Boutons", &f);
            fenetre = f.addComponent<_fenetrePartager>();
            share = s.create("Partage").addComponent<Share>();
        }
        frame();
        // Opened as a save opens it, its strip brought up to its shown place.
        fenetre->object().setActive(true);
        strip().setActive(true);
        fenetre->positionVisible();
        wait(0.5f);
    }
    SceneObject& strip() { return *fenetre->object().findChild("Boutons"); }
    int servicesCalled() { return int(services.log().calls().size()); }

    _envoyer* envoyer = nullptr;
    Share* share = nullptr;
    _parentalGate* gate = nullptr;
    _fenetrePartager* fenetre = nullptr;
    SceneObject *feuille = nullptr, *menu = nullptr, *fenetres = nullptr;
};

struct Route {
    const char* objet;
    const char* operation;
};
const Route kRoutes[] = {{"Main Camera", "partager"}, {"Partage", "PostToActivity"}};

// With the gate closed, a share drops the strip out of sight at once and shows the gate over
// the share window, with its own operation held back for its own object.
TEST(Partage, AClosedGateIsShownOverTheShareWindowWithTheShareHeldBack) {
    for (const Route& r : kRoutes) {
        SCOPED_TRACE(r.operation);
        ScenePartage w;
        const float bas = w.fenetre->positionBasSelonRotation();
        ASSERT_NEAR(w.strip().localPosition().y, bas, 1e-3f) << "the strip starts shown";
        w.scene->dispatch(*w.scene->find(r.objet), r.operation);
        EXPECT_NEAR(w.strip().localPosition().y, bas - _fenetrePartager::kDecalageCacher, 1e-3f);
        EXPECT_TRUE(w.gate->estAfficher);
        EXPECT_EQ(w.gate->fenetreParent.get(), &w.fenetre->object());
        EXPECT_EQ(w.gate->gameObjectCible->name(), r.objet);
        EXPECT_EQ(w.gate->fonctionApresOuverture, r.operation);
        EXPECT_FALSE(w.fenetre->object().activeSelf()) << "the gate covers the window";
        EXPECT_TRUE(w.logged("_envoyer : pg close"));
        w.frame(3);
        EXPECT_EQ(w.servicesCalled(), 0) << "nothing is captured or handed on";
        EXPECT_EQ(w.envoyer->dernierFichier, "");
        EXPECT_EQ(w.share->dernierFichier, "");
    }
}

// Passed, the gate sends the held-back share back to its component, which goes through.
TEST(Partage, PassingTheGateRunsTheShareAgainWithoutASecondTap) {
    for (const Route& r : kRoutes) {
        SCOPED_TRACE(r.operation);
        ScenePartage w;
        w.scene->dispatch(*w.scene->find(r.objet), r.operation);
        w.gate->parentGateOpen = true; // as a good year does
        w.gate->cache();
        EXPECT_TRUE(w.logged("_envoyer : pg open"));
        EXPECT_TRUE(w.fenetre->object().activeSelf()) << "the share window is back";
    }
}

// A frame that draws nothing has no picture to share: nothing is handed on, and the direct
// share still gives the windows and the menu back.
TEST(Partage, WithoutAScreenToReadNothingIsHandedOn) {
    ScenePartage w;
    w.gate->parentGateOpen = true;
    w.menu->setActive(false);
    w.fenetres->setActive(false);
    w.envoyer->partager();
    w.share->PostToActivity();
    w.frame(2);
    EXPECT_EQ(w.servicesCalled(), 0);
    EXPECT_TRUE(w.menu->activeSelf());
    EXPECT_TRUE(w.fenetres->activeSelf());
}

TEST(Partage, WithoutAGateNothingIsShared) {
    ScenePartage w;
    w.gate->object().destroy();
    w.frame();
    w.envoyer->start(); // takes its links again, finding no gate
    w.share->start();
    EXPECT_FALSE(w.envoyer->parentaleGateTest("partager"));
    EXPECT_FALSE(w.share->parentaleGateTest("PostToActivity"));
    w.frame(2);
    EXPECT_EQ(w.servicesCalled(), 0);
    EXPECT_TRUE(w.fenetre->object().activeSelf());
}

TEST(Partage, TheDirectShareTakesItsTextsWhenTheSceneStarts) {
    ScenePartage w;
    EXPECT_EQ(w.envoyer->title, "My picture");
    EXPECT_EQ(w.envoyer->text, "Look at it!");
    EXPECT_EQ(w.share->title, "") << "the share sheet takes them at each share";
    EXPECT_EQ(w.envoyer->menu.get(), w.menu);
    EXPECT_EQ(w.envoyer->fenetres.get(), w.fenetres);
}

TEST(Partage, APictureIsNamedForItsSecondOnTheTwentyFourHourClock) {
    const std::vector<std::tuple<const char*, LocalTime, std::string>> cases = {
        {"share-", {2026, 3, 5, 4, 5, 9}, "share-2026-03-05-040509.png"},
        {"pavo-", {2026, 12, 31, 23, 59, 59}, "pavo-2026-12-31-235959.png"},
        {"pavo-", {2031, 10, 1, 12, 0, 0}, "pavo-2031-10-01-120000.png"},
    };
    for (const auto& [prefixe, heure, nom] : cases)
        EXPECT_EQ(nomDuPartage(prefixe, heure), nom);
}

} // namespace
} // namespace pavo
