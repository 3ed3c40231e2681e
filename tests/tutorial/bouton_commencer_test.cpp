/*
 * Checks the start button's countdown by running the scene's clock to either side of each expected
 * change.
 */
#include <gtest/gtest.h>

#include "support/app_scene.h"
#include "tutorial/tuto_manager.h"

namespace pavo::test {
namespace {

// The start button shown after the intro stays 15 s, then stops answering and flies off.
TEST(BoutonCommencer, StaysFifteenSecondsThenFliesAwayAndHides) {
    AppScene s;
    s.charge(R"(<Object name="Depart" position="2 0 0">
        <BoxCollider size="1 1"/><_bouton fonction="recommenceDuDebut"/>
        <Object name="Texte"/>
      </Object>)");
    auto& tuto = s.composant<_tutoManager>("Tuto");
    SceneObject& bouton = *s.objet("Depart");
    tuto.boutonCommencer = &bouton;
    // Hidden first, so the later active check shows that starting the countdown brings the button
    // up.
    bouton.setActive(false);

    tuto.demarreDecompteBouton();
    EXPECT_TRUE(tuto.boutonCommencerActif);
    EXPECT_TRUE(bouton.activeSelf());
    s.wait(14.9f);
    EXPECT_NE(bouton.getComponent("_bouton"), nullptr) << "still a button before 15 s";
    // Brings the total to 15.1 s, just past the limit; the 1.9 s wait below then reaches 17 s,
    // when the flight must be over.
    s.wait(0.2f);
    EXPECT_FALSE(tuto.boutonCommencerActif);
    EXPECT_EQ(bouton.getComponent("_bouton"), nullptr);
    EXPECT_FALSE(bouton.findChild("Texte")->activeSelf());
    EXPECT_TRUE(bouton.activeSelf()) << "it is flying away";
    s.wait(1.9f);
    EXPECT_NEAR(bouton.position().x, -10, 1e-3);
    EXPECT_FALSE(bouton.activeSelf());
}

TEST(BoutonCommencer, CountdownEndOnAButtonAlreadyGoneIsHarmless) {
    AppScene s;
    s.charge("");
    auto& tuto = s.composant<_tutoManager>("Tuto");
    tuto.demarreDecompteBouton();
    // Removes the button while the countdown is still pending, so the wait past 15 s makes it end
    // on a hidden button.
    tuto.effacerBoutonCommencer_direct();
    EXPECT_FALSE(tuto.boutonCommencer->activeSelf());
    s.wait(15.1f);
    EXPECT_FALSE(tuto.boutonCommencerActif);
    EXPECT_FALSE(tuto.boutonCommencer->activeSelf());
}

} // namespace
} // namespace pavo::test
