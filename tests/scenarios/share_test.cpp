// Sharing a picture through the program on the shipped scene: both shares wait behind the
// parental gate, write a PNG of the whole screen and hand it on, the direct one as an
// Android send intent, the other to the share sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "support/run_program.h"
#include "support/traductions.h"

namespace pavo::test {
namespace {

namespace fs = std::filesystem;

// The digits as the gate's buttons send them, one frame each, then the check's half second.
std::string tape(const std::string& annee) {
    std::string s;
    for (char c : annee)
        s += std::string("call ParentalGate bouton_clic_") + c + "\n";
    return s + "wait 1\n";
}
const std::string kPasse = tape("1985");
const std::string kDebut = "wait 3\n";
const std::string kDirect = "call \"Main Camera\" partager\n";
const std::string kFeuille = "call Partage PostToActivity\n";
// Every run is told its year, so that no picture's name depends on the day it runs.
const std::vector<std::string> kAnnee = {"--year", "2031"};

std::vector<std::string> avec(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The frame of the first log line reading `text`, or -1.
long ligne(const Json& dump, const std::string& text) {
    for (const Json& l : dump["log"].arr())
        if (l["text"].str() == text) return long(l["frame"].num());
    return -1;
}

// The shared pictures anywhere under `folder` (temporary files of a write are hidden).
std::vector<fs::path> images(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec)) {
        std::string n = e.path().filename().string();
        if (n.rfind("share-", 0) == 0 || n.rfind("pavo-", 0) == 0) out.push_back(e.path());
    }
    return out;
}

// Width, height, bit depth and colour type from a PNG's header chunk.
struct EntetePng {
    unsigned largeur = 0, hauteur = 0, bits = 0, couleur = 0;
};
EntetePng entete(const fs::path& png) {
    std::ifstream in(png, std::ios::binary);
    unsigned char h[26] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    auto mot = [&](int at) {
        return unsigned(h[at]) << 24 | unsigned(h[at + 1]) << 16 | unsigned(h[at + 2]) << 8 |
               unsigned(h[at + 3]);
    };
    return {mot(16), mot(20), h[24], h[25]};
}

// A PNG of the whole screen: its size, 8 bits for each of red, green and blue.
void estUnEcranEntier(const fs::path& png, unsigned w, unsigned h) {
    EntetePng e = entete(png);
    EXPECT_EQ(e.largeur, w) << png;
    EXPECT_EQ(e.hauteur, h) << png;
    EXPECT_EQ(e.bits, 8u) << png;
    EXPECT_EQ(e.couleur, 2u) << png << ": colour type 2 is RGB without alpha";
}

const Json& portail(const Json& dump) {
    return fieldsOf(dump, "ParentalGate", "_parentalGate");
}

// The first tap asks for the gate and writes nothing; passing it shares at once, without a
// second tap: one picture of the screen in the data folder, and (on a device) one intent with
// the table's extras in order. A desktop run writes the picture and starts no intent.
TEST(SceneShare, TheDirectShareWaitsForTheGateThenSharesAtOnce) {
    for (bool android : {true, false}) {
        SCOPED_TRACE(android ? "on a device" : "on a desktop");
        TempDir dir;
        const std::string ferme = (dir.path() / "ferme.json").string();
        std::vector<std::string> extra = avec(kAnnee, {"--size", "1024x640"});
        if (android) extra.push_back("--android");
        HeadlessRun h =
            runHeadless(dir, kDebut + kDirect + "frames 2\ndump " + ferme + "\n" + kPasse, extra);
        ASSERT_EQ(h.run.status, 0) << h.run.output;
        ASSERT_TRUE(h.dump);
        Json d = dumpAt(ferme);
        EXPECT_TRUE(portail(d)["estAfficher"].boolean());
        EXPECT_EQ(portail(d)["fonctionApresOuverture"].str(), "partager");
        EXPECT_EQ(fieldsOf(d, "Main Camera", "_envoyer")["dernierFichier"].str(), "");
        EXPECT_TRUE(serviceCalls(d, "AndroidBridge.startActivity").empty());

        const Json& fin = *h.dump;
        std::vector<fs::path> ecrites = images(dir.path() / "data");
        ASSERT_EQ(ecrites.size(), 1u) << "one picture, written once the gate was passed";
        const fs::path& png = ecrites[0];
        EXPECT_EQ(png.parent_path(), dir.path() / "data");
        EXPECT_TRUE(std::regex_match(png.filename().string(),
                                     std::regex(R"(share-2031-03-15-14\d{4}\.png)")))
            << png;
        EXPECT_EQ(fieldsOf(fin, "Main Camera", "_envoyer")["dernierFichier"].str(), png.string());
        estUnEcranEntier(png, 1024, 640);

        auto intents = serviceCalls(fin, "AndroidBridge.startActivity");
        if (!android) {
            EXPECT_TRUE(intents.empty());
            continue;
        }
        ASSERT_EQ(intents.size(), 1u);
        EXPECT_EQ(argsOf(*intents[0]),
                  (std::vector<std::string>{
                      "android.intent.action.SEND", "image/jpeg", "android.intent.extra.STREAM",
                      "file://" + png.string(), "android.intent.extra.TEXT",
                      traduction("ENGLISH", "send_message_text"), "android.intent.extra.SUBJECT",
                      traduction("ENGLISH", "send_message_title"), "started"}));
        EXPECT_EQ(long((*intents[0])["frame"].num()), ligne(fin, "parental gate : cache"))
            << "the share runs in the frame the gate is passed";
        EXPECT_TRUE(objectAt(fin, "Fenetres")["active"].boolean());
        EXPECT_TRUE(objectAt(fin, "Menu")["active"].boolean());
    }
}

// The operations that send a picture, called by name as a script, a button or a message may
// call them, never send without a pass: each shows the gate and holds itself back; passing
// the gate then sends once.
TEST(SceneShare, EverySendingOperationCalledByNameWaitsForTheGate) {
    struct Route {
        const char* call;
        const char* held;  ///< the operation the gate holds back
        const char* sends; ///< the service call it makes once past the gate
    };
    const Route routes[] = {
        {"call \"Main Camera\" ShareAndroid\n", "ShareAndroid", "AndroidBridge.startActivity"},
        {"call \"Main Camera\" partager\n", "partager", "AndroidBridge.startActivity"},
        {"call Partage PostToActivity\n", "PostToActivity", "ShareSheet.share"},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.call);
        TempDir dir;
        const std::string ferme = (dir.path() / "ferme.json").string();
        HeadlessRun h =
            runHeadless(dir, kDebut + r.call + "frames 2\ndump " + ferme + "\n" + kPasse,
                        avec(kAnnee, {"--android"}));
        ASSERT_EQ(h.run.status, 0) << h.run.output;
        ASSERT_TRUE(h.dump);
        const Json d = dumpAt(ferme);
        EXPECT_TRUE(portail(d)["estAfficher"].boolean()) << "the gate is shown";
        EXPECT_EQ(portail(d)["fonctionApresOuverture"].str(), r.held);
        EXPECT_TRUE(serviceCalls(d, r.sends).empty()) << "nothing sent before the pass";
        EXPECT_TRUE(serviceCalls(d, "AndroidBridge.startActivity").empty());
        EXPECT_TRUE(serviceCalls(d, "ShareSheet.share").empty());
        EXPECT_EQ(serviceCalls(*h.dump, r.sends).size(), 1u) << "sent once, past the gate";
    }
}

