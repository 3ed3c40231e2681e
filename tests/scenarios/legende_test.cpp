// Every drawing says its name: the caption beside a new drawing and its voice after the
// drawing's own sound, through the program on the shipped scene; help messages spoken too.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "support/run_program.h"
#include "support/traductions.h"

namespace pavo::test {
namespace {

const std::string kLegendes = "Legendes";

// Shapes dragged one after the other to `buts`, each found where the last drag left the
// palette; `attente` seconds after each drop.
const std::vector<std::string> kFrancais = {"--lang", "FRENCH"};

std::string pose(const std::vector<std::pair<double, double>>& buts, double attente,
                 const std::vector<std::string>& extra = kFrancais,
                 std::string script = "wait 3.5\n") {
    for (const auto& [x, y] : buts) {
        auto f = formeDuBas(dumpOfRun(script, extra));
        script += glisse(f.first, f.second, x, y) + "frames 2\nwait " + num(attente) + "\n";
    }
    return script;
}

// The drawing images named so far, one per shape on the sheet.
std::vector<std::string> pngsNommes(const Json& d) {
    std::vector<std::string> out;
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind("Feuille/Formes/", 0) != 0 || p.find('/', 15) != std::string::npos) continue;
        std::string png = fieldsOf(d, p, "_formeDessinManager")["pngNomme"].str();
        if (!png.empty()) out.push_back(png);
    }
    return out;
}

// A list field of the captions' component, as the dump writes it: items joined by "; ".
std::vector<std::string> liste(const Json& d, const char* champ) {
    const std::string s = fieldsOf(d, kLegendes, "_phraseManager")[champ].str();
    std::vector<std::string> out;
    for (std::size_t debut = 0; !s.empty() && debut <= s.size();) {
        std::size_t fin = s.find("; ", debut);
        if (fin == std::string::npos) fin = s.size();
        out.push_back(s.substr(debut, fin - debut));
        debut = fin + 2;
    }
    return out;
}

std::pair<double, double> paire(const std::string& s) {
    std::istringstream in(s);
    double a = 0, b = 0;
    in >> a >> b;
    return {a, b};
}

// The first sound whose clip is `clip`, or null.
const Json* son(const Json& d, const std::string& clip) {
    for (const Json& s : d["sounds"].arr())
        if (s["clip"].str() == clip) return &s;
    return nullptr;
}

TEST(SceneLegende, ANewDrawingShowsItsNameAndSaysItAfterItsOwnSound) {
    Json d = dumpOfRun(pose({{-4, 2.5}}, 0.5), kFrancais);
    ASSERT_TRUE(d.isObject());
    auto pngs = pngsNommes(d);
    ASSERT_EQ(pngs.size(), 1u);
    const std::string cle = "dessin_" + pngs[0];
    ASSERT_EQ(liste(d, "dernieresPhrases").size(), 1u);
    EXPECT_EQ(liste(d, "dernieresPhrases")[0], traduction("FRENCH", cle));

    // The drawing's sound first; the voice starts once it has played, and the caption is
    // gone a few seconds later.
    Json plus = dumpOfRun(pose({{-4, 2.5}}, 5), kFrancais);
    ASSERT_TRUE(plus.isObject());
    const Json* voix = son(plus, "Sons/Voix/FRENCH/" + cle);
    ASSERT_TRUE(voix) << "the name is said";
    const Json* propre = nullptr;
    for (const Json& s : plus["sounds"].arr())
        if (s["clip"].str().rfind("Sons/Voix/", 0) != 0 &&
            s["frame"].num() <= (*voix)["frame"].num())
            propre = &s;
    ASSERT_TRUE(propre) << "a sound before the voice";
    EXPECT_GT((*voix)["frame"].num(), (*propre)["frame"].num() + 6);
    EXPECT_TRUE(liste(plus, "dernieresPhrases").empty()) << "the caption has gone";
}

// Upright in every orientation: the caption turns with the interface and lies on the side
// that is "down" for the child holding the device.
TEST(SceneLegende, TheCaptionStandsUprightAndBelowInEveryOrientation) {
    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        const std::string debut = "wait 3.5\norient " + std::to_string(q) + "\nwait 1\n";
        Json d = dumpOfRun(pose({{-3, 1}}, 0.6, kFrancais, debut), kFrancais);
        ASSERT_TRUE(d.isObject());
        const Json& l = objectAt(d, kLegendes + "/Legende");
        ASSERT_TRUE(l.isObject());
        const double angle = std::fmod(l["rotation"].num() + 720, 360);
        EXPECT_NEAR(angle, std::fmod(-90.0 * q + 720, 360), 1e-3);
        const Json* forme = nullptr;
        for (const Json& o : d["objects"].arr())
            if (o["path"].str().rfind("Feuille/Formes/+", 0) == 0 &&
                o["path"].str().find('/', 16) == std::string::npos)
                forme = &o;
        ASSERT_TRUE(forme);
        // "Down" on the screen, turned -90 degrees a step.
        const double a = -90.0 * q * M_PI / 180;
        const double bx = std::sin(a), by = -std::cos(a);
        const double dx = l["position"][0].num() - (*forme)["position"][0].num();
        const double dy = l["position"][1].num() - (*forme)["position"][1].num();
        EXPECT_GT(dx * bx + dy * by, 0.5) << dx << " " << dy;
    }
}

