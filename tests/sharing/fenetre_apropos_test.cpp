// The about window and its link buttons in a small shell scene: the window opens on a
// page with the right tab, closes through the main button, and every link waits for the
// parental gate and opens only https addresses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composition/feuille.h"
#include "composition/forme_menu.h"
#include "gate/parental_gate.h"
#include "platform/engine/log.h"
#include "sharing/bouton_url.h"
#include "sharing/fenetre_apropos.h"
#include "shell/bouton_principal.h"
#include "shell/fenetre_manager.h"
#include "support/app_scene.h"
#include "support/probe.h"

namespace pavo {
namespace {

// The two addresses differ so that a test can tell which link was opened.
constexpr const char* kStore = "https://store.example.org/pavo";
constexpr const char* kSocial = "https://social.example.org/pavo";

// One tab of the window, with its two looks.
std::string onglet(int n) {
    // Joins the names of the other tabs with "; " between them: for n = 2 the result is
    // "BoutonPage1; BoutonPage3".
    std::string autres;
    for (int k = 1; k <= 3; ++k)
        if (k != n) autres += (autres.empty() ? "" : "; ") + ("BoutonPage" + std::to_string(k));
    return "<Object name=\"BoutonPage" + std::to_string(n) +
           "\"><_bouton switchApparence=\"true\" cible=\"FenetreApropos\" fonction=\"page" +
           std::to_string(n) + "\" autresBoutons=\"" + autres +
           "\"/><Object name=\"Actif\"/><Object name=\"Inactif\"/></Object>";
}

// The window under "Fenetres", its five pages and its tabs; page 4 holds the "#rate" link
// at world (0, 0) once the strip shows it. The gate has no digit buttons (no template in
// this folder): the tests press its digits by name.
std::string sceneApropos() {
    // Page 4 lies at 4 × 35 = 140, so a strip moved to x = -140 brings "Noter" to x = 0, where the
    // tests tap. The raw string is closed and reopened wherever an address or a tab is inserted.
    return R"(
      <Object name="Fenetres"><_fenetreManager fenetreApropos="FenetreApropos"/></Object>
      <Object name="ParentalGate" position="5555 5555 1">
        <_parentalGate date="ParentalGate/Date" messageErreur="ParentalGate/Erreur"/>
        <Object name="Boutons"/>
        <Object name="Date"><TextLabel/></Object>
        <Object name="Erreur"/>
      </Object>
      <Object name="FenetreApropos">
        <_fenetreApropos/>
        <Object name="Pages">
          <Object name="Page3" position="105 0 0"/>
          <Object name="Page4" position="140 0 0">
            <Object name="Noter" position="0 0 -1">
              <BoxCollider size="2 1" isTrigger="true"/>
              <Bouton_url url="#rate" adresseDuStore=")" +
           std::string(kStore) + R"(" adresseSociale=")" + kSocial + R"("/>
            </Object>
          </Object>
        </Object>
        <Object name="Boutons">)" +
           onglet(1) + onglet(2) + onglet(3) + R"(</Object>
      </Object>)";
}