// The share sheet's picture goes to the cache folder; its answer comes back in a later frame
// and is logged.
TEST(SceneShare, TheShareSheetOffersThePictureFromTheCacheFolder) {
    TempDir dir;
    HeadlessRun h = runHeadless(dir, kDebut + kFeuille + "frames 2\n" + kPasse, kAnnee);
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    std::vector<fs::path> ecrites = images(dir.path() / "data");
    ASSERT_EQ(ecrites.size(), 1u);
    const fs::path& png = ecrites[0];
    EXPECT_EQ(png.parent_path(), dir.path() / "data" / "cache");
    EXPECT_TRUE(
        std::regex_match(png.filename().string(), std::regex(R"(pavo-2031-03-15-14\d{4}\.png)")))
        << png;
    estUnEcranEntier(png, 1280, 720);
    auto partages = serviceCalls(*h.dump, "ShareSheet.share");
    ASSERT_EQ(partages.size(), 1u);
    EXPECT_EQ(argsOf(*partages[0]),
              (std::vector<std::string>{png.string(), traduction("ENGLISH", "send_message_title"),
                                        traduction("ENGLISH", "send_message_text"), "Shared",
                                        "recorder"}));
    long repondu = ligne(*h.dump, "Share result: Shared, selected app: recorder");
    EXPECT_GT(repondu, long((*partages[0])["frame"].num())) << "the answer comes in a later frame";
    EXPECT_EQ(fieldsOf(*h.dump, "Partage", "Share")["dernierFichier"].str(), png.string());
}

