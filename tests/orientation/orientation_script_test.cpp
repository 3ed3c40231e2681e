/*
 * Runs the program headless on a small scene and checks how scripted changes of the device's
 * orientation turn the interface. One script drives the whole test: it writes three dumps to files
 * along the way, and the run itself hands back a last one. The checks follow the script's order,
 * as every step starts from the state the previous one left. The expected angle is -90 degrees
 * times the orientation number.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/json.h"
#include "support/run_program.h"

namespace pavo::test {
namespace {

// A small interface to turn: the camera stands at (2, 1), so the horizon point is (2, 1).
const char* kScene = R"(<?xml version="1.0" encoding="utf-8"?>
<Scene>
  <Object name="Main Camera" position="2 1 -10">
    <Camera orthographicSize="5" main="true"/>
    <_orientationEcran ligneHorizon="Fond/LigneHorizon" fenetres="Fenetres" feuille="Feuille"
                       boutonPrincipal="Bouton_principal" menuPrincipal="Menu_principal"
                       fenetrePartager="FenetrePartager"/>
  </Object>
  <Object name="Feuille"><_feuille clicAutoriser="true"/></Object>
  <Object name="Fond" position="3 3 0"><Object name="LigneHorizon"/></Object>
  <Object name="Fenetres"/>
  <Object name="Bouton_principal"><_boutonPrincipal/></Object>
  <Object name="Menu_principal"><_menuPrincipal/><Object name="nouveau"/></Object>
  <Object name="FenetrePartager"><_fenetrePartager/><Object name="Boutons"/></Object>
</Scene>
)";

// A file that cannot be opened raises nothing here: the parser is then given an empty text, so
// callers test the optional before using it.
std::optional<Json> readJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return Json::parse(s.str());
}

// Brings a difference of angles into [-180, 180), so that equal directions compare as 0 however
// they were counted: a rotation read as 90 against an expected -270 gives 360, then 0.
double wrap(double d) {
    while (d >= 180)
        d -= 360;
    while (d < -180)
        d += 360;
    return d;
}

// What one dump shows of the orientation: the manager's number and the turned objects.
void expectTurned(const Json& dump, int orientationInt, double angle, const char* when) {
    SCOPED_TRACE(when);
    const Json& m = fieldsOf(dump, "Main Camera", "_orientationEcran");
    // A failed ASSERT leaves only this helper, not the test that called it; it keeps the checks
    // below from reading fields of something that is not an object.
    ASSERT_TRUE(m.isObject());
    EXPECT_EQ(m["orientationInt"].num(), orientationInt);
    for (const char* path :
         {"Fond/LigneHorizon", "Fenetres", "Bouton_principal", "Menu_principal/nouveau"})
        EXPECT_NEAR(wrap(objectAt(dump, path)["rotation"].num() - angle), 0, 0.05) << path;
}

TEST(OrientationScript, TheDeviceTurnsTheInterfaceAndASheetThatRefusesClicksHoldsItBack) {
    TempDir dir;
    const auto res = dir.path() / "res";
    std::filesystem::create_directories(res);
    std::ofstream(res / "scene.xml") << kScene;
    const std::string d = dir.str() + "/";
    HeadlessRun h = runHeadless(dir,
                                "frames 2\n"
                                "orient 3\n"
                                "wait 0.5\n"
                                "dump " +
                                    d +
                                    "portrait.json\n"
                                    "call Feuille interditLeClic 0\n"
                                    "orient 2\n"
                                    "wait 0.5\n"
                                    "dump " +
                                    d +
                                    "refused.json\n"
                                    "call Feuille autoriseLeClic\n"
                                    "dump " +
                                    d +
                                    "allowed.json\n"
                                    "wait 0.5\n"
                                    "orient flat\n"
                                    "wait 0.5\n",
                                {"--resources", res.string()});
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);

    auto portrait = readJson(dir.path() / "portrait.json");
    ASSERT_TRUE(portrait);
    expectTurned(*portrait, 3, -270, "portrait");
    EXPECT_EQ(fieldsOf(*portrait, "Main Camera", "_orientationEcran")["orientation"].str(),
              "Portrait");
    const Json& ligne = objectAt(*portrait, "Fond/LigneHorizon");
    EXPECT_NEAR(ligne["localPosition"][0].num(), -2, 1e-3);
    EXPECT_NEAR(ligne["localPosition"][1].num(), 0, 1e-3);
    const Json& fenetres = objectAt(*portrait, "Fenetres");
    // Fenetres has no position in the scene, so these values come from the run: the camera's x,
    // and 5 units in front of its z of -10.
    EXPECT_NEAR(fenetres["position"][0].num(), 2, 1e-3);
    EXPECT_NEAR(fenetres["position"][2].num(), -5, 1e-3);

    auto refused = readJson(dir.path() / "refused.json");
    ASSERT_TRUE(refused);
    expectTurned(*refused, 3, -270, "while the sheet refuses clicks");

    auto allowed = readJson(dir.path() / "allowed.json");
    ASSERT_TRUE(allowed);
    // No wait stands between the call and this dump, so only the number is checked and not the
    // angles, which may still be easing.
    EXPECT_EQ(fieldsOf(*allowed, "Main Camera", "_orientationEcran")["orientationInt"].num(), 2)
        << "the frame in which clicks are allowed again takes the turn";

    // Lying flat counts as no new orientation: the number 2 and its angle stay.
    expectTurned(*h.dump, 2, -180, "flat afterwards");
}

} // namespace
} // namespace pavo::test
