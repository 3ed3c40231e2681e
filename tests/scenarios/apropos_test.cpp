// The about window through the program on the shipped scene: its pages and how a parent
// moves between them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/run_program.h"

namespace pavo::test {
namespace {

const std::string kFenetre = "Fenetres/FenetreApropos";

double bande(const Json& dump) {
    return objectAt(dump, kFenetre + "/Pages")["localPosition"][0].num();
}

// The links page has no tab: the privacy page leads to it, and it leads back.
TEST(SceneApropos, TheLinksPageIsReachedFromThePrivacyPageAndLeadsBack) {
    TempDir sonde;
    std::string vie = (sonde.path() / "vie.json").string();
    HeadlessRun s = runHeadless(sonde, "wait 3\ncall Fenetres apropos 2\nwait 0.5\ndump " + vie +
                                           "\ncall Fenetres apropos 3\nwait 0.5\n");
    ASSERT_EQ(s.run.status, 0) << s.run.output;
    ASSERT_TRUE(s.dump);
    Json page2 = dumpAt(vie);
    std::string versLiens = presse(page2, kFenetre + "/Pages/Page2/BoutonLiens");
    std::string retour = presse(*s.dump, kFenetre + "/Pages/Page3/BoutonRetour");

    TempDir dir;
    std::string liens = (dir.path() / "liens.json").string();
    HeadlessRun h = runHeadless(dir, "wait 3\ncall Fenetres apropos 2\nwait 0.5\n" + versLiens +
                                         "dump " + liens + "\n" + retour);
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    Json d = dumpAt(liens);
    EXPECT_NEAR(bande(d), -35 * 3, 1e-3) << "the links page shows";
    EXPECT_FALSE(objectAt(d, kFenetre + "/Boutons")["activeInHierarchy"].boolean());
    EXPECT_TRUE(objectAt(d, kFenetre + "/Pages/Page3/BoutonSite")["activeInHierarchy"].boolean());
    EXPECT_NEAR(bande(*h.dump), -35 * 2, 1e-3) << "back on the privacy page";
    EXPECT_TRUE(objectAt(*h.dump, kFenetre + "/Boutons")["activeInHierarchy"].boolean());
}

} // namespace
} // namespace pavo::test