// Quick hands while a caption shows: it follows its shape dragged away, and goes with a turn
// of the device and with the shape thrown away.
TEST(SceneLegende, ACaptionFollowsItsShapeAndGoesWithATurnOrTheBin) {
    const std::string posee = pose({{-2, 2.5}}, 0.6);
    Json avant = dumpOfRun(posee, kFrancais);
    ASSERT_TRUE(avant.isObject());
    ASSERT_EQ(liste(avant, "dernieresPositions").size(), 1u);
    auto [x0, y0] = paire(liste(avant, "dernieresPositions")[0]);

    Json deplacee = dumpOfRun(posee + glisse(-2, 2.5, 1, 2.5) + "frames 4\n", kFrancais);
    ASSERT_TRUE(deplacee.isObject());
    ASSERT_EQ(liste(deplacee, "dernieresPositions").size(), 1u);
    auto [x1, y1] = paire(liste(deplacee, "dernieresPositions")[0]);
    EXPECT_NEAR(x1 - x0, 3, 0.3);
    EXPECT_NEAR(y1, y0, 0.3);

    Json tournee = dumpOfRun(posee + "orient 1\nframes 2\n", kFrancais);
    Json jetee = dumpOfRun(posee + glisse(-2, 2.5, -8.6, 2.5) + "frames 2\nwait 0.5\n", kFrancais);
    ASSERT_TRUE(tournee.isObject() && jetee.isObject());
    EXPECT_TRUE(liste(tournee, "dernieresPhrases").empty());
    EXPECT_TRUE(pngsNommes(jetee).empty()) << "the shape went to the bin";
    EXPECT_TRUE(liste(jetee, "dernieresPhrases").empty());
}

// Two drawings made together: two captions, whose boxes do not meet, and one voice at a
// time: the second name waits for the first.
TEST(SceneLegende, TwoDrawingsMadeTogetherGetTwoCaptionsApartAndTheirNamesInTurn) {
    Json d = dumpOfRun(pose({{-1, 2.2}, {-0.6, 1.6}}, 0.6), kFrancais);
    ASSERT_TRUE(d.isObject());
    ASSERT_EQ(liste(d, "dernieresPhrases").size(), 2u);
    const auto positions = liste(d, "dernieresPositions"), tailles = liste(d, "dernieresTailles");
    ASSERT_EQ(positions.size(), 2u);
    ASSERT_EQ(tailles.size(), 2u);
    auto [x0, y0] = paire(positions[0]);
    auto [x1, y1] = paire(positions[1]);
    auto [w0, h0] = paire(tailles[0]);
    auto [w1, h1] = paire(tailles[1]);
    EXPECT_GT(w0, 0.5);
    EXPECT_GT(h0, 0.2);
    const bool separees = std::abs(x0 - x1) >= (w0 + w1) / 2 || std::abs(y0 - y1) >= (h0 + h1) / 2;
    EXPECT_TRUE(separees) << x0 << " " << y0 << " / " << x1 << " " << y1;

    Json plus = dumpOfRun(pose({{-1, 2.2}, {-0.6, 1.6}}, 4), kFrancais);
    ASSERT_TRUE(plus.isObject());
    std::vector<double> debuts;
    for (const Json& s : plus["sounds"].arr())
        if (s["clip"].str().rfind("Sons/Voix/FRENCH/dessin_", 0) == 0)
            debuts.push_back(s["frame"].num());
    ASSERT_EQ(debuts.size(), 2u);
    EXPECT_GT(debuts[1] - debuts[0], 30) << "the second name waits for the first";
}

TEST(SceneLegende, CaptionsAndVoicesFollowALanguageSwitch) {
    // A drawing in French, the language changed from the menu, then another drawing.
    const std::string avant = pose({{-4, 2.5}}, 3.5) + "call Menu_principal changeLangue\nwait 1\n";
    Json d = dumpOfRun(pose({{3, 2.5}}, 2, kFrancais, avant), kFrancais);
    ASSERT_TRUE(d.isObject());
    ASSERT_EQ(d["prefs"]["language"].str(), "ENGLISH") << "the language was changed";
    std::vector<std::string> voix;
    for (const Json& s : d["sounds"].arr())
        if (s["clip"].str().rfind("Sons/Voix/", 0) == 0) voix.push_back(s["clip"].str());
    ASSERT_EQ(voix.size(), 2u);
    EXPECT_EQ(voix[0].rfind("Sons/Voix/FRENCH/dessin_", 0), 0u) << voix[0];
    EXPECT_EQ(voix[1].rfind("Sons/Voix/ENGLISH/dessin_", 0), 0u) << voix[1];
    const std::string cle = voix[1].substr(std::string("Sons/Voix/ENGLISH/").size());
    ASSERT_EQ(liste(d, "dernieresPhrases").size(), 1u);
    EXPECT_EQ(liste(d, "dernieresPhrases")[0], traduction("ENGLISH", cle));
}

