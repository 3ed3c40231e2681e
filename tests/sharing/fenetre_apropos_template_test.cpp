// The about window's shipped template: the five pages and the three tabs where the window
// expects them, links that name only https addresses, triggers for every press area and
// texts whose keys both translation files hold.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "platform/engine/collider.h"
#include "platform/engine/log.h"
#include "platform/engine/platform.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/scene_loader.h"
#include "sharing/bouton_url.h"
#include "sharing/fenetre_apropos.h"
#include "shell/bouton.h"
#include "support/palette_scene.h"
#include "translation/text_mesh_trad.h"
#include "translation/trad_manager.h"

namespace pavo {
namespace {

// Read from the source tree, so the tests see the resources as they are there.
const std::string kResources = std::string(PAVO_SOURCE_DIR) + "/resources";

// Depth first, parent before children: f sees the object o itself, then each child's whole
// subtree.
void parcours(SceneObject& o, const std::function<void(SceneObject&)>& f) {
    f(o);
    for (const auto& c : o.children())
        parcours(*c, f);
}

// Collects the keys of one translation file, without their texts. A key that occurs twice counts
// once.
std::set<std::string> cles(Resources& res, const char* langue) {
    std::set<std::string> n;
    // A file that can't be read leaves the set empty, so every text looked up in it fails by its
    // key.
    if (auto texte = res.text(std::string("Traductions/") + langue))
        for (const auto& [cle, t] : TradManager::parse(*texte))
            n.insert(cle);
    return n;
}

// Builds a new scene for each test and puts only the template in it. The scene owns the window;
// fenetre just points to it and is null when the template can't be built, hence the ASSERT_NE that
// opens each test.
struct FenetreAproposModele : ::testing::Test {
    FenetreAproposModele() {
        // Both pointers must be set before instantiate, which needs the resources to find the
        // template.
        platform.resources = &res;
        platform.audio = &audio;
        fenetre = instantiate(scene, "FenetreApropos");
    }