// Cancelled, the gate comes down and nothing is captured, written or handed on.
TEST(SceneShare, ACancelledGateSharesNothing) {
    const std::vector<std::pair<std::string, std::string>> routes = {
        {kDirect, "open: false/pt: Main Camera/fn : partager"},
        {kFeuille, "open: false/pt: Partage/fn : PostToActivity"},
    };
    for (const auto& [route, retenue] : routes) {
        SCOPED_TRACE(route);
        TempDir dir;
        HeadlessRun h = runHeadless(
            dir, kDebut + route + "frames 2\ncall ParentalGate bouton_annuler\nwait 1\n",
            avec(kAnnee, {"--android"}));
        ASSERT_EQ(h.run.status, 0) << h.run.output;
        ASSERT_TRUE(h.dump);
        EXPECT_GE(ligne(*h.dump, retenue), 0) << "the gate held the share back";
        EXPECT_FALSE(portail(*h.dump)["estAfficher"].boolean());
        EXPECT_FALSE(portail(*h.dump)["parentGateOpen"].boolean());
        EXPECT_TRUE(images(dir.path() / "data").empty());
        EXPECT_TRUE(serviceCalls(*h.dump, "AndroidBridge.startActivity").empty());
        EXPECT_TRUE(serviceCalls(*h.dump, "ShareSheet.share").empty());
    }
}

// The direct share keeps the texts of the language of the start; the share sheet takes those
// of the moment: French before the change, English after it.
TEST(SceneShare, OnlyTheShareSheetFollowsAChangeOfLanguage) {
    TempDir dir;
    HeadlessRun h = runHeadless(dir,
                                kDebut + kFeuille + "frames 2\n" + kPasse +
                                    "call Menu_principal changeLangue\nframes 2\n" + kFeuille +
                                    "frames 3\n" + kDirect + "frames 3\n",
                                avec(kAnnee, {"--lang", "FRENCH", "--android"}));
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    ASSERT_EQ((*h.dump)["prefs"]["language"].str(), "ENGLISH") << "the language was changed";
    auto partages = serviceCalls(*h.dump, "ShareSheet.share");
    auto intents = serviceCalls(*h.dump, "AndroidBridge.startActivity");
    ASSERT_EQ(partages.size(), 2u);
    ASSERT_EQ(intents.size(), 1u);
    const std::vector<std::pair<std::string, const Json*>> feuilles = {{"FRENCH", partages[0]},
                                                                       {"ENGLISH", partages[1]}};
    for (const auto& [langue, appel] : feuilles) {
        std::vector<std::string> a = argsOf(*appel);
        ASSERT_EQ(a.size(), 5u);
        EXPECT_EQ(a[1], traduction(langue, "send_message_title")) << langue;
        EXPECT_EQ(a[2], traduction(langue, "send_message_text")) << langue;
    }
    std::vector<std::string> intent = argsOf(*intents[0]);
    ASSERT_EQ(intent.size(), 9u);
    EXPECT_EQ(intent[5], traduction("FRENCH", "send_message_text"));
    EXPECT_EQ(intent[7], traduction("FRENCH", "send_message_title"));
}

