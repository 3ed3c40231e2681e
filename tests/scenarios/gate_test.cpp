// The parental gate through the program on the shipped scene: what opens it, what cancels
// it, and the outward links that must pass it first.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/run_program.h"

namespace pavo::test {
namespace {

// The about window's web link, asked as its pop's end asks it: no press position to keep
// in step with the window's layout.
const std::string kLienSite = "call Fenetres/FenetreApropos/Pages/Page3/BoutonSite action\n";
const std::string kDebut = "wait 3\ncall Fenetres apropos 3\nwait 0.5\n";

// The digits as the gate's buttons send them, one frame each.
std::string tape(const std::string& annee) {
    std::string s;
    for (char c : annee)
        s += std::string("call ParentalGate bouton_clic_") + c + "\n";
    return s;
}

const Json& gate(const Json& dump) {
    return fieldsOf(dump, "ParentalGate", "_parentalGate");
}

int ouverts(const Json& dump) {
    int n = 0;
    for (const Json& c : dump["services"].arr())
        n += c["service"].str() == "UrlOpener.open";
    return n;
}

// The hat pressed while the check of a full entry waits: the gate stays closed, nothing
// opens, and the next link asks again from an empty entry.
TEST(SceneGate, TheHatDuringTheWaitAfterAGoodYearCancelsIt) {
    TempDir dir;
    std::string annule = (dir.path() / "annule.json").string();
    HeadlessRun h = runHeadless(dir, kDebut + kLienSite + "frames 2\n" + tape("1985") +
                                         "frames 5\nkey Menu\nwait 1\ndump " + annule + "\n" +
                                         kLienSite + "frames 2\n" + tape("1985") + "wait 1\n");
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    Json d = dumpAt(annule);
    EXPECT_FALSE(gate(d)["parentGateOpen"].boolean()) << "cancelling cancels";
    EXPECT_FALSE(gate(d)["estAfficher"].boolean());
    EXPECT_EQ(gate(d)["saisie"].str(), "") << "a dropped check leaves no full entry behind";
    EXPECT_EQ(ouverts(d), 0);
    EXPECT_TRUE(gate(*h.dump)["parentGateOpen"].boolean()) << "asked again, the gate opens";
    EXPECT_EQ(ouverts(*h.dump), 1);
}

// The upper bound is this year − 18, from the year the program is told: a year one past it
// is refused, then the bound itself opens.
TEST(SceneGate, TheYearsThatOpenFollowTheCurrentYear) {
    for (int annee : {2020, 2031}) {
        TempDir dir;
        std::string refuse = (dir.path() / "refuse.json").string();
        std::string trop = std::to_string(annee - 17), juste = std::to_string(annee - 18);
        HeadlessRun h = runHeadless(dir,
                                    kDebut + kLienSite + "frames 2\n" + tape(trop) + "wait 1\n" +
                                        "dump " + refuse + "\n" + tape(juste) + "wait 1\n",
                                    {"--year", std::to_string(annee)});
        ASSERT_EQ(h.run.status, 0) << h.run.output;
        ASSERT_TRUE(h.dump);
        Json d = dumpAt(refuse);
        EXPECT_EQ(gate(d)["dateMaximum"].num(), annee - 17);
        EXPECT_FALSE(gate(d)["parentGateOpen"].boolean()) << trop;
        EXPECT_TRUE(gate(*h.dump)["parentGateOpen"].boolean()) << juste;
        EXPECT_EQ(ouverts(*h.dump), 1) << annee;
    }
}

// The rate prompt's store link leaves the app: it waits behind the gate like the about
// window's links, and passing the gate opens it and brings the shell back.
TEST(SceneGate, TheRatePromptsStoreLinkOpensOnlyPastTheGate) {
    TempDir dir;
    std::string montre = (dir.path() / "montre.json").string();
    HeadlessRun h = runHeadless(dir, "wait 3\ncall Noter afficher\nwait 0.5\n"
                                     "press 0 -1.3\nrelease\nwait 0.5\ndump " +
                                         montre + "\n" + tape("1985") + "wait 1\n");
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    Json d = dumpAt(montre);
    EXPECT_EQ(ouverts(d), 0) << "nothing opens before the gate is passed";
    EXPECT_TRUE(gate(d)["estAfficher"].boolean());
    EXPECT_EQ(ouverts(*h.dump), 1);
    for (const Json& c : (*h.dump)["services"].arr()) {
        if (c["service"].str() == "UrlOpener.open") {
            EXPECT_EQ(c["args"][0].str(), "https://pavo.example.org/store");
        }
    }
    EXPECT_FALSE(
        fieldsOf(*h.dump, "Chapeau/Bouton_principal", "_boutonPrincipal")["tout_est_cacher"]
            .boolean())
        << "the shell is back";
}

} // namespace
} // namespace pavo::test
