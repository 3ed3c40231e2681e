#include "app/intro.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "composition/forme_menu.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/services.h"
#include "sharing/fenetre_apropos.h"
#include "shell/bouton_principal.h"
#include "shell/fenetre_manager.h"
#include "support/app_scene.h"
#include "tutorial/tuto_manager.h"

namespace pavo::test {
namespace {

// A page that no opening shows: the about window still on it was never opened.
constexpr int kJamaisOuverte = -1;

const char* kObjetsIntro = R"(
  <Object name="FenetreApropos"/>
  <Object name="Fenetres"><_fenetreManager fenetreApropos="FenetreApropos"/></Object>
  <Object name="Intro"><BoxCollider size="40 40"/><_intro/></Object>)";

/// One start of the application with its own store and scene.
class Lancement {
public:
    /// Starts the scene with the launch counter at `avant` (none: absent).
    void demarre(std::optional<int> avant, bool sansVideo = false) {
        if (avant) s.prefs.setInt("nombreDePartie", *avant);
        s.dir.write("intro-16-9-android.mp4", "not decoded by the recording player");
        FieldOverrides o;
        if (sansVideo) o.emplace_back("DEBUG_skip_intro", "true");
        s.charge(kObjetsIntro, o);
        SceneObject* apropos = s.objet("FenetreApropos");
        apropos->setActive(false);
        // Added asleep: the window wakes only if the rating popup opens it.
        fenetreApropos = apropos->addComponent<_fenetreApropos>();
        fenetreApropos->pageEnCours = kJamaisOuverte;
        // The start button waits hidden for the end of the intro.
        boutonCommencer()->setActive(false);
    }
    SceneObject* boutonCommencer() {
        return s.composant<_tutoManager>("Tuto").boutonCommencer.get();
    }
    bool introPresente() const { return s.objet("Intro") != nullptr; }
    int compteur() const { return s.prefs.getInt("nombreDePartie", -1); }
    std::size_t formesDuMenu() { return s.composant<_formeMenu>("Menu_forme").formesDuMenu.size(); }
    _boutonPrincipal& bouton() { return s.composant<_boutonPrincipal>("Bouton_principal"); }
    int clics() {
        int n = 0;
        for (const LogLine& l : Log::lines())
            n += l.text == "clic";
        return n;
    }

