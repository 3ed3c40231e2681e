/*
 * Checks that quitting says goodbye first and happens half a second later, from the back key or
 * the menu, while `cancel` only clicks the main button. The quit service records the request, so
 * the tests can read it and carry on.
 */
#include "app/quitter.h"

#include <gtest/gtest.h>

#include "shell/aide.h"
#include "shell/bouton_principal.h"
#include "support/app_scene.h"

namespace pavo::test {
namespace {

class QuitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.charge(R"(<Object name="Menu_principal"><_menuPrincipal/><_quitter/></Object>)");
    }
    bool quitte() { return s.services.quitter().quitRequested(); }
    AppScene s;
};

TEST_F(QuitterTest, BackKeySaysGoodbyeAndQuitsHalfASecondLaterWhateverIsOpen) {
    // Leaves a question open, so the key is tried with a window in the way.
    Aide::Fenetre(*s.scene, "une question", s.objet("Menu_principal"), "cancel", "null");
    s.frame();
    s.input.keysPressed.insert("Back");
    s.frame();
    EXPECT_EQ(s.messageAide(), "à bientot !");
    // The checks fall at about 0.45 s and 0.55 s, on either side of the delay.
    s.wait(0.45f);
    EXPECT_FALSE(quitte()) << "the goodbye shows first";
    s.wait(0.1f);
    EXPECT_TRUE(quitte());
    EXPECT_EQ(s.services.log().callsTo("Quitter.quit").size(), 1u);
}

TEST_F(QuitterTest, MenuEntryQuitsLikeTheBackKey) {
    s.scene->dispatch(*s.objet("Menu_principal"), "quitter");
    EXPECT_EQ(s.messageAide(), "à bientot !");
    s.wait(0.55f);
    EXPECT_TRUE(quitte());
}

TEST_F(QuitterTest, CancelClicksTheMainButton) {
    auto& bouton = s.composant<_boutonPrincipal>("Bouton_principal");
    bool avant = bouton.menu_principal_ouvert;
    s.scene->dispatch(*s.objet("Menu_principal"), "cancel");
    EXPECT_NE(bouton.menu_principal_ouvert, avant);
    // Twice the quit delay, so a quit started by mistake would show.
    s.wait(1);
    EXPECT_FALSE(quitte());
}

} // namespace
} // namespace pavo::test
