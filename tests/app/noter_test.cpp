/*
 * Drives a dialog whose button leads to a store page, through a parental gate and out to the URL
 * opener. The fixture loads the two objects, shows the dialog and runs a frame, so a test starts
 * with the prompt open and the shell hidden. From there taps and direct calls move control from
 * dialog to gate to store, or back out. Results are read from the shell's and gate's public state
 * and from the log of opener calls, which keeps growing through a test.
 */
#include "app/noter.h"

#include <gtest/gtest.h>

#include "gate/parental_gate.h"
#include "platform/engine/log.h"
#include "shell/bouton_principal.h"
#include "support/app_scene.h"

namespace pavo::test {
namespace {

class NoterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The gate without its digit buttons: the tests pass it by its own operations.
        s.charge(R"(<Object name="Noter"><_noter adresseDuStore="https://store.example/pavo"/>
          </Object>
          <Object name="ParentalGate" position="5555 5555 1"><_parentalGate/></Object>)");
        // Showing goes by operation name, and the frame after it runs the scene once before a test
        // looks for the dialog or taps it.
        s.scene->dispatch(*s.objet("Noter"), "afficher");
        s.frame();
    }
    _boutonPrincipal& bouton() { return s.composant<_boutonPrincipal>("Bouton_principal"); }
    _parentalGate& gate() { return s.composant<_parentalGate>("ParentalGate"); }
    /// Types a year the gate takes and lets its check run.
    void passeLaPorte() {
        // Digits go in one at a time and spell 1985. The gate's check runs later, hence the wait
        // before the caller looks at the result.
        for (const char* op : {"bouton_clic_1", "bouton_clic_9", "bouton_clic_8", "bouton_clic_5"})
            s.scene->dispatch(gate().object(), op);
        s.wait(0.6f);
    }
    SceneObject* dialogue() const { return s.objet("FenetreValidation"); }
    // Counts logged calls since the scene was made, so a zero means nothing has been opened at any
    // point in the test.
    std::size_t ouvertures() { return s.services.log().callsTo("UrlOpener.open").size(); }
    AppScene s;
};

TEST_F(NoterTest, PromptIsAOneButtonDialogThatHidesTheShell) {
    ASSERT_NE(dialogue(), nullptr);
    EXPECT_FALSE(dialogue()->findChild("BoutonAnnule")->activeSelf());
    EXPECT_FLOAT_EQ(dialogue()->findChild("BoutonValide")->position().x, 0) << "centred";
    EXPECT_TRUE(bouton().tout_est_cacher);
    EXPECT_EQ(bouton().fenetre_en_cours.get(), s.objet("Noter"));
}

// The store is outside the app: its button asks an adult first, as every outward link does.
TEST_F(NoterTest, ItsButtonAsksTheGateThenOpensTheStorePageAndBringsTheShellBack) {
    // This point lies on the dialog's centred button; the 0.3 s leaves time for the dialog to go
    // and the gate to show.
    s.tap({0, -1});
    s.wait(0.3f);
    EXPECT_EQ(dialogue(), nullptr);
    EXPECT_EQ(ouvertures(), 0u) << "not before the gate";
    EXPECT_TRUE(gate().estAfficher);
    EXPECT_EQ(gate().gameObjectCible.get(), s.objet("Noter"));
    EXPECT_EQ(gate().fonctionApresOuverture, "aller_au_store");
    EXPECT_TRUE(bouton().tout_est_cacher) << "the shell waits under the gate";
    passeLaPorte();
    ASSERT_EQ(s.services.url().opened(), std::vector<std::string>{"https://store.example/pavo"});
    EXPECT_FALSE(bouton().tout_est_cacher);
    EXPECT_FALSE(gate().estAfficher);
}

TEST_F(NoterTest, TheMainButtonOverTheGateCancelsAndTheNextBringsTheShellBack) {
    s.tap({0, -1});
    s.wait(0.3f);
    bouton().clic();
    EXPECT_FALSE(gate().estAfficher);
    EXPECT_TRUE(bouton().tout_est_cacher) << "the first press closes the gate only";
    bouton().clic();
    EXPECT_FALSE(bouton().tout_est_cacher);
    s.wait(1);
    EXPECT_EQ(ouvertures(), 0u);
}

TEST_F(NoterTest, WithoutAGateNothingOpensButTheShellComesBack) {
    // The frame lets the destruction take effect before `start` is run again by hand; otherwise
    // the component could still find the old gate.
    s.objet("ParentalGate")->destroy();
    s.frame();
    auto& noter = s.composant<_noter>("Noter");
    noter.start(); // as a scene without a gate starts it
    noter.aller_au_store();
    EXPECT_EQ(ouvertures(), 0u);
    EXPECT_FALSE(bouton().tout_est_cacher);
}

TEST_F(NoterTest, ItsBackgroundOnlyClosesTheDialog) {
    // Well away from the centred button, so the press lands on the background.
    s.tap({6, 3});
    s.wait(0.3f);
    EXPECT_EQ(dialogue(), nullptr);
    EXPECT_EQ(ouvertures(), 0u);
    EXPECT_TRUE(bouton().tout_est_cacher) << "the main button still shows the way back";
}

TEST_F(NoterTest, OnlyAnHttpsAddressIsOpened) {
    // With the gate already open, `aller_au_store` has no adult to ask, so a refusal below can
    // come only from the address.
    gate().parentGateOpen = true;
    auto& noter = s.composant<_noter>("Noter");
    for (const char* adresse : {"http://store.example/pavo", "", "https://", "file:///etc/passwd",
                                "javascript:alert(1)"}) {
        SCOPED_TRACE(adresse);
        noter.adresseDuStore = adresse;
        noter.aller_au_store();
        EXPECT_EQ(ouvertures(), 0u);
    }
    // The same component and the same open gate now accept an address, which shows that the
    // refusals above were not caused by a closed gate. A count of exactly 1 also confirms that
    // none of them opened late.
    noter.adresseDuStore = "https://store.example/other";
    noter.aller_au_store();
    EXPECT_EQ(ouvertures(), 1u);
}

} // namespace
} // namespace pavo::test
