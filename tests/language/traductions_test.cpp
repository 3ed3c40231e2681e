// The two translation files the program ships: both hold a text for every key the code
// looks up, with no key written twice, and the shipped template loads them.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "language/trad_manager.h"
#include "platform/prefs.h"
#include "platform/recording_services.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

// The path comes from a macro the build must define, so these tests read the files in the source
// tree rather than an installed copy.
const std::string kResources = std::string(PAVO_SOURCE_DIR) + "/resources";

const char* const kCles[] = {
    "new",
    "photo",
    "help",
    "about",
    "langue",
    "quit",
    "photo_not_enough",
    "send_no_image",
    "album_vide",
    "photo_prise_le",
    "nouveau_dessin",
    "supprimer_dessin",
    "send_message_title",
    "send_message_text",
    "rate_text",
    "play_sound",
    "mute",
    "tuto_take",
    "tuto_tap",
    "tuto_side",
    "tuto_color",
    "tuto_tablet",
    "tuto_menu",
    "tuto_end",
    "emplacement_donnees",
    "emplacement_photos",
};

// Counts the pairs that parse yields for each key, so a key it yields twice counts 2 instead of
// vanishing into the map.
std::map<std::string, int> cles(const std::string& text) {
    std::map<std::string, int> n;
    for (const auto& [cle, texte] : TradManager::parse(text)) {
        EXPECT_FALSE(texte.empty()) << cle;
        // A '\r' here would be the rest of a CRLF line ending that got into the text.
        EXPECT_EQ(texte.find('\r'), std::string::npos) << cle;
        ++n[cle];
    }
    return n;
}

TEST(Traductions, BothFilesHoldEveryKeyOnceAndTheSameKeys) {
    Resources res(kResources, nullptr);
    auto fr = res.text("Traductions/FRENCH");
    auto en = res.text("Traductions/ENGLISH");
    ASSERT_TRUE(fr && en);
    std::map<std::string, int> francais = cles(*fr), anglais = cles(*en);
    for (const char* c : kCles) {
        // operator[] inserts a missing key with 0, so an absent key fails as 0 and a doubled one
        // as 2. The inserted keys stay in the maps, which leaves the set comparison below to judge
        // the keys outside kCles.
        EXPECT_EQ(francais[c], 1) << "FRENCH " << c;
        EXPECT_EQ(anglais[c], 1) << "ENGLISH " << c;
    }
    std::set<std::string> a, b;
    for (auto& [k, n] : francais)
        a.insert(k);
    for (auto& [k, n] : anglais)
        b.insert(k);
    EXPECT_EQ(a, b);
    // Pairs against distinct keys: this also catches a repeated key that kCles does not list.
    EXPECT_EQ(TradManager::parse(*fr).size(), a.size()) << "no key written twice";
}

TEST(Traductions, TheShippedTemplateLoadsEnglishByDefault) {
    test::TempDir data;
    Resources res(kResources, nullptr);
    Prefs prefs(data.str());
    // The system language is neither of the two above, so the English texts below can only come
    // from the fallback.
    FixedSystemLanguage systeme("ITALIAN");
    Platform platform;
    platform.resources = &res;
    platform.prefs = &prefs;
    platform.services.language = &systeme;
    Scene scene(platform);
    EXPECT_EQ(TradManager::GetTrad(scene, "new"), "New");
    EXPECT_EQ(TradManager::GetTrad(scene, "photo_prise_le"), "Photo taken on ")
        << "the caption's date follows the space";
    // The switch acts on the scene's existing manager, and GetTrad must answer from the new file
    // at once.
    TradManager::GetInstance(scene)->LoadLanguage("FRENCH");
    EXPECT_EQ(TradManager::GetTrad(scene, "about"), "À propos");
}

} // namespace
} // namespace pavo
