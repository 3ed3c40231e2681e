// The two translation files the program ships: both hold a text for every key the code
// looks up, with no key written twice, and the shipped template loads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/recording_services.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/files/prefs.h"
#include "support/temp_dir.h"
#include "translation/trad_manager.h"

namespace pavo {
namespace {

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
    "ouvrir_dessin",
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
    "tuto_start",
    "tuto_skip",
    "emplacement_donnees",
    "emplacement_photos",
};

std::map<std::string, int> cles(const std::string& text) {
    std::map<std::string, int> n;
    for (const auto& [cle, texte] : TradManager::parse(text)) {
        EXPECT_FALSE(texte.empty()) << cle;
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
        EXPECT_EQ(francais[c], 1) << "FRENCH " << c;
        EXPECT_EQ(anglais[c], 1) << "ENGLISH " << c;
    }
    std::set<std::string> a, b;
    for (auto& [k, n] : francais)
        a.insert(k);
    for (auto& [k, n] : anglais)
        b.insert(k);
    EXPECT_EQ(a, b);
    EXPECT_EQ(TradManager::parse(*fr).size(), a.size()) << "no key written twice";
}

// Translators' .properties tools read every line that is not blank or a comment as a pair:
// a section title written as a plain line would be a key to them. So every line is blank, a
// comment, or a pair the program reads too, and both files share one layout (the English
// file is the template the tools lay every language out from).
TEST(Traductions, EveryLineIsBlankACommentOrAPairInTheTemplatesLayout) {
    Resources res(kResources, nullptr);
    std::vector<std::string> dispositions;
    for (const char* langue : {"Traductions/ENGLISH", "Traductions/FRENCH"}) {
        auto texte = res.text(langue);
        ASSERT_TRUE(texte) << langue;
        std::size_t paires = 0;
        std::string disposition;
        std::istringstream lignes(*texte);
        for (std::string ligne; std::getline(lignes, ligne);) {
            if (ligne.empty() || ligne[0] == '#') {
                disposition += ligne + "\n";
                continue;
            }
            std::size_t egal = ligne.find(" = ");
            EXPECT_NE(egal, std::string::npos) << langue << ": " << ligne;
            disposition += ligne.substr(0, egal) + "\n";
            ++paires;
        }
        EXPECT_GT(paires, 20u) << langue;
        EXPECT_EQ(TradManager::parse(*texte).size(), paires) << langue;
        dispositions.push_back(disposition);
    }
    EXPECT_EQ(dispositions[0], dispositions[1]) << "same keys, order and comments";
}

// The tutorial's messages come in the help bubble, which holds two short lines at every
// screen shape; a longer text would run out of it. Letters are counted, not bytes.
TEST(Traductions, TutorialMessagesFitTheHelpBubble) {
    constexpr std::size_t kLignes = 2, kLettres = 32;
    Resources res(kResources, nullptr);
    for (const char* langue : {"Traductions/FRENCH", "Traductions/ENGLISH"}) {
        auto texte = res.text(langue);
        ASSERT_TRUE(texte) << langue;
        for (const auto& [cle, message] : TradManager::parse(*texte)) {
            if (cle.rfind("tuto_", 0) != 0) continue;
            SCOPED_TRACE(std::string(langue) + " " + cle);
            std::size_t lignes = 1, lettres = 0, plusLongue = 0;
            for (std::size_t i = 0; i < message.size(); ++i) {
                bool saut = message[i] == '\n' || message.compare(i, 2, "\\n") == 0;
                if (saut) {
                    ++lignes;
                    lettres = 0;
                    i += message[i] == '\\';
                } else if ((static_cast<unsigned char>(message[i]) & 0xC0) != 0x80) {
                    plusLongue = std::max(plusLongue, ++lettres);
                }
            }
            EXPECT_LE(lignes, kLignes) << message;
            EXPECT_LE(plusLongue, kLettres) << message;
        }
    }
}

TEST(Traductions, TheShippedTemplateLoadsEnglishByDefault) {
    test::TempDir data;
    Resources res(kResources, nullptr);
    Prefs prefs(data.str());
    FixedSystemLanguage systeme("ITALIAN");
    Platform platform;
    platform.resources = &res;
    platform.prefs = &prefs;
    platform.services.language = &systeme;
    Scene scene(platform);
    EXPECT_EQ(TradManager::GetTrad(scene, "new"), "New");
    EXPECT_EQ(TradManager::GetTrad(scene, "photo_prise_le"), "Photo taken on ")
        << "the caption's date follows the space";
    TradManager::GetInstance(scene)->LoadLanguage("FRENCH");
    EXPECT_EQ(TradManager::GetTrad(scene, "about"), "À propos");
}

} // namespace
} // namespace pavo