// Loads the small scene and keeps direct pointers to the components that the tests drive. They
// belong to the scene inside s and are valid only as long as it is.
struct FenetreAproposTest : ::testing::Test {
    FenetreAproposTest() {
        // The scene has to be loaded before the lookups below can find anything.
        s.charge(sceneApropos());
        fenetre = &s.composant<_fenetreApropos>("FenetreApropos");
        bouton = &s.composant<_boutonPrincipal>("Bouton_principal");
        gate = &s.composant<_parentalGate>("ParentalGate");
        noter = fenetre->object().findChild("Pages/Page4/Noter")->getComponent<Bouton_url>();
        // Lets the scene run for half a second, so that each test begins with start-up behind it.
        s.wait(0.5f);
    }
    SceneObject& pages() const { return *fenetre->object().findChild("Pages"); }
    SceneObject& onglets() const { return *fenetre->object().findChild("Boutons"); }
    // Tells whether one look of a tab is switched on; tabs count from 1. activeSelf reads the
    // look's own flag, so the answer does not depend on the tab strip being visible.
    bool regarde(int tab, const char* look) const {
        std::string chemin = "BoutonPage" + std::to_string(tab) + "/" + look;
        return onglets().findChild(chemin)->activeSelf();
    }
    // Lists the addresses handed to the device's opener, oldest first, as the recording services
    // noted them.
    std::vector<std::string> ouvertures() {
        std::vector<std::string> adresses;
        for (const ServiceCall& c : s.services.log().callsTo("UrlOpener.open"))
            adresses.push_back(c.arguments.at(0));
        return adresses;
    }
    // Types a year on the gate's digits, then waits for its check.
    void tapeAnnee(const std::string& annee) {
        // One operation per digit: "1987" sends bouton_clic_1, bouton_clic_9, bouton_clic_8 and
        // bouton_clic_7, in that order.
        for (char c : annee)
            s.scene->dispatch(gate->object(), std::string("bouton_clic_") + c);
        // The gate checks the year only after its delay; the extra tenth of a second makes sure
        // that the delay has passed.
        s.wait(_parentalGate::kDelaiValidation + 0.1f);
    }

    test::AppScene s;
    _fenetreApropos* fenetre = nullptr;
    _boutonPrincipal* bouton = nullptr;
    _parentalGate* gate = nullptr;
    Bouton_url* noter = nullptr;
};

TEST_F(FenetreAproposTest, StartsParkedBelowTheScreenAndActive) {
    // The closed window is active and merely out of sight, so activeSelf can't be used to tell
    // whether it is open; its y position can.
    EXPECT_TRUE(fenetre->object().activeSelf());
    EXPECT_NEAR(fenetre->object().localPosition().y, fenetre->yCache(), 1e-3);
    EXPECT_TRUE(s.composant<_feuille>("Feuille").clicAutoriser);
}

TEST_F(FenetreAproposTest, OpeningOnTheRatingPageShowsPage4WithoutTabs) {
    // Opened through the manager and not with ouvre, so that the main button and the sheet take
    // part as well.
    s.composant<_fenetreManager>("Fenetres").apropos(4);
    s.wait(0.25f);
    // The strip moves the opposite way to the page: page 4 lies at 140, so the strip goes to -140.
    EXPECT_NEAR(pages().localPosition().x, -140, 1e-3);
    EXPECT_FALSE(onglets().activeSelf());
    EXPECT_EQ(fenetre->pageEnCours, 4);
    EXPECT_NEAR(fenetre->object().localPosition().x, 0, 1e-3);
    EXPECT_NEAR(fenetre->object().localPosition().y, 0, 1e-3);
    // The main button hid everything for this window and is its back button now.
    EXPECT_TRUE(bouton->tout_est_cacher);
    EXPECT_EQ(bouton->fenetre_en_cours.get(), &fenetre->object());
    // The sheet left the screen and refuses the pointer.
    EXPECT_FALSE(s.composant<_feuille>("Feuille").clicAutoriser);
    // Only a position far to the right is required, not an exact one.
    EXPECT_GT(s.objet("Feuille")->position().x, 1000);
}

TEST_F(FenetreAproposTest, OpeningOnPage1ActivatesTab2AndSlidesTheStripIn02Seconds) {
    fenetre->ouvre(4); // from another page, so that the slide really moves
    s.wait(0.3f);
    fenetre->ouvre(1);
    s.frame();
    // One frame after opening, the strip must still be to the right of -34.5. A strip travelling
    // from page 4's -140 would be far to the left of that, so this holds only if the slide starts
    // again from page 0.
    EXPECT_GT(pages().localPosition().x, -35.f + 0.5f) << "the strip slides from page 0";
    // Together with the frame above, this is just longer than the slide, which must have ended
    // exactly on the page.
    s.wait(0.2f);
    EXPECT_NEAR(pages().localPosition().x, -35, 1e-3);
    EXPECT_TRUE(onglets().activeSelf());
    for (int tab = 1; tab <= 3; ++tab) {
        // Page 1 belongs to tab 2. Both looks are compared on every tab, so a tab showing both or
        // neither fails.
        EXPECT_EQ(regarde(tab, "Actif"), tab == 2) << tab;
        EXPECT_EQ(regarde(tab, "Inactif"), tab != 2) << tab;
    }
}

