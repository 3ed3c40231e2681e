// The questions a child meets say their line as they open, through the program on the
// shipped scene: the new-picture question, the album's delete question and the rating page
// start-up shows, in French and in English; their answers stay pictures.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/prefs.h"
#include "support/run_program.h"
#include "support/traductions.h"

namespace pavo::test {
namespace {

const std::string kDebut = "wait 3.5\n";
const std::string kMenu = "press -7.9 -4.2\nrelease\nwait 1\n"; // the hat opens the menu
const std::string kQuestion = "Main Camera/FenetreValidation";
const std::string kPoubelle = "Fenetres/FenetrePartager/Boutons/Bouton_supprimer";
const std::string kPage4 = "Fenetres/FenetreApropos/Pages/Page4";

// How many times the clip of `cle` in `langue` was played, and how many voices in all.
int dits(const Json& d, const std::string& langue, const std::string& cle) {
    int n = 0;
    for (const Json& s : d["sounds"].arr())
        n += s["clip"].str() == "Sons/Voix/" + langue + "/" + cle;
    return n;
}
int voix(const Json& d) {
    int n = 0;
    for (const Json& s : d["sounds"].arr())
        n += s["clip"].str().rfind("Sons/Voix/", 0) == 0;
    return n;
}

std::string tape(const Json& o) {
    return tap(o["position"][0].num(), o["position"][1].num());
}

// A store holding one saved picture of one shape, and nothing else: no launch counted, so
// no rating page comes in the way.
struct UnDessin {
    TempDir dir;
    Json run(const std::string& script, const std::vector<std::string>& extra) {
        std::filesystem::remove_all(dir.path() / "data");
        Prefs prefs((dir.path() / "data").string());
        prefs.setInt("dessinEnregistrer", 1);
        prefs.setString("dessin_1", "110047505100#n#t#d24030102453107");
        HeadlessRun h = runHeadless(dir, script, extra);
        EXPECT_EQ(h.run.status, 0) << h.run.output;
        return h.dump ? *h.dump : Json();
    }
};

// The album opened, its only picture put back on the sheet: the share window then offers
// the bin.
const std::string kRouvert =
    kDebut + "call Fenetres album\nwait 1.5\n" + tap(-3.15, 2.8) + "wait 2\n";

// The runs on one folder, as a child's launches one after the other.
struct Lancements {
    TempDir dir;
    Json run(const std::string& script, const std::vector<std::string>& extra) {
        HeadlessRun h = runHeadless(dir, script, extra);
        EXPECT_EQ(h.run.status, 0) << h.run.output;
        return h.dump ? *h.dump : Json();
    }
};

const std::vector<std::string> kLangues = {"FRENCH", "ENGLISH"};

// The new-picture question, from the menu's first button: its line is said once, a moment
// after it shows, in the language of the app; its only answer is the green tick.
TEST(SceneFenetresDites, TheNewPictureQuestionSaysItsLine) {
    const Json menu = dumpOfRun(kDebut + kMenu);
    const std::string nouveau = presse(menu, "Menu_principal/nouveau");
    for (const std::string& langue : kLangues) {
        SCOPED_TRACE(langue);
        const Json d = dumpOfRun(kDebut + kMenu + nouveau + "wait 1\n", {"--lang", langue});
        ASSERT_TRUE(d.isObject());
        EXPECT_EQ(objectAt(d, kQuestion + "/Texte")["text"].str(),
                  traduction(langue, "nouveau_dessin"));
        EXPECT_EQ(dits(d, langue, "nouveau_dessin_voix"), 1);
        EXPECT_EQ(voix(d), 1) << "no other voice";
        EXPECT_EQ(objectAt(d, kQuestion + "/BoutonValide")["texture"].str(), "Menu_png/bouton_ok");
        EXPECT_FALSE(objectAt(d, kQuestion + "/BoutonAnnule")["active"].boolean());
    }
}

// The bin's question, for a picture put back from the album: said once, green tick and red
// cross as its answers.
TEST(SceneFenetresDites, TheDeleteQuestionSaysItsLine) {
    UnDessin sonde;
    const Json rouvert = sonde.run(kRouvert, {});
    ASSERT_TRUE(objectAt(rouvert, kPoubelle)["activeInHierarchy"].boolean());
    const std::string poubelle = tape(objectAt(rouvert, kPoubelle));
    for (const std::string& langue : kLangues) {
        SCOPED_TRACE(langue);
        UnDessin u;
        const Json d = u.run(kRouvert + poubelle + "wait 1\n", {"--lang", langue});
        ASSERT_TRUE(d.isObject());
        EXPECT_EQ(objectAt(d, kQuestion + "/Texte")["text"].str(),
                  traduction(langue, "supprimer_dessin"));
        EXPECT_EQ(dits(d, langue, "supprimer_dessin_voix"), 1);
        EXPECT_EQ(objectAt(d, kQuestion + "/BoutonValide")["texture"].str(), "Menu_png/bouton_ok");
        EXPECT_EQ(objectAt(d, kQuestion + "/BoutonAnnule")["texture"].str(),
                  "Menu_png/bouton_quitter");
    }
}

// A child taps twice in a row: the question may open twice, its line is said once, not
// twice over itself.
TEST(SceneFenetresDites, AQuestionOpenedTwiceQuicklyIsSaidOnce) {
    const Json menu = dumpOfRun(kDebut + kMenu);
    const Json& bouton = objectAt(menu, "Menu_principal/nouveau");
    ASSERT_TRUE(bouton.isObject());
    const std::string nouveau = tape(bouton);
    {
        SCOPED_TRACE("the menu's new-picture button tapped twice");
        const Json d =
            dumpOfRun(kDebut + kMenu + nouveau + "frames 2\n" + nouveau + "wait 8\n", {});
        ASSERT_TRUE(d.isObject());
        EXPECT_EQ(dits(d, "ENGLISH", "nouveau_dessin_voix"), 1);
    }
    {
        SCOPED_TRACE("the question opened twice, two frames apart");
        const Json d = dumpOfRun(
            kDebut + "call Fenetres nouveau\nframes 2\ncall Fenetres nouveau\nwait 8\n", {});
        ASSERT_TRUE(d.isObject());
        EXPECT_EQ(dits(d, "ENGLISH", "nouveau_dessin_voix"), 1);
    }
    UnDessin sonde;
    const std::string poubelle = tape(objectAt(sonde.run(kRouvert, {}), kPoubelle));
    {
        SCOPED_TRACE("the bin tapped twice");
        UnDessin u;
        const Json d = u.run(kRouvert + poubelle + "frames 2\n" + poubelle + "wait 8\n", {});
        ASSERT_TRUE(d.isObject());
        EXPECT_EQ(dits(d, "ENGLISH", "supprimer_dessin_voix"), 1);
    }
}

// The rating page, which every fourth launch opens over the drawing: its line tells the
// child to press the green button, and that button, the green tick, goes back to drawing.
TEST(SceneFenetresDites, TheRatingPageTellsTheChildTheGreenButtonLeadsBackToDrawing) {
    for (const std::string& langue : kLangues) {
        SCOPED_TRACE(langue);
        Lancements l;
        for (int i = 0; i < 3; ++i)
            l.run("frames 2\n", {"--lang", langue});
        const std::string ouverte = (l.dir.path() / "ouverte.json").string();
        l.run("wait 3\ndump " + ouverte + "\n", {"--lang", langue});
        const Json page = dumpAt(ouverte);
        ASSERT_TRUE(page.isObject());
        EXPECT_EQ(page["prefs"]["nombreDePartie"].num(), 4);
        EXPECT_NEAR(objectAt(page, "Fenetres/FenetreApropos/Pages")["localPosition"][0].num(), -140,
                    1e-3);
        EXPECT_EQ(dits(page, langue, "apropos_noter_voix"), 1);
        EXPECT_NE(traduction(langue, "apropos_noter_voix"), "");
        EXPECT_EQ(objectAt(page, kPage4 + "/BoutonRetour/Image")["texture"].str(),
                  "Menu_png/bouton_ok")
            << "the green button";
        EXPECT_NE(objectAt(page, kPage4 + "/BoutonNoter/Image")["texture"].str(),
                  "Menu_png/bouton_ok")
            << "the only green one";

        // The fifth launch is the drawing again; a press on the green button of the fourth
        // closes the page and fills the palette.
        Lancements encore;
        for (int i = 0; i < 3; ++i)
            encore.run("frames 2\n", {"--lang", langue});
        const Json d = encore.run("wait 3\n" + presse(page, kPage4 + "/BoutonRetour") + "wait 2\n",
                                  {"--lang", langue});
        ASSERT_TRUE(d.isObject());
        EXPECT_LE(objectAt(d, "Fenetres/FenetreApropos")["localPosition"][1].num(), -20);
        int palette = 0;
        for (const Json& o : d["objects"].arr())
            palette += o["path"].str().rfind("Menu/Menu_forme/+", 0) == 0 &&
                       o["path"].str().find('/', 16) == std::string::npos;
        EXPECT_EQ(palette, 20) << "back to drawing";
        EXPECT_EQ(dits(d, langue, "apropos_noter_voix"), 1) << "said once";
    }
}

// The about window opened from the menu shows its other pages without the rating line.
TEST(SceneFenetresDites, TheOtherPagesOfTheAboutWindowSayNothing) {
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        const Json d =
            dumpOfRun(kDebut + "call Fenetres apropos " + std::to_string(page) + "\nwait 1\n", {});
        ASSERT_TRUE(d.isObject());
        EXPECT_EQ(dits(d, "ENGLISH", "apropos_noter_voix"), 0);
    }
}

} // namespace
} // namespace pavo::test
