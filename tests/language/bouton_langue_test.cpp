/*
 * Drives the language button of a small menu and checks what a press changes: the button's current
 * language, the stored preferences, the flag, the displayed name and a translated label in another
 * window. The fixture writes its own translations and flags to a temporary folder and fixes the
 * system language to French. Most tests call init_bouton_langue first, which gives the button its
 * current language, and then press through changeLangue. Scene frames supply the time that
 * separates two taps from a double one. Capitalisation is also tested by itself, without a scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/db.h"
#include "language/bouton_langue.h"
#include "platform/desktop/recording_services.h"
#include "platform/engine/image_io.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "platform/files/prefs.h"
#include "support/temp_dir.h"
#include "translation/majuscules.h"
#include "translation/text_mesh_trad.h"
#include "translation/trad_manager.h"

namespace pavo {
namespace {

/// A menu object with the language button's "Image" and "Texte", a translation manager
/// and the about window "FenetreApropos" with one translated label.
struct LangueScene : ::testing::Test {
    LangueScene() {
        DB::Init(true);
        platform.resources = &resources;
        platform.prefs = &prefs;
        platform.services.language = &systeme;
        // The files are in place before the components that read them are created.
        dir.write("Traductions/FRENCH.txt", "about = à propos\n");
        dir.write("Traductions/ENGLISH.txt", "about = about\n");
        // 2 x 2 pixels of 4 channels make the 16 bytes. Both languages share this one picture, so
        // the tests tell the flags apart by texture path.
        Image flag{2, 2, 4, std::vector<unsigned char>(16, 255)};
        auto png = *ImageIo::encodePng(flag);
        std::string bytes(png.begin(), png.end());
        dir.write("Menu_png/bouton_drapeau_FRENCH.png", bytes);
        dir.write("Menu_png/bouton_drapeau_ENGLISH.png", bytes);

        auto* t = scene.create("TradManager").addComponent<TradManager>();
        // Resource names leave out the ".txt" of the files. The default is English while the
        // system says French, so a French label shows that the system language won.
        t->languages = {"Traductions/FRENCH", "Traductions/ENGLISH"};
        t->defaultLanguage = "Traductions/ENGLISH";
        SceneObject& menu = scene.create("Menu_principal");
        bouton = menu.addComponent<_boutonLangue>();
        SceneObject& langue = scene.create("langue", &menu);
        drapeau = scene.create("Image", &langue).addComponent<Sprite>();
        nom = scene.create("Texte", &langue).addComponent<TextLabel>();
        apropos = &scene.create("FenetreApropos");
        SceneObject& titre = scene.create("Titre", apropos);
        titreLabel = titre.addComponent<TextLabel>();
        auto* trad = titre.addComponent<TextMeshTrad>();
        // Set after the component was added, so the label's text has to be fetched again once both
        // values are known.
        trad->key = "about";
        trad->toUpper = true;
        apropos->setActive(false); // the label fetches its text when the window shows
        apropos->setActive(true);
    }

    // Two folders keep the preference store apart from the resources. Both stand before the
    // members that take their paths.
    test::TempDir dir;
    test::TempDir data;
    Resources resources{dir.str(), nullptr};
    Prefs prefs{data.str()};
    FixedSystemLanguage systeme{"FRENCH"};
    Platform platform;
    Scene scene{platform};
    _boutonLangue* bouton = nullptr;
    Sprite* drapeau = nullptr;
    TextLabel* nom = nullptr;
    SceneObject* apropos = nullptr;
    TextLabel* titreLabel = nullptr;
};

TEST_F(LangueScene, InitShowsTheLoadedLanguagesFlagAndOwnName) {
    EXPECT_EQ(titreLabel->text, "À PROPOS") << "French from the system, upper-cased";
    bouton->init_bouton_langue();
    EXPECT_EQ(bouton->currentLanguage, "FRENCH");
    EXPECT_EQ(nom->text, "FRANÇAIS") << "the name is shown as it is, not looked up";
    EXPECT_EQ(drapeau->texture.path, "Menu_png/bouton_drapeau_FRENCH");
}

TEST_F(LangueScene, EachPressCyclesTheLanguageStoresItAndRelabelsAtOnce) {
    bouton->init_bouton_langue();
    struct Step {
        const char* language;
        const char* name;
        const char* iso;
        const char* titre;
    } steps[] = {{"ENGLISH", "ENGLISH", "EN", "ABOUT"}, {"FRENCH", "FRANÇAIS", "FR", "À PROPOS"}};
    // Two steps cover the whole cycle: French to English, then back to the starting language.
    for (const Step& s : steps) {
        scene.frame(1.0f, Input{}); // a second between presses: two taps, not a double one
        scene.dispatch(bouton->object(), "changeLangue");
        EXPECT_EQ(bouton->currentLanguage, s.language);
        // Two keys are written at each change: "language" holds the full name and "lang" the
        // two-letter code.
        EXPECT_EQ(prefs.getString("language"), s.language);
        EXPECT_EQ(prefs.getString("lang"), s.iso);
        EXPECT_EQ(nom->text, s.name);
        EXPECT_EQ(drapeau->texture.path, std::string("Menu_png/bouton_drapeau_") + s.language);
        EXPECT_EQ(titreLabel->text, s.titre) << "the about window fetched its texts anew";
        EXPECT_TRUE(apropos->activeSelf());
    }
}

// The second press of a double tap comes within the double tap's time of the first: it is
// the same tap, and the language flips once. Later, a press flips it again.
TEST_F(LangueScene, TheSecondPressOfADoubleTapIsTheSameTap) {
    bouton->init_bouton_langue();
    scene.frame(1.0f, Input{});
    bouton->changeLangue();
    ASSERT_EQ(bouton->currentLanguage, "ENGLISH");
    // Half the double-tap time falls inside the window, so that press is ignored. The next one
    // comes 1.5 times that time later, twice the time after the first press, and so lies outside
    // it counted from either.
    const float demi = float(_boutonLangue::kDoubleTape / 2);
    scene.frame(demi, Input{});
    bouton->changeLangue();
    EXPECT_EQ(bouton->currentLanguage, "ENGLISH");
    EXPECT_EQ(prefs.getString("language"), "ENGLISH");
    scene.frame(demi * 3, Input{});
    bouton->changeLangue();
    EXPECT_EQ(bouton->currentLanguage, "FRENCH");
    EXPECT_EQ(nom->text, "FRANÇAIS");
}

TEST_F(LangueScene, WithNoCurrentLanguageThePressGivesFrench) {
    // Assigned in place, so the platform's pointer to it stays valid.
    systeme = FixedSystemLanguage{"ENGLISH"};
    // Without init_bouton_langue the button has no language to step from. The press settles on
    // French instead of moving on to English, although French is already loaded.
    bouton->changeLangue();
    EXPECT_EQ(bouton->currentLanguage, "FRENCH");
    EXPECT_EQ(TradManager::GetLanguage(scene), "FRENCH");
}

TEST_F(LangueScene, ALabelLessTranslatedObjectOnlyLogs) {
    SceneObject& o = scene.create("SansTexte");
    o.addComponent<TextMeshTrad>()->key = "about";
    const auto& lines = Log::lines();
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "No TextMesh on game object : SansTexte");
}

TEST(Majuscules, FrenchLettersTakeTheirCapitals) {
    // The sign ÷ must stay as it is: its code lies among the accented small letters, and the shift
    // of 32 that turns à into À would make it ×. The letter œ is another special case, as its
    // capital is just one code lower.
    EXPECT_EQ(enMajuscules("à propos de l'été, garçon, cœur ÷ 2"),
              "À PROPOS DE L'ÉTÉ, GARÇON, CŒUR ÷ 2");
}

} // namespace
} // namespace pavo