TEST_F(FenetreAproposTest, TabsAndPageButtonsShowTheirPage) {
    fenetre->ouvre(0);
    const struct {
        const char* op;
        float x;
        bool onglets;
    } cas[] = {{"page2", -35, true},   {"page3", -70, true}, {"page4", -105, false},
               {"page5", -140, false}, {"page1", 0, true},   {"pagePrecedente", 0, true}};
    // The cases share one window and each starts where the one before ended, so their order
    // counts: "pagePrecedente" comes right after "page1" and must stay at 0, there being no page
    // before the first. For "pageN" the expected x is -35 × (N - 1), so "page4" gives -105.
    for (const auto& c : cas) {
        s.scene->dispatch(fenetre->object(), c.op);
        s.wait(0.25f);
        EXPECT_NEAR(pages().localPosition().x, c.x, 1e-3) << c.op;
        EXPECT_EQ(onglets().activeSelf(), c.onglets) << c.op;
    }
}

TEST_F(FenetreAproposTest, RetourClosesThroughTheMainButton) {
    s.composant<_fenetreManager>("Fenetres").apropos(4);
    s.wait(0.3f);
    // Checked beforehand, since the flag being false after closing proves something only if it was
    // true here.
    ASSERT_TRUE(bouton->creer_barre_de_forme);
    // Sent to the window, yet the checks that follow are mostly on the main button and the sheet,
    // which must both be back in their normal state.
    s.scene->dispatch(fenetre->object(), "retour");
    s.wait(0.3f);
    EXPECT_FALSE(bouton->tout_est_cacher);
    // The first click after the rating page fills the palette.
    EXPECT_FALSE(bouton->creer_barre_de_forme);
    EXPECT_FALSE(s.composant<_formeMenu>("Menu_forme").formesDuMenu.empty());
    EXPECT_NEAR(fenetre->object().localPosition().y, fenetre->yCache(), 1e-3);
    EXPECT_TRUE(s.composant<_feuille>("Feuille").clicAutoriser);
    EXPECT_NEAR(s.objet("Feuille")->position().x, 0, 1e-3);
    EXPECT_EQ(fenetre->pageEnCours, 4) << "the last page is kept between openings";
}

TEST_F(FenetreAproposTest, ClosedGateHoldsTheLinkBackAndPassingItOpensItAtOnce) {
    fenetre->ouvre(4);
    s.wait(0.3f);
    // Lands on "Noter", which the strip has brought to the centre of the view.
    s.tap({0, 0});
    s.wait(0.2f);
    EXPECT_TRUE(gate->estAfficher);
    EXPECT_FALSE(fenetre->object().activeSelf()) << "the gate covers the window";
    EXPECT_TRUE(ouvertures().empty());

    // One above the minimum is a year that the gate accepts.
    tapeAnnee(std::to_string(gate->dateMinimum + 1));
    EXPECT_TRUE(gate->parentGateOpen);
    EXPECT_TRUE(fenetre->object().activeSelf());
    // The press made before the gate opened is carried out once, without a second tap.
    EXPECT_EQ(ouvertures(), std::vector<std::string>{kStore});

    // Once open, a later press goes straight through, "#rate" still meaning the store.
    s.tap({0, 0});
    s.wait(0.2f);
    EXPECT_FALSE(gate->estAfficher);
    EXPECT_EQ(ouvertures(), (std::vector<std::string>{kStore, kStore}));
}

