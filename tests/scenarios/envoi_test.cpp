// The share strip after a photo, under a parent's hands on the shipped scene: the envelope
// past the gate opens the desktop's e-mail program (a device starts its send intent), and
// the picture that leaves the app is the picture, without the strip or the back button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/engine/image_io.h"
#include "platform/files/prefs.h"
#include "support/run_program.h"
#include "support/view.h"

namespace pavo::test {
namespace {

namespace fs = std::filesystem;

const double kHatX = -7.9, kHatY = -4.2; // the main button, as the scene places it
const double kBoutonPhotoY = kHatY + 1.7 * 2;
const std::string kBoutons = "Fenetres/FenetrePartager/Boutons/";
const std::vector<std::string> kExtra = {"--now", "2024-03-15T14:05:00", "--lang", "ENGLISH"};
const char* const kSujet = "A picture made with Pavo";
const char* const kTexte = "Look at the picture I made with Pavo!";

std::vector<std::string> avec(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Two shapes dragged high on the sheet, out of the strip's band, then the menu's photo
// button; the strip has come up at the end.
std::string jusquALaBande() {
    std::string script = "wait 3.5\n";
    for (const auto& [bx, by] : {std::pair{-4.0, 2.5}, std::pair{4.0, 1.5}}) {
        const auto [x, y] = formeDuBas(dumpOfRun(script, kExtra));
        script += glisse(x, y, bx, by) + "wait 2\n";
    }
    return script + tap(kHatX, kHatY) + "wait 1\n" + tap(kHatX, kBoutonPhotoY) + "wait 2.8\n";
}

// A press on the strip's button `nom`, then the year of a grown-up on the gate's digits.
std::string envoiePar(const Json& bande, const std::string& nom) {
    std::string s = presse(bande, kBoutons + nom);
    for (char c : std::string("1985"))
        s += std::string("call ParentalGate bouton_clic_") + c + "\n";
    return s + "wait 1.5\n";
}

bool logged(const Json& dump, const std::string& text) {
    for (const Json& l : dump["log"].arr())
        if (l["text"].str() == text) return true;
    return false;
}

std::vector<fs::path> fichiers(const fs::path& dossier, const std::string& debut) {
    std::vector<fs::path> out;
    if (fs::exists(dossier))
        for (const auto& e : fs::directory_iterator(dossier))
            if (e.path().filename().string().rfind(debut, 0) == 0) out.push_back(e.path());
    return out;
}

struct SceneEnvoi : ::testing::Test {
    static void SetUpTestSuite() {
        script = new std::string(jusquALaBande());
        bande = new Json(dumpOfRun(*script, kExtra));
    }
    static void TearDownTestSuite() {
        delete script;
        delete bande;
    }
    static std::string* script;
    static Json* bande;
};
std::string* SceneEnvoi::script = nullptr;
Json* SceneEnvoi::bande = nullptr;

// On a desktop the envelope opens the e-mail program with the picture attached, the subject
// and the text filled, addressed to the player chosen last when the profile has a plain
// address; none is given for an empty one, or one the form let through that a mail program
// would read as more than an address. A device still starts its send intent, as before.
TEST_F(SceneEnvoi, TheEnvelopeOpensTheEmailProgramAddressedToThePlayer) {
    struct Cas {
        const char* quoi;
        int profil;          ///< the profile chosen last; -1: none ever chosen
        const char* adresse; ///< its stored address
        const char* donnee;  ///< the address the e-mail program is given
    };
    const Cas cas[] = {
        {"a player with an address", 1, "lea.martin@exemple.fr", "lea.martin@exemple.fr"},
        {"no profile chosen", -1, "", ""},
        {"a player without an address", 2, "", ""},
        {"an address with a header in it", 0, "lea@exemple.fr?body=coucou", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        TempDir dir;
        if (c.profil >= 0) {
            Prefs prefs((dir.path() / "data").string());
            prefs.setInt("profil", c.profil);
            prefs.setString(std::to_string(c.profil) + "_mail", c.adresse);
        }
        HeadlessRun h = runHeadless(dir, *script + envoiePar(*bande, "Bouton_envoyer"), kExtra);
        ASSERT_EQ(h.run.status, 0) << h.run.output;
        ASSERT_TRUE(h.dump);
        std::vector<fs::path> ecrits = fichiers(dir.path() / "data", "share-");
        ASSERT_EQ(ecrits.size(), 1u);
        auto mails = serviceCalls(*h.dump, "ShareSheet.email");
        ASSERT_EQ(mails.size(), 1u) << "the envelope reached the e-mail program";
        EXPECT_EQ(argsOf(*mails[0]), (std::vector<std::string>{ecrits[0].string(), kSujet, kTexte,
                                                               c.donnee, "Shared", "recorder"}));
        EXPECT_TRUE(serviceCalls(*h.dump, "AndroidBridge.startActivity").empty());
        EXPECT_TRUE(serviceCalls(*h.dump, "ShareSheet.share").empty());
        EXPECT_TRUE(logged(*h.dump, "Mail result: Shared, selected app: recorder"));
    }

    TempDir dir;
    {
        Prefs prefs((dir.path() / "data").string());
        prefs.setString("0_mail", "lea@exemple.fr");
    }
    HeadlessRun h = runHeadless(dir, *script + envoiePar(*bande, "Bouton_envoyer"),
                                avec(kExtra, {"--android"}));
    ASSERT_TRUE(h.dump) << h.run.output;
    auto intents = serviceCalls(*h.dump, "AndroidBridge.startActivity");
    ASSERT_EQ(intents.size(), 1u) << "a device sends its intent";
    EXPECT_EQ(argsOf(*intents[0]).size(), 9u) << "the intent as it always was, no address in it";
    EXPECT_TRUE(serviceCalls(*h.dump, "ShareSheet.email").empty());
}

// Pixels of `a` and `b` whose colours differ by more than `seuil` (over the three channels)
// in the world box [x0, x1] × [y0, y1] of a landscape screen, as far as it lies on it.
int differents(const Image& a, const Image& b, const View& v, double x0, double y0, double x1,
               double y1, int seuil = 60) {
    const double ppu = a.width / (2 * v.halfW);
    int n = 0;
    const int top = std::max(0, int((v.halfH - y1) * ppu));
    const int bottom = std::min(a.height, int((v.halfH - y0) * ppu));
    const int left = std::max(0, int((x0 + v.halfW) * ppu));
    const int right = std::min(a.width, int((x1 + v.halfW) * ppu));
    for (int py = top; py < bottom; ++py)
        for (int px = left; px < right; ++px) {
            const std::size_t i = std::size_t(py) * std::size_t(a.width) + std::size_t(px);
            int ecart = 0;
            for (int k = 0; k < 3; ++k)
                ecart += std::abs(int(a.pixels[i * std::size_t(a.channels) + std::size_t(k)]) -
                                  int(b.pixels[i * std::size_t(b.channels) + std::size_t(k)]));
            n += ecart > seuil;
        }
    return n;
}

// What leaves the app is the picture, as the photo shows it: where the strip slides up
// (it is still coming back from under the gate when the picture is taken) and where the
// back button stands, the shared file shows the paper the photo shows; the drawings are in it.
TEST_F(SceneEnvoi, ThePictureSentShowsNeitherTheStripNorTheBackButton) {
    const View v = viewOf(1280, 720);
    const double bandeY = objectAt(*bande, kBoutons + "Bouton_envoyer")["position"][1].num();
    for (const auto& [bouton, debut] :
         {std::pair<std::string, std::string>{"Bouton_envoyer", "share-"},
          {"Bouton_partager", "pavo-"}}) {
        SCOPED_TRACE(bouton);
        TempDir dir;
        HeadlessRun h = runHeadless(dir, *script + envoiePar(*bande, bouton), kExtra);
        ASSERT_TRUE(h.dump) << h.run.output;
        std::vector<fs::path> envoyes = fichiers(dir.path() / "data", debut);
        for (const fs::path& p : fichiers(dir.path() / "data" / "cache", debut))
            envoyes.push_back(p);
        std::vector<fs::path> photos =
            fichiers(dir.path() / "data" / "Pictures" / "Dessins_Pavo", "dessin_Pavo-");
        ASSERT_EQ(envoyes.size(), 1u);
        ASSERT_EQ(photos.size(), 1u);
        auto envoye = ImageIo::load(envoyes[0].string());
        auto photo = ImageIo::load(photos[0].string());
        ASSERT_TRUE(envoye && photo);
        ASSERT_EQ(envoye->width, photo->width);
        // The strip's band from its hidden line to its shown one, and the hat's corner.
        EXPECT_LT(differents(*envoye, *photo, v, -6, bandeY - 4.9, 6, bandeY + 0.9), 50);
        EXPECT_LT(
            differents(*envoye, *photo, v, kHatX - 0.9, kHatY - 0.9, kHatX + 0.9, kHatY + 0.9), 20);
        int dessin = 0; // pixels far from the paper: the drawings
        for (std::size_t i = 0; i + 2 < envoye->pixels.size(); i += std::size_t(envoye->channels))
            dessin += envoye->pixels[i] + envoye->pixels[i + 1] + envoye->pixels[i + 2] < 450;
        EXPECT_GT(dessin, 3000);
    }
}

} // namespace
} // namespace pavo::test
