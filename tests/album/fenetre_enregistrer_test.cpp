// The save window on a small scene: what it says on a device without a pictures folder,
// and its opening and closing with the main button.
#include <gtest/gtest.h>

#include "album/fenetre_enregistrer.h"
#include "platform/engine/text_label.h"
#include "support/shell_scene.h"

namespace pavo {
namespace {

using test::coquille::ShellScene;

struct FenetreEnregistrerTest : ::testing::Test {
    FenetreEnregistrerTest() {
        s.bouton->start_sans_popup();
        SceneObject& w = s.scene->create("FenetreEnregistrer", &s.objet("Fenetres"));
        texte = s.scene->create("Texte", &s.scene->create("Nom", &w)).addComponent<TextLabel>();
        fenetre = w.addComponent<_fenetreEnregistrer>();
        s.wait(0.5f);
    }
    ShellScene s;
    _fenetreEnregistrer* fenetre = nullptr;
    TextLabel* texte = nullptr;
};

TEST_F(FenetreEnregistrerTest, StartsClosedAndOpensNearTheBottomForTheMainButton) {
    EXPECT_FALSE(fenetre->object().activeSelf()) << "closed once the scene starts";
    fenetre->object().setActive(true);
    fenetre->ouvre();
    s.wait(0.3f);
    EXPECT_NEAR(fenetre->object().localPosition().y, -5 + 2.8f, 1e-3);
    // The test world's device has no pictures folder, as a phone has none to show: one line.
    const std::string data = " " + s.dir.str() + "/data";
    ASSERT_GE(texte->text.size(), data.size());
    EXPECT_EQ(texte->text.substr(texte->text.size() - data.size()), data);
    EXPECT_EQ(texte->text.find('\n'), std::string::npos);
    EXPECT_EQ(s.bouton->fenetre_en_cours.get(), &fenetre->object());
    EXPECT_FALSE(s.objet("Feuille").getComponent<_feuille>()->clicAutoriser);
    s.clicBouton();
    EXPECT_FALSE(fenetre->object().activeSelf());
    EXPECT_NEAR(fenetre->object().localPosition().y, _fenetreEnregistrer::kYCache, 1e-3);
    EXPECT_TRUE(s.objet("Feuille").getComponent<_feuille>()->clicAutoriser);
}

} // namespace
} // namespace pavo