    AppScene s;
    _fenetreApropos* fenetreApropos = nullptr;
};

class IntroTest : public ::testing::Test, public Lancement {};

TEST_F(IntroTest, FirstLaunchPlaysTheVideoThenShowsTheDrawingScreen) {
    demarre(std::nullopt);
    auto videos = s.services.log().callsTo("VideoPlayer.play");
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_NE(videos[0].arguments.at(0).find("intro-16-9-android.mp4"), std::string::npos);
    EXPECT_FALSE(s.prefs.hasKey("nombreDePartie")) << "counted before the video's end";

    s.frame(); // the video ended in the first frame: its end is handled in the next one
    EXPECT_EQ(compteur(), 1);
    EXPECT_LT(s.objet("Bouton_principal")->localScale().x, 0.5f) << "the button pops in";
    EXPECT_LT(s.objet("Feuille")->position().y, -0.5f) << "the sheet starts low";
    EXPECT_TRUE(bouton().autorise_clic);
    EXPECT_FALSE(bouton().menu_principal_ouvert);
    EXPECT_TRUE(s.composant<_tutoManager>("Tuto").boutonCommencerActif);
    EXPECT_TRUE(boutonCommencer()->activeSelf());
    EXPECT_FALSE(introPresente());

    s.wait(0.45f);
    EXPECT_FLOAT_EQ(s.objet("Bouton_principal")->localScale().x, 1.5f);
    EXPECT_LT(s.objet("Feuille")->position().y, 0.5f) << "the sheet still rises";
    s.wait(1.7f);
    EXPECT_FLOAT_EQ(s.objet("Feuille")->position().y, 0.5f);
    EXPECT_EQ(formesDuMenu(), 20u);
    EXPECT_EQ(fenetreApropos->pageEnCours, kJamaisOuverte) << "no rating popup on a first launch";
}

TEST_F(IntroTest, EveryFourthLaunchOpensTheRatingPageInsteadOfFillingThePalette) {
    struct Cas {
        std::optional<int> avant;
        int apres;
        bool popup;
    };
    for (Cas c : {Cas{std::nullopt, 1, false}, Cas{1, 2, false}, Cas{2, 3, false}, Cas{3, 4, true},
                  Cas{7, 8, true}, Cas{11, 12, true}, Cas{4, 5, false}}) {
        SCOPED_TRACE(c.apres);
        Lancement t;
        t.demarre(c.avant);
        t.s.wait(0.9f);
        EXPECT_EQ(t.compteur(), c.apres);
        EXPECT_EQ(t.fenetreApropos->pageEnCours, kJamaisOuverte) << "the popup waits 1 s";
        t.s.wait(0.2f);
        EXPECT_FALSE(t.introPresente());
        EXPECT_TRUE(t.bouton().autorise_clic);
        if (c.popup) {
            EXPECT_EQ(t.fenetreApropos->pageEnCours, 4);
            EXPECT_TRUE(t.s.objet("FenetreApropos") != nullptr) << "the about window is shown";
            EXPECT_TRUE(t.bouton().menu_principal_ouvert) << "the first click fills the palette";
            t.s.wait(2.5f);
            EXPECT_EQ(t.formesDuMenu(), 0u);
        } else {
            EXPECT_EQ(t.fenetreApropos->pageEnCours, kJamaisOuverte);
            t.s.wait(2.5f);
            EXPECT_EQ(t.formesDuMenu(), 20u);
        }
    }
}

TEST_F(IntroTest, SkipModeStartsOneSecondAfterTheSceneWithoutVideo) {
    demarre(std::nullopt, true);
    EXPECT_TRUE(s.services.log().callsTo("VideoPlayer.play").empty());
    s.wait(0.9f);
    EXPECT_FALSE(s.prefs.hasKey("nombreDePartie"));
    EXPECT_TRUE(introPresente());
    s.wait(0.15f);
    EXPECT_EQ(compteur(), 1);
    EXPECT_FALSE(introPresente());
}

TEST_F(IntroTest, ThirdTapStartsAtOnceAndTheLaunchCountsOnce) {
    demarre(3, true); // a fourth launch keeps the intro alive for the popup's second
    s.tap({0, 0});
    s.tap({0, 0});
    EXPECT_EQ(s.composant<_intro>("Intro").clic, 2);
    EXPECT_EQ(compteur(), 3) << "two taps do nothing but count";
    s.tap({0, 0});
    EXPECT_EQ(clics(), 3);
    EXPECT_EQ(compteur(), 4) << "the third tap starts at once";

    s.wait(1.5f); // the skip mode's own end falls in this time
    EXPECT_EQ(compteur(), 4);
    EXPECT_EQ(fenetreApropos->pageEnCours, 4);
    EXPECT_FALSE(introPresente());
}

TEST_F(IntroTest, ThirdTapOnAFirstLaunchShowsTheDrawingScreen) {
    demarre(std::nullopt, true);
    for (int i = 0; i < 3; ++i)
        s.tap({2, 1});
    EXPECT_EQ(compteur(), 1);
    EXPECT_TRUE(bouton().autorise_clic);
    s.frame();
    EXPECT_FALSE(introPresente());
}

/// A video that plays until the test ends it, as a real one does in a window.
class VideoQuiDure : public VideoPlayer {
public:
    bool play(const std::string&) override { return enCours = true; }
    bool playing() const override { return enCours; }
    void stop() override {
        enCours = false;
        ++arrets;
    }
    bool enCours = false;
    int arrets = 0;
};

// The scene runs on while the video plays: taps on the cover count, and the start follows
// the video's end or the third tap, which stops the video.
TEST_F(IntroTest, WhileTheVideoPlaysTheSceneRunsAndTheThirdTapStopsIt) {
    for (bool taps : {false, true}) {
        SCOPED_TRACE(taps ? "three taps" : "to the end");
        Lancement t;
        VideoQuiDure video;
        t.s.platform.services.video = &video;
        t.demarre(std::nullopt);
        ASSERT_TRUE(video.enCours);
        t.s.wait(2);
        EXPECT_TRUE(t.introPresente()) << "the cover stays while the video plays";
        EXPECT_FALSE(t.s.prefs.hasKey("nombreDePartie"));
        if (taps) {
            for (int i = 0; i < 3; ++i)
                t.s.tap({0, 0});
            EXPECT_EQ(t.compteur(), 1) << "the third tap starts at once";
            EXPECT_FALSE(video.enCours);
            EXPECT_EQ(video.arrets, 1);
        } else {
            video.enCours = false;
            t.s.frame(2);
            EXPECT_EQ(t.compteur(), 1) << "the video's end starts";
            EXPECT_EQ(video.arrets, 0);
        }
        t.s.wait(1);
        EXPECT_EQ(t.compteur(), 1) << "the launch counts once";
        EXPECT_FALSE(t.introPresente());
        EXPECT_TRUE(t.bouton().autorise_clic);
    }
}

} // namespace
} // namespace pavo::test
