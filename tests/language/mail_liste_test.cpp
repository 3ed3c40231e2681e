/*
 * Exercises a list of e-mail fields that grows as addresses are accepted. The fixture creates the
 * list with one field from the shipped template; the tests hand text to that field's valide, run a
 * frame, then look at the list's children and its kept addresses.
 */
#include <gtest/gtest.h>

#include <string>

#include "language/mail.h"
#include "language/mail_liste.h"
#include "language/text_mesh_input.h"
#include "platform/engine/input.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text_label.h"
#include "platform/files/prefs.h"
#include "platform/files/scene_loader.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

// A list of e-mail fields made from the shipped field template.
struct MailListe : ::testing::Test {
    MailListe() {
        platform.resources = &resources;
        platform.prefs = &prefs;
        SceneObject& o = scene.create("Liste");
        liste = o.addComponent<_mailListe>();
        premier = instantiate(scene, _mail::kModele, &o);
        // A known height to measure from: after an accepted address this field is expected at 3
        // and the new one at 2.
        premier->setPosition({1, 2, 0});
        scene.frame(1.0f / 60, Input{});
    }

    // Needs a "Titre" child carrying a label, which the template's fields are expected to have.
    std::string titre(SceneObject* champ) const {
        return champ->findChild("Titre")->getComponent<TextLabel>()->text;
    }

    test::TempDir data;
    Resources resources{std::string(PAVO_SOURCE_DIR) + "/resources", nullptr};
    Prefs prefs{data.str()};
    Platform platform;
    Scene scene{platform};
    _mailListe* liste = nullptr;
    SceneObject* premier = nullptr;
};

TEST_F(MailListe, AnAddressThatPassesMovesItsFieldUpAndAFieldTitledEtTakesItsPlace) {
    ASSERT_NE(premier, nullptr);
    _mail* m = premier->getComponent<_mail>();
    m->valide("lea@exemple.fr");
    // The list is examined after a frame has run, not straight after valide.
    scene.frame(1.0f / 60, Input{});
    ASSERT_EQ(liste->object().children().size(), 2u);
    SceneObject* second = liste->object().children()[1].get();
    EXPECT_EQ(titre(second), "et");
    EXPECT_NEAR(second->position().y, 2, 1e-5) << "in the place of the field that passed";
    EXPECT_NEAR(premier->position().y, 3, 1e-5);
    EXPECT_EQ(premier->findChild("Fond")->getComponent<TextMeshInput>(), nullptr)
        << "a kept address can no longer be edited";
    EXPECT_NE(second->findChild("Fond")->getComponent<TextMeshInput>(), nullptr);
    EXPECT_EQ(liste->mails, std::vector<std::string>{"lea@exemple.fr"});
    EXPECT_TRUE(m->estValider);
    EXPECT_TRUE(premier->findChild("Valider")->activeSelf());
    EXPECT_FALSE(second->findChild("Valider")->activeSelf()) << "the new field starts afresh";
}

TEST_F(MailListe, AnAddressThatFailsAddsNothing) {
    ASSERT_NE(premier, nullptr);
    _mail* m = premier->getComponent<_mail>();
    // One example for each kind of refusal: empty, no @, two @ signs, and a domain without a dot.
    // The same field takes all four in turn.
    for (const char* mauvaise : {"", "lea.exemple.fr", "a@@b.fr", "lea@exemple"}) {
        m->valide(mauvaise);
        scene.frame(1.0f / 60, Input{});
        EXPECT_FALSE(m->estValider) << mauvaise;
    }
    EXPECT_EQ(liste->object().children().size(), 1u);
    EXPECT_TRUE(liste->mails.empty());
}

} // namespace
} // namespace pavo