TEST_F(FenetreAproposTest, CancelledGateOpensNothing) {
    fenetre->ouvre(4);
    s.wait(0.3f);
    s.tap({0, 0});
    s.wait(0.2f);
    ASSERT_TRUE(gate->estAfficher);
    // Cancelling brings the window back but must drop the waiting link.
    s.scene->dispatch(gate->object(), "bouton_annuler");
    s.wait(0.2f);
    EXPECT_FALSE(gate->estAfficher);
    EXPECT_TRUE(fenetre->object().activeSelf());
    EXPECT_TRUE(ouvertures().empty());
}

TEST_F(FenetreAproposTest, OnlyHttpsAddressesReachTheDevice) {
    // With the gate already open, an address that doesn't reach the device was stopped by the
    // address check and nothing else.
    gate->parentGateOpen = true;
    noter->animation_pop = false;
    const struct {
        const char* url;
        const char* store;
        bool ouvert;
    } cas[] = {
        {"-a", kStore, false},
        {"--help", kStore, false},
        {"file:///picture.png", kStore, false},
        {"http://example.org", kStore, false},
        {"https://", kStore, false},
        {"https://example.org/a b", kStore, false},
        {"javascript:alert(1)", kStore, false},
        {"#rate", "file:///x/y", false},
        {"#rate", "", false},
        {"#facebook", kStore, true},
        {"https://example.org/pavo", kStore, true},
    };
    for (const auto& c : cas) {
        // Both logs are emptied for each case. Otherwise the last case would count the "#facebook"
        // opening too and find 2 instead of 1.
        Log::clear();
        s.services.log().clear();
        noter->url = c.url;
        noter->adresseDuStore = c.store;
        // Called directly, with no tap and no frame after it, so the outcome must be there when it
        // returns.
        noter->action();
        EXPECT_EQ(ouvertures().size(), c.ouvert ? 1u : 0u) << c.url;
        bool refus = false;
        for (const LogLine& l : Log::lines())
            refus = refus || l.text.find("not an https address") != std::string::npos;
        // Each case must end in exactly one way: an opening without the refusal line, or the
        // refusal line without an opening.
        EXPECT_EQ(refus, !c.ouvert) << c.url;
    }
    // An address that is already complete is left as it was.
    EXPECT_EQ(noter->url, "https://example.org/pavo");
}

TEST_F(FenetreAproposTest, SocialLinkOpensTheSocialPage) {
    gate->parentGateOpen = true;
    noter->url = "#facebook";
    noter->action();
    // Uses the adresseSociale given in the scene, not the store address that the same component
    // holds.
    EXPECT_EQ(ouvertures(), std::vector<std::string>{kSocial});
    EXPECT_EQ(noter->url, kSocial) << "the replacement is kept";
}

TEST_F(FenetreAproposTest, InAppButtonRunsAnOperationOfTheMainCamera) {
    // The probe sits on the camera's object because that is where an in-app button looks for its
    // operation.
    auto* probe = s.scene->mainCamera()->object().addComponent<test::Probe>();
    gate->parentGateOpen = true;
    // With this flag url is the name of an operation and not an address, so "ping" is run and
    // never passed to the address check or the opener.
    noter->in_app_button = true;
    noter->url = "ping";
    noter->action();
    EXPECT_EQ(probe->count, 1);
    noter->url = "nothingByThatName";
    noter->action(); // does nothing, and writes no dispatch error
    EXPECT_EQ(probe->count, 1);
    EXPECT_TRUE(ouvertures().empty());
}

TEST_F(FenetreAproposTest, RepeatedPressesDoNotGrowTheButtonAndEachOneActs) {
    gate->parentGateOpen = true;
    fenetre->ouvre(4);
    s.wait(0.3f);
    // Taken before the first tap, while no pop has changed the scale.
    float repos = noter->object().localScale().x;
    s.tap({0, 0});
    s.tap({0, 0}); // pressed again in the middle of the pop
    s.wait(0.3f);
    // A second pop that took the enlarged scale as its resting size would leave the button bigger
    // after every quick press.
    EXPECT_NEAR(noter->object().localScale().x, repos, 1e-4);
    // The pop still running must not swallow the second press: two taps, two openings.
    EXPECT_EQ(ouvertures().size(), 2u);
}

} // namespace
} // namespace pavo
