// The save as a photo through the program itself: the shipped scene and resources, shapes
// dragged from the palette, the menu's photo button, then the record, the gallery's file,
// the flash and the share window; the save window from the about window's page for
// parents; the developer's capture on the Space key.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "album/dessin_lu.h"
#include "platform/engine/image_io.h"
#include "support/run_program.h"

namespace pavo::test {
namespace {

namespace fs = std::filesystem;

const double kHatX = -7.9, kHatY = -4.2; // the main button, as the scene places it
const double kBoutonPhotoY = kHatY + 1.7 * 2;
const double kBoutonAproposY = kHatY + 1.7 * 4;
const char* const kMaintenant = "2024-03-15T14:05:00";

// The drawing screen with three shapes dragged onto the sheet: two above the horizon, one
// below. Each drag is found on the palette as the last one left it.
std::string troisFormes(const std::vector<std::string>& extra) {
    std::string script = "wait 3.5\n";
    const double buts[3][2] = {{-4, 2.5}, {0, -2.5}, {4, 1.5}};
    for (const auto& but : buts) {
        const auto [x, y] = formeDuBas(dumpOfRun(script, extra));
        script += glisse(x, y, but[0], but[1]) + "wait 2\n";
    }
    return script;
}

// Dark pixels (the viewfinder's ink) in the box of the bottom-left bracket, which sits
// 0.6 to 1.9 units in from the corner of a 1280 × 720 screen (72 pixels a unit).
int encreDuCoin(const Image& im) {
    int n = 0;
    for (int y = im.height - 140; y < im.height - 40; ++y)
        for (int x = 40; x < 140; ++x) {
            const unsigned char* p = &im.pixels[std::size_t(y * im.width + x) * im.channels];
            n += p[0] + p[1] + p[2] < 200;
        }
    return n;
}

double ecartMoyen(const Image& a, const Image& b) {
    double total = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < 3; ++c)
                total += std::abs(int(a.pixels[std::size_t(y * a.width + x) * a.channels + c]) -
                                  int(b.pixels[std::size_t(y * b.width + x) * b.channels + c]));
    return total / (double(a.width) * a.height * 3);
}

std::vector<fs::path> photos(const TempDir& dir) {
    std::vector<fs::path> out;
    const fs::path album = dir.path() / "data" / "Pictures" / "Dessins_Pavo";
    if (fs::exists(album))
        for (const auto& e : fs::directory_iterator(album))
            out.push_back(e.path());
    return out;
}

long frameOf(const Json& dump, const std::string& service) {
    for (const Json& c : dump["services"].arr())
        if (c["service"].str() == service) return long(c["frame"].num());
    return -1;
}

struct ScenePhoto : ::testing::Test {
    void SetUp() override {
        extra = {"--now", kMaintenant};
        formes = troisFormes(extra);
        // The save starts as the photo button's pop ends, 0.15 s after the release.
        avant = formes + tap(kHatX, kHatY) + "wait 1\n" + tap(kHatX, kBoutonPhotoY) + "dump " +
                chemin("avant.json") + "\n";
    }
    std::string chemin(const char* nom) const { return (dir.path() / nom).string(); }
    Json run(const std::string& script) {
        HeadlessRun h = runHeadless(dir, script, extra);
        EXPECT_EQ(h.run.status, 0) << h.run.output;
        return h.dump ? *h.dump : Json();
    }

