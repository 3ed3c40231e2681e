/*
 * Tests the translation manager from parsing a file to choosing, storing and switching the
 * language. The fixture writes two small language files to a temporary folder and keeps
 * preferences in a second one, and the platform hands both to each scene. Tests that go through
 * the static lookups first write the template from which the manager is made on demand.
 * Preferences and files must therefore be set before the first lookup, since making the instance
 * already loads a language.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "frame/db.h"
#include "platform/desktop/recording_services.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/prefs.h"
#include "support/temp_dir.h"
#include "translation/trad_manager.h"

namespace pavo {
namespace {

// The object is called "Gabarit" here so that a test can see the made instance bear the name
// "TradManager" instead of the template's own.
const char* const kTemplate =
    "<Template><Object name=\"Gabarit\"><TradManager defaultLanguage=\"Traductions/ENGLISH\" "
    "languages=\"Traductions/FRENCH; Traductions/ENGLISH\"/></Object></Template>";

struct TradManagerTest : ::testing::Test {
    TradManagerTest() {
        DB::Init(true);
        platform.resources = &resources;
        platform.prefs = &prefs;
        // The platform holds a pointer, so a test can assign a new value to `systeme` and scenes
        // see it. "GERMAN" has no file here, which leads to the default language unless a
        // preference says otherwise.
        platform.services.language = &systeme;
        // The first line has no equals sign: it stands for a title that the parser must pass over.
        dir.write("Traductions/FRENCH.txt", "titre\nnew = Nouveau\nlangue = Langue\n");
        dir.write("Traductions/ENGLISH.txt", "new = New\nlangue = Language\n");
    }
    bool logged(const std::string& line) const {
        const auto& l = Log::lines();
        return std::any_of(l.begin(), l.end(), [&](const LogLine& x) { return x.text == line; });
    }
    test::TempDir dir;
    test::TempDir data;
    Resources resources{dir.str(), nullptr};
    Prefs prefs{data.str()};
    FixedSystemLanguage systeme{"GERMAN"};
    Platform platform;
};

// The inner scope destroys the first scene before the second is built, so the lookup in the second
// must not return the dead instance. The template is written only after the first lookup, which
// needs to find neither an object nor a template.
TEST_F(TradManagerTest, FoundInTheSceneOrMadeFromItsTemplateOnce) {
    {
        Scene scene(platform);
        EXPECT_EQ(TradManager::GetInstance(scene), nullptr) << "no object and no template";
        auto& o = scene.create("TradManager");
        auto* t = o.addComponent<TradManager>();
        EXPECT_EQ(TradManager::GetInstance(scene), t);
    }
    dir.write("Traductions/TradManager.xml", kTemplate);
    Scene scene(platform);
    TradManager* made = TradManager::GetInstance(scene);
    ASSERT_NE(made, nullptr) << "the instance of the last scene died with it";
    EXPECT_EQ(made->object().name(), "TradManager");
    EXPECT_EQ(TradManager::GetInstance(scene), made);
    EXPECT_EQ(scene.roots().size(), 1u) << "made once";
    EXPECT_EQ(made->GetTraduction("new"), "New") << "made instances load at once";
}

// The parser drops one character on each side of the first equals sign, whatever it is. In
// "new=New" the sign is at index 3, so the key is the two characters before index 2 and the text
// starts at index 5, giving "ne" and "ew". Duplicates stay in the result, as the last check shows;
// dropping them is left to the loading.
TEST(TradManagerParse, FileFormatEdgeCases) {
    struct Case {
        const char* line;
        const char* key;
        const char* text;
    } cases[] = {
        {"new = New", "new", "New"},
        {"a = un = deux", "a", "un "}, // the text ends before the second sign, space kept
        {"new=New", "ne", "ew"},       // without spaces the key and text lose a letter
        {"k = ligne 1\\nligne 2", "k", "ligne 1\nligne 2"},
        {"k = fin\r", "k", "fin\r"}, // a carriage return belongs to its line
        {"k = ", "k", ""},
        {"é = à", "é", "à"},
    };
    for (const Case& c : cases) {
        auto pairs = TradManager::parse(c.line);
        ASSERT_EQ(pairs.size(), 1u) << c.line;
        EXPECT_EQ(pairs[0].first, c.key) << c.line;
        EXPECT_EQ(pairs[0].second, c.text) << c.line;
    }
    EXPECT_TRUE(TradManager::parse("titre sans signe\n\n# commentaire").empty());
    // Comments as .properties tools write them, even with a sign inside.
    EXPECT_TRUE(TradManager::parse("# a = b\n! c = d\n#e = f\n  \t# g = h").empty());
    // A hash sign marks a comment only at the start of a line, after any blanks; within a text it
    // is kept.
    EXPECT_EQ(TradManager::parse("k = # pas un commentaire")[0].second, "# pas un commentaire");
    EXPECT_TRUE(TradManager::parse(" = sans clé").empty()) << "a key of nothing is no entry";
    EXPECT_EQ(TradManager::parse("a = 1\nb = 2\na = 3").size(), 3u);
}

TEST_F(TradManagerTest, DuplicateKeysKeepTheFirstTextAndMissingKeysSayNoTraduction) {
    dir.write("Traductions/FRENCH.txt", "new = Nouveau\nnew = Neuf\nnew = Autre\n");
    dir.write("Traductions/TradManager.xml", kTemplate);
    prefs.setString("language", "FRENCH");
    Scene scene(platform);
    EXPECT_EQ(TradManager::GetTrad(scene, "new"), "Nouveau");
    EXPECT_EQ(TradManager::GetTrad(scene, "New"), "No traduction") << "keys are exact";
    EXPECT_EQ(TradManager::GetTrad(scene, "absent"), "No traduction");
    const std::string repeat = "Traduction file FRENCH already content a key : new";
    // Three lines carry the key "new": the first is stored and each of the two others logs the
    // message once.
    EXPECT_EQ(std::count_if(Log::lines().begin(), Log::lines().end(),
                            [&](const LogLine& l) { return l.text == repeat; }),
              2);
}

TEST_F(TradManagerTest, FirstStartTakesTheSystemLanguageAndStoresIt) {
    dir.write("Traductions/TradManager.xml", kTemplate);
    struct Case {
        const char* system;
        const char* language;
        const char* iso;
        const char* nouveau;
    } cases[] = {{"FRENCH", "FRENCH", "FR", "Nouveau"},
                 {"GERMAN", "ENGLISH", "EN", "New"},
                 {"ENGLISH", "ENGLISH", "EN", "New"}};
    for (const Case& c : cases) {
        // Without this, the language stored by the previous case would win over the system's and
        // the loop would test only its first case.
        prefs.deleteAll();
        FixedSystemLanguage langue{c.system};
        platform.services.language = &langue;
        Scene scene(platform);
        EXPECT_EQ(TradManager::GetTrad(scene, "new"), c.nouveau) << c.system;
        EXPECT_EQ(prefs.getString("language"), c.language) << c.system;
        EXPECT_EQ(prefs.getString("lang"), c.iso) << c.system;
        EXPECT_EQ(TradManager::GetLanguage(scene), c.language) << c.system;
    }
}

TEST_F(TradManagerTest, StoredLanguageWinsAndAnUnknownOneGivesWayToTheDefault) {
    dir.write("Traductions/TradManager.xml", kTemplate);
    // The system language has a file of its own, so ending in English shows that an unknown stored
    // name falls back to the template's default, not to the system.
    systeme = FixedSystemLanguage{"FRENCH"};
    prefs.setString("language", "KLINGON");
    Scene scene(platform);
    TradManager* t = TradManager::GetInstance(scene);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetCurrentLanguage(), "ENGLISH") << "not the system's French";
    EXPECT_EQ(prefs.getString("language"), "ENGLISH");
    t->LoadLanguage("FRENCH");
    EXPECT_EQ(t->GetTraduction("langue"), "Langue");
    EXPECT_EQ(prefs.getString("lang"), "FR");
    EXPECT_EQ(t->GetCurrentISO6391Language(), "FR");
}

TEST_F(TradManagerTest, WithoutAnyFileTheTableStaysAndTheLineIsWritten) {
    Scene scene(platform);
    auto* t = scene.create("TradManager").addComponent<TradManager>();
    // ENGLISH.txt exists in the folder but is not listed, and `defaultLanguage` is left unset, so
    // loading "ENGLISH" has nothing to fall back on.
    t->languages = {"Traductions/FRENCH"};
    t->LoadLanguage("FRENCH");
    ASSERT_EQ(t->GetTraduction("new"), "Nouveau");
    t->LoadLanguage("ENGLISH"); // no such file listed and no default
    EXPECT_TRUE(logged("No text asset file for language ENGLISH"));
    EXPECT_EQ(t->GetTraduction("new"), "Nouveau") << "the previous table stays";
    EXPECT_EQ(t->GetCurrentLanguage(), "FRENCH");
}

} // namespace
} // namespace pavo