// With the profile's sound button off, or the voices off alone, no voice speaks; the
// caption still shows, and the drawing's own sound still plays when only voices are off.
TEST(SceneLegende, NoVoiceWhenSoundOrVoicesAreOff) {
    struct Cas {
        const char* nom;
        std::string coupe;
        bool sonDuDessin;
    };
    const Cas cas[] = {
        {"the profile's sound button",
         "call Fenetres joueur\nwait 1\ncall Fenetres/FenetreJoueur/InfoJoueur bouton_son\n"
         "call Fenetres/FenetreJoueur annuler\nwait 1\n",
         false},
        {"the voices alone", "call Voix bascule\nframes 1\n", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Json d = dumpOfRun(pose({{-4, 2.5}}, 4, kFrancais, "wait 3.5\n" + c.coupe), kFrancais);
        ASSERT_TRUE(d.isObject());
        ASSERT_EQ(pngsNommes(d).size(), 1u);
        bool voix = false, audible = false;
        for (const Json& s : d["sounds"].arr()) {
            voix = voix || s["clip"].str().rfind("Sons/Voix/", 0) == 0;
            audible = audible || s["volume"].num() > 0;
        }
        EXPECT_FALSE(voix);
        EXPECT_EQ(audible, c.sonDuDessin);
    }
}

// The parents' page has the voices' own switch: it turns them off and on, and says so.
TEST(SceneLegende, TheParentsPageSwitchesTheVoicesAlone) {
    const std::string bouton = "Fenetres/FenetreApropos/Pages/Page1/BoutonVoix";
    const std::string ouvre = "wait 3\ncall Fenetres apropos 1\nwait 1\n";
    Json page = dumpOfRun(ouvre, kFrancais);
    ASSERT_TRUE(page.isObject());
    const Json& o = objectAt(page, bouton);
    ASSERT_TRUE(o.isObject());
    EXPECT_TRUE(o["activeInHierarchy"].boolean());
    const std::string appui = presse(page, bouton);
    auto texte = [&](const Json& d) {
        return fieldsOf(d, bouton + "/Texte", "TextLabel")["text"].str();
    };
    EXPECT_EQ(texte(page), "VOIX : OUI");
    Json une = dumpOfRun(ouvre + appui, kFrancais);
    Json deux = dumpOfRun(ouvre + appui + appui, kFrancais);
    ASSERT_TRUE(une.isObject() && deux.isObject());
    EXPECT_EQ(une["prefs"]["voix"].num(), 0);
    EXPECT_EQ(texte(une), "VOIX : NON");
    EXPECT_EQ(deux["prefs"]["voix"].num(), 1);
    EXPECT_EQ(texte(deux), "VOIX : OUI");
}

// A picture put back on the sheet, kept from the last time, was named when it was made: its
// drawings come back without captions or voices; a new drawing made after is named.
TEST(SceneLegende, APicturePutBackIsNotNamedAgain) {
    TempDir dir;
    HeadlessRun avant = runHeadless(dir, pose({{-4, 2.5}}, 5), kFrancais);
    ASSERT_EQ(avant.run.status, 0) << avant.run.output;
    HeadlessRun apres = runHeadless(dir, "wait 6\n", kFrancais);
    ASSERT_EQ(apres.run.status, 0) << apres.run.output;
    ASSERT_TRUE(apres.dump);
    const Json& d = *apres.dump;
    ASSERT_EQ(pngsNommes(d).size(), 1u) << "the shape came back with its drawing";
    EXPECT_TRUE(liste(d, "dernieresPhrases").empty());
    for (const Json& s : d["sounds"].arr())
        EXPECT_NE(s["clip"].str().rfind("Sons/Voix/", 0), 0u) << s["clip"].str();
}

// A help message is spoken as it shows: the empty album's message, from the menu.
TEST(SceneLegende, AHelpMessageIsSaidAsItShows) {
    Json d = dumpOfRun("wait 3.5\ncall Fenetres album\nwait 1\n", kFrancais);
    ASSERT_TRUE(d.isObject());
    EXPECT_TRUE(son(d, "Sons/Voix/FRENCH/album_vide"));
}

} // namespace
} // namespace pavo::test