    TempDir dir;
    std::vector<std::string> extra;
    std::string formes, avant;
};

TEST_F(ScenePhoto, ThreeShapesMakeARecordAPhotoOfTheSheetAndOpenTheShareWindow) {
    Json fin = run(avant + "wait 0.5\nshot " + chemin("objectif.png") + "\nwait 1.6\ndump " +
                   chemin("a2.json") + "\nwait 0.35\n");
    Json a2 = dumpAt(dir.path() / "a2.json"); // 2.1 s into the save, 2.4 s at the end

    // The record: the three shapes of the sheet, in the sheet's order, and the time stamp
    // of the start on the 12-hour clock.
    ASSERT_EQ(fin["prefs"]["dessinEnregistrer"].num(), 1);
    const std::string record = fin["prefs"]["dessin_1"].str();
    const DessinLu lu = DessinLu::lis(record);
    ASSERT_EQ(lu.formes.size(), 3u) << record;
    std::vector<const Json*> surLaFeuille;
    for (const Json& o : fin["objects"].arr())
        if (o["path"].str().rfind("Feuille/Formes/", 0) == 0 &&
            o["path"].str().find('/', 15) == std::string::npos)
            surLaFeuille.push_back(&o);
    ASSERT_EQ(surLaFeuille.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Json& f = fieldsOf(fin, surLaFeuille[i]->operator[]("path").str(), "_forme");
        EXPECT_EQ(lu.formes[i].formeInt, int(f["formeInt"].num())) << i;
        EXPECT_EQ(lu.formes[i].couleurInt, int(f["couleurInt"].num())) << i;
        EXPECT_NEAR(lu.formes[i].x, surLaFeuille[i]->operator[]("localPosition")[0].num(), 0.006);
        EXPECT_NEAR(lu.formes[i].y, surLaFeuille[i]->operator[]("localPosition")[1].num(), 0.006);
    }
    EXPECT_EQ(record.substr(record.find("#n")).size(), 6u + 14) << record;
    EXPECT_EQ(record.substr(record.find("#n"), 14), "#n#t#d24031502") << "14:05 is 02";
    EXPECT_EQ(lu.date, "15/03/24");

    // One photo in the album, named with the hour "02" for 14:05.
    std::vector<fs::path> faites = photos(dir);
    ASSERT_EQ(faites.size(), 1u);
    const std::string nom = faites[0].filename().string();
    EXPECT_EQ(nom.rfind("dessin_Pavo-24031502", 0), 0u) << nom;
    EXPECT_EQ(nom.substr(nom.size() - 22, 6), "_02-05") << nom;
    EXPECT_EQ(nom.substr(nom.size() - 13), "_15-03-24.jpg") << nom;

    // The shutter at 0.7 s, the photo at the end of the 0.2 s flash that starts at 1 s.
    const long debut = long(dumpAt(dir.path() / "avant.json")["frame"].num()) + 9;
    long son = -1;
    for (const Json& s : fin["sounds"].arr())
        if (s["clip"].str() == "Sons/photo") son = long(s["frame"].num());
    EXPECT_NEAR(son - debut, 42, 2);
    EXPECT_NEAR(frameOf(fin, "GallerySaver.saveJpeg") - debut, 72, 2);

    // The share window opens 1 s after the photo, for a new photo.
    const Json& avantPartage = fieldsOf(a2, "Main Camera", "_enregistrer");
    EXPECT_EQ(avantPartage["etape"].str(), "enregistre");
    EXPECT_FALSE(objectAt(a2, "Fenetres/FenetrePartager")["active"].boolean());
    EXPECT_EQ(fieldsOf(fin, "Main Camera", "_enregistrer")["etape"].str(), "fenetrePartager");
    EXPECT_TRUE(objectAt(fin, "Fenetres/FenetrePartager")["active"].boolean());
    EXPECT_NEAR(
        objectAt(fin, "Fenetres/FenetrePartager/Boutons/Bouton_achat")["localPosition"][0].num(),
        6.6, 1e-3)
        << "a new photo offers the about window, not the bin";
    EXPECT_EQ(
        fieldsOf(fin, "Chapeau/Bouton_principal", "_boutonPrincipal")["fenetre_en_cours"].str(),
        "Fenetres/FenetrePartager")
        << "the hat closes the share window next";
    EXPECT_FALSE(objectAt(fin, "Photo_objectif")["active"].boolean());

    // The viewfinder shows while the save runs, and never on the photo.
    auto objectif = ImageIo::load(chemin("objectif.png"));
    auto photo = ImageIo::load(faites[0].string());
    ASSERT_TRUE(objectif && photo);
    EXPECT_EQ(photo->width, 1280);
    EXPECT_EQ(photo->height, 720);
    EXPECT_GT(encreDuCoin(*objectif), 300);
    EXPECT_EQ(encreDuCoin(*photo), 0);
}

// The photo is the screen of its frame: the same run stopped right after that frame draws
// the same picture, the sheet with its three drawings and nothing over them.
TEST_F(ScenePhoto, ThePhotoIsTheSheetAsDrawnInItsFrame) {
    Json fin = run(avant + "wait 1.5\n");
    const long avantFrame = long(dumpAt(dir.path() / "avant.json")["frame"].num());
    const long photoFrame = frameOf(fin, "GallerySaver.saveJpeg");
    ASSERT_GT(photoFrame, avantFrame);
    run(avant + "frames " + std::to_string(photoFrame + 1 - avantFrame) + "\nshot " +
        chemin("meme.png") + "\n");
    auto meme = ImageIo::load(chemin("meme.png"));
    std::vector<fs::path> faites = photos(dir);
    ASSERT_FALSE(faites.empty());
    auto photo = ImageIo::load(faites.back().string());
    ASSERT_TRUE(meme && photo);
    ASSERT_EQ(photo->width, meme->width);
    EXPECT_LT(ecartMoyen(*photo, *meme), 2.0) << "only the JPEG's rounding differs";
    int dessin = 0; // pixels far from the paper: the drawings
    for (std::size_t i = 0; i + 2 < photo->pixels.size(); i += std::size_t(photo->channels))
        dessin += photo->pixels[i] + photo->pixels[i + 1] + photo->pixels[i + 2] < 450;
    EXPECT_GT(dessin, 5000);
}

// The share strip after a photo, pressed as a child would (a button acts when its pop ends):
// the share button drops the strip
// and asks for the gate; an adult passing it shares the screen at once, with no second press,
// and the window comes back. Cancelled, the gate shares and writes nothing.
TEST_F(ScenePhoto, TheStripsShareButtonWaitsForTheGateThenSharesAtOnce) {
    for (bool passe : {true, false}) {
        SCOPED_TRACE(passe ? "gate passed" : "gate cancelled");
        TempDir ici; // each case starts from no photo and no shared picture
        auto lance = [&](const std::string& script) {
            HeadlessRun h = runHeadless(ici, script, extra);
            EXPECT_EQ(h.run.status, 0) << h.run.output;
            return h.dump ? *h.dump : Json();
        };
        std::string script = avant + "wait 2.5\n";
        const Json ouvert = lance(script);
        const Json& bouton = objectAt(ouvert, "Fenetres/FenetrePartager/Boutons/Bouton_partager");
        script += tap(bouton["position"][0].num(), bouton["position"][1].num()) + "wait 0.5\n";
        const Json avantPortail = lance(script);
        const Json& gate = fieldsOf(avantPortail, "ParentalGate", "_parentalGate");
        EXPECT_TRUE(gate["estAfficher"].boolean());
        EXPECT_EQ(gate["fonctionApresOuverture"].str(), "PostToActivity");
        EXPECT_FALSE(objectAt(avantPortail, "Fenetres/FenetrePartager")["active"].boolean())
            << "the strip waits under the gate";
        EXPECT_EQ(frameOf(avantPortail, "ShareSheet.share"), -1);

        if (passe) {
            for (char c : std::string("1985"))
                script += std::string("call ParentalGate bouton_clic_") + c + "\n";
        } else {
            const Json& annuler = objectAt(avantPortail, "ParentalGate/BoutonAnnuler");
            script += tap(annuler["position"][0].num(), annuler["position"][1].num());
        }
        const Json fin = lance(script + "wait 1\n");
        const fs::path cache = ici.path() / "data" / "cache";
        std::vector<fs::path> partages;
        if (fs::exists(cache))
            for (const auto& e : fs::directory_iterator(cache))
                partages.push_back(e.path());
        EXPECT_TRUE(objectAt(fin, "Fenetres/FenetrePartager")["active"].boolean())
            << "the share window comes back over the picture";
        if (!passe) {
            EXPECT_TRUE(partages.empty());
            EXPECT_EQ(frameOf(fin, "ShareSheet.share"), -1);
            continue;
        }
        ASSERT_EQ(partages.size(), 1u);
        EXPECT_EQ(partages[0].filename().string().rfind("pavo-2024-03-15-14", 0), 0u);
        const Json* appel = nullptr;
        for (const Json& c : fin["services"].arr())
            if (c["service"].str() == "ShareSheet.share") appel = &c;
        ASSERT_TRUE(appel);
        EXPECT_EQ((*appel)["args"][0].str(), partages[0].string());
        EXPECT_EQ((*appel)["args"][1].str(), "A picture made with Pavo");
        EXPECT_EQ((*appel)["args"][2].str(), "Look at the picture I made with Pavo!");
    }
}

// A child pressing on while the photo is taken: the Menu key and the hat's corner do nothing
// until the share window comes up, so the photo never shows the menu or the palette.
TEST_F(ScenePhoto, PressesDuringThePhotoLeaveItAlone) {
    Json fin = run(avant + "wait 0.3\nkey Menu\nwait 0.3\n" + tap(kHatX, kHatY) +
                   "wait 0.3\nkey Menu\nwait 2\n");
    EXPECT_EQ(fieldsOf(fin, "Main Camera", "_enregistrer")["etape"].str(), "fenetrePartager");
    const Json& chapeau = fieldsOf(fin, "Chapeau/Bouton_principal", "_boutonPrincipal");
    EXPECT_TRUE(chapeau["tout_est_cacher"].boolean());
    EXPECT_EQ(chapeau["fenetre_en_cours"].str(), "Fenetres/FenetrePartager");
    EXPECT_TRUE(chapeau["autorise_clic"].boolean()) << "the hat answers the share window";
    std::vector<fs::path> faites = photos(dir);
    ASSERT_EQ(faites.size(), 1u);
    auto photo = ImageIo::load(faites[0].string());
    ASSERT_TRUE(photo);
    int menu = 0; // ink in the column of the palette and the menu, above and below the horizon
    for (int y = 0; y < photo->height; ++y)
        for (int x = 0; x < 130; ++x) {
            if (std::abs(y - photo->height / 2) < 25) continue;
            const unsigned char* p =
                &photo->pixels[std::size_t(y * photo->width + x) * photo->channels];
            menu += p[0] + p[1] + p[2] < 300;
        }
    EXPECT_LT(menu, 50) << "the photo shows the sheet only";
}

TEST(ScenePhotoVide, AnEmptySheetSavesNothing) {
    TempDir dir;
    HeadlessRun h = runHeadless(dir,
                                "wait 3.5\n" + tap(kHatX, kHatY) + "wait 1\n" +
                                    tap(kHatX, kBoutonPhotoY) + "wait 2.5\n",
                                {"--lang", "ENGLISH"});
    ASSERT_TRUE(h.dump) << h.run.output;
    const Json& d = *h.dump;
    EXPECT_FALSE(d["prefs"].has("dessinEnregistrer"));
    EXPECT_TRUE(photos(dir).empty());
    EXPECT_EQ(frameOf(d, "GallerySaver.saveJpeg"), -1);
    EXPECT_EQ(fieldsOf(d, "Main Camera", "_enregistrer")["etape"].str(), "vide");
    EXPECT_FALSE(objectAt(d, "Photo_objectif")["active"].boolean());
    EXPECT_EQ(objectAt(d, "Aide/Texte")["text"].str(),
              "Put a shape on the sheet first,\nthen take the photo!");
}

// A parent's question, where are the photos: from the page for parents of the about window
// the save window comes up near the bottom with the two places, and the hat closes it.
TEST(SceneEmplacement, TheParentsPageOpensTheSaveWindowAndTheHatClosesIt) {
    TempDir dir;
    const std::string ouvre = "wait 3.5\n" + tap(kHatX, kHatY) + "wait 1\n" +
                              tap(kHatX, kBoutonAproposY) + "wait 1\n" + tap(-0.8, 4.2) +
                              "wait 1\n";
    HeadlessRun page = runHeadless(dir, ouvre, {"--lang", "ENGLISH"});
    ASSERT_TRUE(page.dump) << page.run.output;
    const Json& bouton =
        objectAt(*page.dump, "Fenetres/FenetreApropos/Pages/Page1/BoutonEmplacement");
    ASSERT_TRUE(bouton.isObject());
    EXPECT_EQ(
        objectAt(*page.dump, "Fenetres/FenetreApropos/Pages/Page1/BoutonEmplacement/Texte")["text"]
            .str(),
        "WHERE ARE THE PHOTOS?");
    const std::string appui =
        tap(bouton["position"][0].num() + 2, bouton["position"][1].num()) + "wait 1\n";

    HeadlessRun ouverte = runHeadless(dir, ouvre + appui, {"--lang", "ENGLISH"});
    ASSERT_TRUE(ouverte.dump) << ouverte.run.output;
    const Json& d = *ouverte.dump;
    const Json& fenetre = objectAt(d, "Fenetres/FenetreEnregistrer");
    EXPECT_TRUE(fenetre["active"].boolean());
    EXPECT_NEAR(fenetre["localPosition"][1].num(), -5 + 2.8, 1e-3);
    const std::string data = (dir.path() / "data").string();
    EXPECT_EQ(objectAt(d, "Fenetres/FenetreEnregistrer/Nom/Texte")["text"].str(),
              "Location: " + data + "\nPhotos: " + data + "/Pictures/Dessins_Pavo");
    EXPECT_LE(objectAt(d, "Fenetres/FenetreApropos")["localPosition"][1].num(), -20)
        << "the about window is put away";
    EXPECT_EQ(fieldsOf(d, "Chapeau/Bouton_principal", "_boutonPrincipal")["fenetre_en_cours"].str(),
              "Fenetres/FenetreEnregistrer");
    EXPECT_FALSE(fieldsOf(d, "Feuille", "_feuille")["clicAutoriser"].boolean());

    HeadlessRun fermee =
        runHeadless(dir, ouvre + appui + tap(kHatX, kHatY) + "wait 1\n", {"--lang", "ENGLISH"});
    ASSERT_TRUE(fermee.dump) << fermee.run.output;
    const Json& f = *fermee.dump;
    EXPECT_FALSE(objectAt(f, "Fenetres/FenetreEnregistrer")["active"].boolean());
    EXPECT_TRUE(fieldsOf(f, "Feuille", "_feuille")["clicAutoriser"].boolean());
    const Json& hat = fieldsOf(f, "Chapeau/Bouton_principal", "_boutonPrincipal");
    EXPECT_FALSE(hat["tout_est_cacher"].boolean());
    EXPECT_FALSE(hat["menu_principal_ouvert"].boolean()) << "back to the drawing";
}

// The developer's capture: Space, for a developer, writes the camera's view as a
// 1050 × 750 PNG named on the 24-hour clock, and everything comes back with a word of
// where it went.
TEST(SceneCapture, SpaceWritesAPngOfTheViewInTheDataFolder) {
    TempDir dir;
    HeadlessRun h =
        runHeadless(dir, "wait 3\nkey Space\nframes 1\n", {"--now", kMaintenant, "--developer"});
    ASSERT_TRUE(h.dump) << h.run.output;
    const fs::path fichier = dir.path() / "data" / "save-2024-03-15-140503.png";
    ASSERT_TRUE(fs::exists(fichier)) << h.run.output;
    auto image = ImageIo::load(fichier.string());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1050);
    EXPECT_EQ(image->height, 750);
    const Json& d = *h.dump;
    for (const char* o : {"Menu", "Aide", "Fenetres"})
        EXPECT_TRUE(objectAt(d, o)["active"].boolean()) << o;
    EXPECT_EQ(objectAt(d, "Aide/Texte")["text"].str(),
              "Enregistré : " + (dir.path() / "data").string());
    int debut = 0, fin = 0;
    for (const Json& l : d["log"].arr()) {
        debut += l["text"].str() == "Began screenshot: screenshotWithSpace";
        fin += l["text"].str() == "Took screenshot to: screenshotWithSpace";
    }
    EXPECT_EQ(debut, 1);
    EXPECT_EQ(fin, 1);
}

// Photos killed mid-write in earlier runs left hidden temporary files in the album: the next
// start removes those a minute old, before any photo, and leaves the child's photos, a write
// of this minute and every other file alone.
TEST(ScenePhotoFolder, AStartRemovesTheLeftoversOfPhotosKilledMidWrite) {
    TempDir dir;
    const fs::path album = dir.path() / "data" / "Pictures" / "Dessins_Pavo";
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(3);
    struct Left {
        const char* name;
        bool old, removed;
    };
    const Left files[] = {
        {".dessin_Pavo_02-45-31_15-03-24.jpg.31337.part", true, true},
        {".dessin_Pavo_02-45-32_15-03-24.jpg.31338.part", false, false},
        {"dessin_Pavo_02-45-30_15-03-24.jpg", true, false},
        {"notes.txt.31337.part", true, false},
    };
    for (const Left& f : files) {
        dir.write(fs::relative(album / f.name, dir.path()).string(), "bytes");
        if (f.old) fs::last_write_time(album / f.name, old);
    }
    HeadlessRun h = runHeadless(dir, "wait 1\n");
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    for (const Left& f : files)
        EXPECT_EQ(!fs::exists(album / f.name), f.removed) << f.name;
}

} // namespace
} // namespace pavo::test
