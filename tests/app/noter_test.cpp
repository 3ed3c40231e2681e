#include "app/noter.h"

#include <gtest/gtest.h>

#include "app/scene_shell.h"
#include "platform/log.h"
#include "shell/bouton_principal.h"

namespace pavo::test {
namespace {

class NoterTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.charge(R"(<Object name="Noter"><_noter adresseDuStore="https://store.example/pavo"/>
          </Object>)");
        s.scene->dispatch(*s.objet("Noter"), "afficher");
        s.frame();
    }
    _boutonPrincipal& bouton() { return s.composant<_boutonPrincipal>("Bouton_principal"); }
    SceneObject* dialogue() const { return s.objet("FenetreValidation"); }
    std::size_t ouvertures() { return s.services.log().callsTo("UrlOpener.open").size(); }
    SceneShell s;
};

TEST_F(NoterTest, PromptIsAOneButtonDialogThatHidesTheShell) {
    ASSERT_NE(dialogue(), nullptr);
    EXPECT_FALSE(dialogue()->findChild("BoutonAnnule")->activeSelf());
    EXPECT_FLOAT_EQ(dialogue()->findChild("BoutonValide")->position().x, 0) << "centred";
    EXPECT_TRUE(bouton().tout_est_cacher);
    EXPECT_EQ(bouton().fenetre_en_cours.get(), s.objet("Noter"));
}

TEST_F(NoterTest, ItsButtonOpensTheStorePageAndBringsTheShellBack) {
    s.tape({0, -1});
    s.attend(0.3f);
    EXPECT_EQ(dialogue(), nullptr);
    ASSERT_EQ(s.services.url().opened(), std::vector<std::string>{"https://store.example/pavo"});
    EXPECT_FALSE(bouton().tout_est_cacher);
}

TEST_F(NoterTest, ItsBackgroundOnlyClosesTheDialog) {
    s.tape({6, 3});
    s.attend(0.3f);
    EXPECT_EQ(dialogue(), nullptr);
    EXPECT_EQ(ouvertures(), 0u);
    EXPECT_TRUE(bouton().tout_est_cacher) << "the main button still shows the way back";
}

TEST_F(NoterTest, OnlyAnHttpsAddressIsOpened) {
    auto& noter = s.composant<_noter>("Noter");
    for (const char* adresse : {"http://store.example/pavo", "", "https://", "file:///etc/passwd",
                                "javascript:alert(1)"}) {
        SCOPED_TRACE(adresse);
        noter.adresseDuStore = adresse;
        noter.aller_au_store();
        EXPECT_EQ(ouvertures(), 0u);
    }
    noter.adresseDuStore = "https://store.example/other";
    noter.aller_au_store();
    EXPECT_EQ(ouvertures(), 1u);
}

} // namespace
} // namespace pavo::test