    // The order of these members matters: res takes the address of audio and scene refers to
    // platform. Members are destroyed in reverse order, so what is pointed to outlives what points
    // to it.
    test::AudioTemoin audio;
    Resources res{kResources, &audio};
    Platform platform;
    Scene scene{platform};
    SceneObject* fenetre = nullptr;
};

TEST_F(FenetreAproposModele, PagesAndTabsLieWhereTheWindowExpectsThem) {
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(fenetre->name(), "FenetreApropos");
    EXPECT_NE(fenetre->getComponent<_fenetreApropos>(), nullptr);
    // Pages count from 0 and lie side by side, one page width apart. With a width of 35, page 4
    // must be at x = 140.
    for (int n = 0; n < _fenetreApropos::kNombreDePages; ++n) {
        SceneObject* page = fenetre->findChild("Pages/Page" + std::to_string(n));
        ASSERT_NE(page, nullptr) << n;
        EXPECT_FLOAT_EQ(page->localPosition().x, _fenetreApropos::kLargeurPage * float(n));
        EXPECT_FLOAT_EQ(page->localPosition().y, 0);
    }
    // Tabs count from 1, so tab n carries the operation "page" + n, which shows page n - 1.
    for (int n = 1; n <= _fenetreApropos::kNombreDOnglets; ++n) {
        SceneObject* tab = fenetre->findChild("Boutons/BoutonPage" + std::to_string(n));
        ASSERT_NE(tab, nullptr) << n;
        auto* b = tab->getComponent<_bouton>();
        ASSERT_NE(b, nullptr) << n;
        EXPECT_TRUE(b->switchApparence);
        EXPECT_EQ(b->fonction, "page" + std::to_string(n));
        // Each tab names the two others of the three. This number has to follow kNombreDOnglets if
        // a tab is added.
        EXPECT_EQ(b->autresBoutons.size(), 2u);
        EXPECT_NE(tab->findChild("Actif"), nullptr);
        EXPECT_NE(tab->findChild("Inactif"), nullptr);
    }
}

TEST_F(FenetreAproposModele, LinksNameHttpsAddressesOrTheirTwoStandIns) {
    ASSERT_NE(fenetre, nullptr);
    std::set<std::string> urls;
    parcours(*fenetre, [&](SceneObject& o) {
        auto* lien = o.getComponent<Bouton_url>();
        if (!lien) return;
        urls.insert(lien->url);
        // "#rate" and "#facebook" are not addresses themselves, so the check is made on the
        // address that each one stands for.
        std::string adresse = lien->url == Bouton_url::kRate       ? lien->adresseDuStore
                              : lien->url == Bouton_url::kFacebook ? lien->adresseSociale
                                                                   : lien->url;
        EXPECT_TRUE(Bouton_url::adresseAutorisee(adresse)) << o.path();
    });
    EXPECT_TRUE(urls.count("#rate"));
    EXPECT_TRUE(urls.count("#facebook"));
    EXPECT_NE(fenetre->findChild("Pages/Page4/BoutonNoter")->getComponent<Bouton_url>(), nullptr)
        << "the rating page holds the store link";
    auto* retour = fenetre->findChild("Pages/Page4/BoutonRetour")->getComponent<_bouton>();
    ASSERT_NE(retour, nullptr);
    EXPECT_EQ(retour->fonction, "retour");
}

TEST_F(FenetreAproposModele, EveryPressAreaIsATriggerAndEveryTextIsTranslated) {
    ASSERT_NE(fenetre, nullptr);
    std::set<std::string> fr = cles(res, "FRENCH"), en = cles(res, "ENGLISH");
    int textes = 0;
    parcours(*fenetre, [&](SceneObject& o) {
        // Goes through all the components instead of asking getComponent for one, so an object
        // with several colliders or texts has each of them checked.
        for (const auto& c : o.components()) {
            if (auto* box = dynamic_cast<BoxCollider*>(c.get())) {
                EXPECT_TRUE(box->isTrigger) << o.path();
            }
            if (auto* trad = dynamic_cast<TextMeshTrad*>(c.get())) {
                ++textes;
                EXPECT_TRUE(fr.count(trad->key)) << "FRENCH " << trad->key;
                EXPECT_TRUE(en.count(trad->key)) << "ENGLISH " << trad->key;
            }
        }
    });
    // Guards against a walk that finds no text and so has nothing to fail on.
    EXPECT_GT(textes, 10);
    for (const LogLine& l : Log::lines())
        EXPECT_NE(l.level, LogLevel::Error) << l.text;
}

// Pages 0 to 3 each have a control that shows them (the tabs serve only the first three);
// page 4, the rating page, is opened by start-up. A page without tabs has a way back.
TEST_F(FenetreAproposModele, EveryPageButTheRatingOneHasAControlThatShowsIt) {
    ASSERT_NE(fenetre, nullptr);
    std::set<std::string> fonctions;
    parcours(*fenetre, [&](SceneObject& o) {
        // Taken from the whole window, pages included, because page 3 has no tab and its control
        // must be somewhere else.
        if (auto* b = o.getComponent<_bouton>()) fonctions.insert(b->fonction);
    });
    // The bound leaves out the last page, and the names are one ahead of the index: page 3 needs a
    // control with "page4".
    for (int n = 0; n < _fenetreApropos::kNombreDePages - 1; ++n)
        EXPECT_TRUE(fonctions.count("page" + std::to_string(n + 1))) << "no way to page " << n;
    // With three tabs the loop covers pages 3 and 4, the first index without a tab being equal to
    // the number of tabs.
    for (int n = _fenetreApropos::kNombreDOnglets; n < _fenetreApropos::kNombreDePages; ++n) {
        bool retour = false;
        parcours(*fenetre->findChild("Pages/Page" + std::to_string(n)), [&](SceneObject& o) {
            auto* b = o.getComponent<_bouton>();
            // rfind at position 0 tests for a prefix, so "page1" and "pagePrecedente" both count
            // as a way back, as does "retour".
            retour =
                retour || (b && (b->fonction == "retour" || b->fonction.rfind("page", 0) == 0));
        });
        EXPECT_TRUE(retour) << "page " << n << " has no way back";
    }
}

} // namespace
} // namespace pavo
