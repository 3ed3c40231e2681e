// The drawing screen on every screen shape, in every orientation, and through a resized
// window: the program itself on the shipped scene, read back from the dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>

#include "support/run_program.h"
#include "support/view.h"

namespace pavo::test {
namespace {

// The hat sits 0.99 right of and 0.8 above the view's bottom-left corner.
std::string pressHat(const View& v) {
    return "press " + num(-v.halfW + 0.99) + " " + num(-v.halfH + 0.8) + "\nrelease\n";
}

Json run(const std::string& script, const std::vector<std::string>& extra = {}) {
    return dumpOfRun(script, extra);
}

double x(const Json& o) {
    return o["position"][0].num();
}
double y(const Json& o) {
    return o["position"][1].num();
}

// Where a palette shape near the middle of the column lies once the palette is filled.
std::pair<double, double> aPaletteShape() {
    Json filled = run("wait 3\n");
    for (const Json& o : filled["objects"].arr())
        if (o["path"].str().rfind("Menu/Menu_forme/+", 0) == 0 && y(o) > -2 && y(o) < 2)
            return {x(o), y(o)};
    ADD_FAILURE() << "no palette shape near the middle";
    return {0, 0};
}

struct Size {
    int w, h;
};
const Size kSizes[] = {{800, 600},   {1280, 800}, {1280, 720}, {1920, 1080},
                       {2400, 1080}, {720, 1280}, {1280, 1024}};

std::string sizeArg(const Size& s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

// What a finger must reach on the drawing screen, the hat and the open menu's buttons,
// lies wholly inside the view on every screen and in every orientation; and a press where
// the hat shows does open the menu.
TEST(SceneScreen, TheHatAndTheOpenMenuAreInViewOnEveryScreenAndOrientation) {
    for (const Size& s : kSizes) {
        const View v = viewOf(s.w, s.h);
        for (int o = 0; o < 4; ++o) {
            SCOPED_TRACE(sizeArg(s) + " orientation " + std::to_string(o));
            Json d =
                run("wait 3\norient " + std::to_string(o) + "\nwait 1\n" + pressHat(v) + "wait 1\n",
                    {"--size", sizeArg(s)});
            EXPECT_TRUE(
                fieldsOf(d, "Chapeau/Bouton_principal", "_boutonPrincipal")["menu_principal_ouvert"]
                    .boolean());
            const Json& hat = objectAt(d, "Chapeau/Bouton_principal");
            EXPECT_TRUE(v.holds(x(hat), y(hat), 0.75)) << x(hat) << " " << y(hat);
            int buttons = 0;
            for (const Json& b : d["objects"].arr()) {
                const std::string& p = b["path"].str();
                if (p.rfind("Menu_principal/", 0) != 0 || p.find('/', 15) != std::string::npos)
                    continue;
                if (!b["activeInHierarchy"].boolean()) continue;
                ++buttons;
                EXPECT_TRUE(v.holds(x(b), y(b), 0.5)) << p << " at " << x(b) << " " << y(b);
            }
            EXPECT_EQ(buttons, 5);
        }
    }
}

// The paper covers the whole view; the palette, the walls and the help message keep to
// their edges.
TEST(SceneScreen, ThePaperAndTheEdgesFollowEveryScreenShape) {
    for (const Size& s : kSizes) {
        SCOPED_TRACE(sizeArg(s));
        Json d = run("wait 3\n", {"--size", sizeArg(s)});
        const View v = viewOf(d);
        const Json& paper = objectAt(d, "Feuille/Papier");
        EXPECT_GE(paper["localScale"][0].num() * 17.8 / 2, v.halfW - 1e-3);
        EXPECT_GE(paper["localScale"][1].num() * 10.0 / 2, v.halfH - 1e-3);
        EXPECT_NEAR(x(objectAt(d, "Menu")), -v.halfW + 0.75, 1e-3);
        EXPECT_NEAR(x(objectAt(d, "Chapeau")), -v.halfW + 0.99, 1e-3);
        EXPECT_NEAR(y(objectAt(d, "Chapeau")), -v.halfH + 0.8, 1e-3);
        // The walls' inner edge on the right is the view's right edge.
        const Json& walls = fieldsOf(d, "Bords", "_feuilleBords");
        EXPECT_NEAR(x(objectAt(d, "Bords")) + (walls["largeur"].num() - 10) / 2 +
                        (2 * v.halfW - 160.0 / 9) / 2,
                    v.halfW, 1e-3);
        EXPECT_NEAR(x(objectAt(d, "Aide")), -v.halfW + 1.6 - 6, 1e-3) << "parked";
    }
}

// A shape on the sheet stays where the child put it when the window changes size; the
// hat, the palette and the parked help message follow the new corner.
TEST(SceneScreen, AResizedWindowReplacesTheEdgesAndKeepsTheShapes) {
    auto [fromX, fromY] = aPaletteShape();
    std::string drop = "wait 3\npress " + num(fromX) + " " + num(fromY) + "\nframes 3\n";
    for (int i = 1; i <= 6; ++i)
        drop += "move " + num(fromX + (2 - fromX) * i / 6) + " " +
                num(fromY + (-2 - fromY) * i / 6) + "\nframes 3\n";
    drop += "release\nwait 2\n";
    for (const char* size : {"800x600", "1600x600", "720x1280"}) {
        SCOPED_TRACE(size);
        Json before = run(drop);
        Json after = run(drop + "size " + std::string(size) + "\nwait 1\n");
        const View v = viewOf(after);
        int shapes = 0;
        for (const Json& o : after["objects"].arr()) {
            const std::string& p = o["path"].str();
            if (p.rfind("Feuille/Formes/", 0) != 0 || p.find('/', 15) != std::string::npos)
                continue;
            ++shapes;
            const Json& was = objectAt(before, p);
            EXPECT_NEAR(x(o), x(was), 0.02) << p;
            EXPECT_NEAR(y(o), y(was), 0.02) << p;
        }
        EXPECT_EQ(shapes, 1);
        EXPECT_NEAR(x(objectAt(after, "Chapeau")), -v.halfW + 0.99, 1e-3);
        EXPECT_NEAR(y(objectAt(after, "Chapeau")), -v.halfH + 0.8, 1e-3);
        EXPECT_NEAR(x(objectAt(after, "Menu")), -v.halfW + 0.75, 1e-3);
        EXPECT_NEAR(x(objectAt(after, "Aide")), -v.halfW + 1.6 - 6, 1e-3);
        const Json& hat = objectAt(after, "Chapeau/Bouton_principal");
        EXPECT_TRUE(v.holds(x(hat), y(hat), 0.75));
    }
}

// Turned to portrait, the about window shrinks to fit the landscape screen: its tabs and
// its pages are in view.
TEST(SceneScreen, TheAboutWindowFitsInPortrait) {
    for (int o : {1, 3}) {
        SCOPED_TRACE(o);
        Json d = run("wait 3\norient " + std::to_string(o) +
                     "\nwait 1\ncall Fenetres apropos 0\nwait 1\n");
        const View v = viewOf(d);
        for (const char* tab : {"Fenetres/FenetreApropos/Boutons/BoutonPage1",
                                "Fenetres/FenetreApropos/Boutons/BoutonPage3"}) {
            const Json& t = objectAt(d, tab);
            EXPECT_TRUE(v.holds(x(t), y(t), 0.3)) << tab << " " << x(t) << " " << y(t);
        }
    }
}

// While a shape is dragged on the sheet, the trash shows in full at the left edge, clear
// of the hat.
TEST(SceneScreen, TheTrashShowsClearOfTheHat) {
    auto [fromX, fromY] = aPaletteShape();
    Json d = run("wait 3\npress " + num(fromX) + " " + num(fromY) +
                 "\nframes 3\nmove -5 0\nframes 3\nmove -2 1\nwait 1.2\n");
    const View v = viewOf(d);
    const Json& trash = objectAt(d, "Place_poubelle/Poubelle");
    const Json& hat = objectAt(d, "Chapeau/Bouton_principal");
    EXPECT_TRUE(trash["activeInHierarchy"].boolean());
    EXPECT_TRUE(v.holds(x(trash), y(trash), 0.8)) << x(trash) << " " << y(trash);
    EXPECT_GT(std::abs(y(trash) - y(hat)), 0.8 + 0.8) << "the trash is not behind the hat";
}

} // namespace
} // namespace pavo::test