// A picture is named for its second: two shares within one second write one file, the later
// over the earlier; a share two seconds on writes another. Once passed, the gate is not
// asked again. (Each pair is two frames in a row, well inside one second of the run's clock.)
TEST(SceneShare, TwoSharesInOneSecondWriteTheSameFile) {
    TempDir dir;
    HeadlessRun h =
        runHeadless(dir,
                    kDebut + kFeuille + "frames 2\n" + kPasse + "wait 0.5\n" + kFeuille + kFeuille +
                        kDirect + kDirect + "wait 2\n" + kFeuille + "frames 3\n",
                    avec(kAnnee, {"--android"}));
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    auto partages = serviceCalls(*h.dump, "ShareSheet.share");
    auto intents = serviceCalls(*h.dump, "AndroidBridge.startActivity");
    ASSERT_EQ(partages.size(), 4u);
    ASSERT_EQ(intents.size(), 2u);
    EXPECT_EQ(argsOf(*partages[1])[0], argsOf(*partages[2])[0]);
    EXPECT_EQ(argsOf(*intents[0])[3], argsOf(*intents[1])[3]);
    EXPECT_NE(argsOf(*partages[2])[0], argsOf(*partages[3])[0]);
    // One file for each name handed on, whatever seconds the other shares fell in.
    std::set<std::string> noms;
    for (const Json* p : partages)
        noms.insert(argsOf(*p)[0]);
    EXPECT_EQ(images(dir.path() / "data" / "cache").size(), noms.size());
    EXPECT_EQ(images(dir.path() / "data").size(), noms.size() + 1) << "and one share- file";
    EXPECT_FALSE(portail(*h.dump)["estAfficher"].boolean());
}

// The menu's send goes to the direct share only once a shape was placed: with none it says
// so, and the gate is not even asked.
TEST(SceneShare, TheWindowManagersSendNeedsAPlacedShape) {
    Json vide = dumpOfRun(kDebut + "call Fenetres envoyer\nwait 1\n", kAnnee);
    EXPECT_NE(objectAt(vide, "Aide/Texte")["text"].str().find("There is nothing to send"),
              std::string::npos)
        << objectAt(vide, "Aide/Texte")["text"].str();
    EXPECT_FALSE(portail(vide)["estAfficher"].boolean());
    EXPECT_EQ(ligne(vide, "_envoyer : pg close"), -1);

    // A palette shape in view, dragged slowly onto the sheet.
    Json remplie = dumpOfRun(kDebut, kAnnee);
    const Json* forme = nullptr;
    for (const Json& o : remplie["objects"].arr()) {
        const std::string& p = o["path"].str();
        double y = o["position"][1].num();
        if (p.rfind("Menu/Menu_forme/", 0) == 0 && p.find('/', 16) == std::string::npos &&
            fieldsOf(remplie, p, "_forme").isObject() && y > -2 && y < 3) {
            forme = &o;
            break;
        }
    }
    ASSERT_NE(forme, nullptr) << "no palette shape in view";
    double x = (*forme)["position"][0].num(), y = (*forme)["position"][1].num();
    std::string glisse = "press " + std::to_string(x) + " " + std::to_string(y) + "\nframes 3\n";
    for (int i = 1; i <= 6; ++i)
        glisse += "move " + std::to_string(x + (2 - x) * i / 6) + " " +
                  std::to_string(y + (1 - y) * i / 6) + "\nframes 3\n";
    Json placee =
        dumpOfRun(kDebut + glisse + "release\nwait 1\ncall Fenetres envoyer\nframes 2\n", kAnnee);
    EXPECT_FALSE(objectAt(placee, "Feuille/Formes").isNull());
    EXPECT_TRUE(portail(placee)["estAfficher"].boolean()) << "the send asks the gate";
    EXPECT_EQ(portail(placee)["fonctionApresOuverture"].str(), "partager");
    EXPECT_GE(ligne(placee, "_envoyer : pg close"), 0);
}

} // namespace
} // namespace pavo::test
