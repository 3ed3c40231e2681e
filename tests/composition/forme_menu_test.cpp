/*
 * Exercises the palette, a looping column of shapes that refills itself, and the list of shapes
 * taken from it onto the sheet. Creating a column fills one list; taking a shape moves it to the
 * other, closes its gap and adds a replacement, so the column stays at twenty. A running total
 * counts creations across takes and rebuilds and decides which kind a new column starts with.
 * Other tests use the sheet list for operations on the whole sheet, and check how the palette
 * slides and scrolls. List changes show at once, but destroyed objects disappear only after a
 * frame.
 */
#include "composition/forme_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "composition/forme_mouse_manager.h"
#include "platform/files/field_io.h"
#include "recognition/forme_dessin_manager.h"
#include "support/palette_scene.h"

namespace pavo {
namespace {

using test::PaletteScene;

// Height a shape takes up in the column, with 0.05 of spacing. The column's height is the sum of
// these, and taking a shape lowers those above it by its slot.
float slot(const _forme& f) {
    return f.tailleDansLeMenu / 10 + 0.05f;
}

// The kinds of the palette's shapes from the bottom of the column up.
std::vector<int> kindsFromTheBottom(std::vector<_forme*> formes) {
    // The vector was passed by value, so sorting by height leaves the caller's creation order
    // alone.
    std::sort(formes.begin(), formes.end(),
              [](_forme* a, _forme* b) { return a->positionYDansLeMenu < b->positionYDansLeMenu; });
    std::vector<int> kinds;
    for (_forme* f : formes)
        kinds.push_back(f->formeInt);
    return kinds;
}

TEST(FormeMenu, FirstColumnHoldsTwentyShapesOfKindsOneToZeroTwiceFromTheBottom) {
    PaletteScene s;
    s.palette().creerBarreDeForme();
    std::vector<_forme*> formes = s.formesDuMenu();
    ASSERT_EQ(formes.size(), 20u);
    EXPECT_EQ(s.palette().formeCreerTotal, 20);
    // Kinds follow the creation count modulo ten: the 1st is kind 1, the 10th kind 0, the 11th
    // kind 1 again.
    const std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    EXPECT_EQ(kindsFromTheBottom(formes), expected);
    float total = 0;
    for (_forme* f : formes) {
        total += slot(*f);
        EXPECT_EQ(f->object().parent(), &s.objet("Menu_forme"));
        EXPECT_FLOAT_EQ(f->positionXDansLeMenu, 0);
    }
    EXPECT_NEAR(s.palette().hauteurDuMenu, total, 1e-4f);
    EXPECT_TRUE(s.palette().formes.empty()) << "nothing is on the sheet yet";
}

TEST(FormeMenu, ShapesOfANewColumnPopInOneAfterTheOther) {
    PaletteScene s;
    s.palette().creerBarreDeForme();
    std::vector<_forme*> formes = s.formesDuMenu();
    auto scaleOf = [&](int k) { return formes[std::size_t(k)]->object().localScale().x; };
    // A palette shape at rest is scaled by its own base size times its menu factor, so the end of
    // the growth is worked out per shape.
    const float full = formes[0]->baseTaille * formes[0]->baseTailleDansMenu;
    s.frame(3); // 0.05 s
    EXPECT_GT(scaleOf(0), 0);
    EXPECT_LT(scaleOf(0), full);
    EXPECT_EQ(scaleOf(1), 0) << "the second waits 0.1 s";
    // Starts are 0.1 s apart. At 1.85 s the shape at index 18 has been growing since 1.8 s, while
    // index 19 waits until 1.9 s.
    s.wait(1.8f); // 1.85 s
    EXPECT_FLOAT_EQ(scaleOf(0), full);
    EXPECT_GT(scaleOf(18), 0);
    EXPECT_EQ(scaleOf(19), 0) << "the last starts 1.9 s after the first";
    s.wait(0.5f); // 2.35 s: the last has grown for 0.4 s
    for (int k = 0; k < 20; ++k) {
        _forme& f = *formes[std::size_t(k)];
        EXPECT_FLOAT_EQ(scaleOf(k), f.baseTaille * f.baseTailleDansMenu) << k;
    }
}

TEST(FormeMenu, TakingTheThirdShapeClosesTheGapAndAddsOneOfItsKindAtTheTop) {
    PaletteScene s;
    _formeMenu& menu = s.palette();
    menu.creerBarreDeForme();
    menu.rearrange(); // the first layout wraps against a height of 0; this one is settled
    s.wait(2.5f);
    std::vector<_forme*> avant = s.formesDuMenu();
    _forme& prise = *avant[2];
    // Slot and heights are copied before the take, because the take lays the column out again and
    // overwrites the positions.
    const float gap = slot(prise);
    std::vector<float> yAvant;
    for (_forme* f : avant)
        yAvant.push_back(f->positionYDansLeMenu);
    // Set as if the finger were scrolling the palette, so that the take has something to clear.
    s.scrolleur().dragEnCours = true;
    s.scrolleur().mouseDown = true;

    prise.retireDuMenu();

    std::vector<_forme*> apres = s.formesDuMenu();
    ASSERT_EQ(apres.size(), 20u) << "the column keeps its count";
    EXPECT_EQ(std::find(apres.begin(), apres.end(), &prise), apres.end());
    ASSERT_EQ(menu.formes.size(), 1u);
    EXPECT_EQ(menu.formes[0].get(), &prise.object());
    EXPECT_EQ(prise.object().parent(), &s.objet("Formes"));
    EXPECT_FALSE(s.scrolleur().dragEnCours) << "taking a shape stops the scroll";
    EXPECT_FALSE(s.scrolleur().mouseDown);
    // The replacement is a creation too and raises the total from 20 to 21, though its kind is
    // copied from the shape taken and not derived from the count.
    EXPECT_EQ(menu.formeCreerTotal, 21);
    // Shapes below keep their slots; those above (low enough not to wrap) move down.
    EXPECT_FLOAT_EQ(apres[0]->positionYDansLeMenu, yAvant[0]);
    EXPECT_FLOAT_EQ(apres[1]->positionYDansLeMenu, yAvant[1]);
    // With index 2 gone, the shape now at k was at k + 1 and sits lower by the removed slot. The
    // loop stops at 8 because higher shapes may wrap round the column.
    for (std::size_t k = 2; k < 8; ++k)
        EXPECT_NEAR(apres[k]->positionYDansLeMenu, yAvant[k + 1] - gap, 1e-4f) << k;
    // The replacement is appended, so it is last in list order wherever the layout puts it.
    _forme& nouvelle = *apres.back();
    EXPECT_EQ(nouvelle.formeInt, prise.formeInt);
    EXPECT_TRUE(nouvelle.dansLeMenu);
    EXPECT_EQ(nouvelle.object().localScale().x, 0);
    // Five frames are 0.083 s, still inside the 0.1 s delay; three more make 0.133 s and the
    // growth has begun.
    s.frame(5);
    EXPECT_EQ(nouvelle.object().localScale().x, 0) << "pops in after 0.1 s";
    s.frame(3);
    EXPECT_GT(nouvelle.object().localScale().x, 0);
}

TEST(FormeMenu, TakingAShapeBringsTheScrollBackIntoOneLoop) {
    struct Case {
        const char* place; // palette's local position under "Menu" (world y = local - 4.45)
        float worldY;      // expected world y after the take; NAN: H away from the start
    };
    // The three places give world heights of 0.55, -14.45 and 35.55: already within the loop,
    // below it and above it. The first must not move at all.
    for (const Case& c : {Case{"0 5 0", 0.55f}, Case{"0 -10 0", NAN}, Case{"0 40 0", NAN}}) {
        PaletteScene s(c.place);
        _formeMenu& menu = s.palette();
        menu.creerBarreDeForme();
        // Height and starting point are read before the take, so the shift can be measured in
        // loops of the column as it stood.
        const float h = menu.hauteurDuMenu;
        const float y0 = s.objet("Menu_forme").position().y;
        menu.retireFormeDuMenu(&s.formesDuMenu()[0]->object());
        float y = s.objet("Menu_forme").position().y;
        EXPECT_GE(y, 0) << c.place;
        EXPECT_LE(y, h) << c.place;
        if (!std::isnan(c.worldY)) {
            EXPECT_NEAR(y, c.worldY, 1e-4f) << c.place;
        }
        // Landing in range is not enough: a shift by part of a loop would make the shapes visibly
        // jump. With a height of 10, say, -14.45 would have to become 5.55, two loops up.
        float loops = (y - y0) / h;
        EXPECT_NEAR(loops, std::round(loops), 1e-3f) << "moved by whole loops: " << c.place;
    }
}

TEST(FormeMenu, WithNoHeightTheScrollIsLeftAloneAndEveryTakeMakesOneShape) {
    // This start is at world y -14.45, out of range, yet the empty column has a height of 0 and no
    // number of zero-length loops could bring it back. The scroll has to stay put.
    PaletteScene s("0 -10 0");
    _formeMenu& menu = s.palette();
    SceneObject& loose = s.scene->create("loose");
    const Vec3 before = s.objet("Menu_forme").position();
    // Even an unlisted object joins the sheet's list, and one new palette shape is made in return,
    // hence one entry in both lists.
    menu.retireFormeDuMenu(&loose); // not in the palette, and the palette is empty
    EXPECT_EQ(s.objet("Menu_forme").position(), before);
    EXPECT_EQ(menu.formesDuMenu.size(), 1u);
    EXPECT_EQ(menu.formes.size(), 1u);
    SceneObject& stray = s.scene->create("stray");
    menu.detruitForme(&stray); // not listed: the list is unchanged
    EXPECT_EQ(menu.formes.size(), 1u);
    // Sparing nothing empties the palette, so the next call has no last shape to take and the
    // sheet's list keeps its single entry.
    menu.supprimerFormesMenuSauf(nullptr);
    menu.retireDerniereForme(); // an empty palette: nothing
    EXPECT_TRUE(menu.formesDuMenu.empty());
    EXPECT_EQ(menu.formes.size(), 1u);
}

TEST(FormeMenu, ReleasingAPressOnThePaletteItselfMakesAFreshColumnContinuingTheKinds) {
    // A patch of the palette right of its shapes (all narrower than 0.8), still inside the
    // band, where a press reaches the palette object itself.
    PaletteScene s("0 5 0", R"(<BoxCollider size="0.2 0.2" offset="1 0.3"/>)");
    _formeMenu& menu = s.palette();
    menu.creerBarreDeForme();
    s.wait(2.5f);
    // The take matters for the numbering: it uses up count 21, so the fresh column starts at 22.
    menu.retireDerniereForme(); // formeCreerTotal 21
    // A copy of the references is kept because the menu's own list is replaced. A reference tests
    // false once its object is destroyed.
    std::vector<ObjectRef> old = menu.formesDuMenu;
    // The patch's offset is local to the palette, which scrolls; converting it gives the world
    // point to tap.
    Vec2 strip = s.objet("Menu_forme").transformPoint({1, 0.3f});
    s.tap(strip);
    for (const ObjectRef& o : old)
        EXPECT_FALSE(o) << "the old column is gone";
    ASSERT_EQ(menu.formesDuMenu.size(), 20u);
    EXPECT_EQ(menu.formeCreerTotal, 41);
    // In list order: the layout wraps the new column against the old one's height.
    std::vector<int> kinds;
    for (_forme* f : s.formesDuMenu())
        kinds.push_back(f->formeInt);
    // Counts 22 to 41 modulo ten: kind 2 first, kind 1 last.
    EXPECT_EQ(kinds,
              (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    EXPECT_EQ(menu.formes.size(), 1u) << "the sheet keeps its shape";
}

TEST(FormeMenu, ClickSwitchReachesSheetShapesOnly) {
    PaletteScene s;
    _formeMenu& menu = s.palette();
    menu.creerBarreDeForme();
    s.wait(2.5f);
    // The fifth shape is taken out and set down in the open, so that a press at (2, 0) reaches it
    // and nothing in the palette.
    _forme& surLaFeuille = *s.formesDuMenu()[4];
    surLaFeuille.retireDuMenu();
    surLaFeuille.object().setPosition({2, 0, 0});
    s.frame();
    _forme& dansLeMenu = *s.formesDuMenu()[0];

    menu.interditLeClic();
    EXPECT_FALSE(surLaFeuille.object().getComponent<_formeMouseManager>()->enabled());
    EXPECT_TRUE(dansLeMenu.object().getComponent<_formeMouseManager>()->enabled());
    // A press on the sheet shape no longer lifts it in front of the others.
    s.pointer({2, 0}, true);
    s.frame();
    EXPECT_EQ(surLaFeuille.object().position().z, 0);
    // Released before clicks are allowed again, so that the press further down is a new one and
    // not the same finger still held.
    s.pointer({2, 0}, false);
    s.frame();

    menu.autoriseLeClic();
    s.pointer({2, 0}, true);
    s.frame();
    EXPECT_EQ(surLaFeuille.object().position().z, -5) << "held shapes come to the front";
    s.pointer({2, 0}, false);
    s.frame();
}

TEST(FormeMenu, SheetWideOperationsActOnTheShapesThatLeftThePalette) {
    PaletteScene s;
    _formeMenu& menu = s.palette();
    menu.creerBarreDeForme();
    s.wait(2.5f);
    std::vector<_forme*> sortis;
    for (int k = 0; k < 5; ++k) {
        // The list is read afresh on each pass and has closed up after the last take, so index k
        // is not the k-th original: the shapes taken were first at 0, 2, 4, 6 and 8.
        _forme& f = *s.formesDuMenu()[std::size_t(k)];
        f.retireDuMenu();
        f.object().setPosition({float(k) * 2 - 4, 2, 0});
        sortis.push_back(&f);
    }
    s.frame();
    // The dump lists the sheet's shapes by name.
    std::string listed = fieldText(menu, "formes").value_or("");
    // Names are separated by semicolons, so four of them mean five shapes.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), ';'), 4) << listed;
    EXPECT_NE(listed.find(sortis[4]->object().name()), std::string::npos);

    s.palette().afficheLesDessins();
    for (std::size_t k = 0; k < sortis.size(); ++k) {
        auto* dm = sortis[k]->object().getComponent<_formeDessinManager>();
        auto* first = sortis[0]->object().getComponent<_formeDessinManager>();
        // Requests share one click time but their display is staggered by 0.2 s in list order: the
        // fifth drawing is due 0.8 s after the first.
        EXPECT_NEAR(dm->timeAvantAffichage - first->timeAvantAffichage, 0.2f * float(k), 1e-5f);
        EXPECT_EQ(dm->timeClique, s.scene->clock().time) << "all asked at once";
    }

    menu.desactiveToutesLesFormes();
    for (_forme* f : sortis)
        EXPECT_FALSE(f->object().activeSelf());
    EXPECT_TRUE(s.formesDuMenu()[0]->object().activeSelf());
    menu.activeToutesLesFormes();
    for (_forme* f : sortis)
        EXPECT_TRUE(f->object().activeSelf());

    // The reference outlives the list entry: the list shrinks within the call, while the object is
    // gone only after the next frame.
    ObjectRef thrown = &sortis[1]->object();
    menu.detruitForme(thrown.get());
    EXPECT_EQ(menu.formes.size(), 4u);
    s.frame();
    EXPECT_FALSE(thrown);

    menu.detruitToutesLesFormes();
    EXPECT_TRUE(menu.formes.empty());
    s.frame();
    EXPECT_TRUE(s.objet("Formes").children().empty());
    EXPECT_EQ(menu.formesDuMenu.size(), 20u) << "the palette itself is untouched";
    for (auto& r : menu.formesDuMenu)
        EXPECT_TRUE(r);
}

// Other objects may be named "Formes" too (a page of the about window has one): clearing
// the sheet empties the sheet's own container and nothing else.
TEST(FormeMenu, ClearingTheSheetEmptiesTheSheetsContainerOnly) {
    PaletteScene s("0 5 0", R"(<Object name="Formes"><Object name="Legende"/></Object>)");
    _formeMenu& menu = s.palette();
    menu.creerBarreDeForme();
    s.wait(2.5f);
    _forme& f = *s.formesDuMenu()[0];
    f.retireDuMenu();
    ObjectRef pose = &f.object();
    // The container is reached through its parent, since a search for the bare name could return
    // the second "Formes" placed inside the palette.
    SceneObject* feuille = s.scene->find("Feuille");
    ASSERT_EQ(pose->parent(), feuille->findChild("Formes"));
    menu.detruitToutesLesFormes();
    s.frame();
    EXPECT_FALSE(pose) << "the shape on the sheet is gone";
    EXPECT_NE(s.scene->find("Menu/Menu_forme/Formes/Legende"), nullptr)
        << "the other one is untouched";
}

TEST(FormeMenu, SlidesAwayAndBackWithTheScrollerFollowing) {
    PaletteScene s;
    _formeMenu& menu = s.palette();
    SceneObject& o = s.objet("Menu_forme");
    menu.cache();
    EXPECT_FALSE(s.scrolleur().enabled()) << "off at once";
    s.wait(0.3f);
    EXPECT_NEAR(o.localPosition().x, -3, 1e-4f);
    EXPECT_NEAR(o.localPosition().y, 5, 1e-4f) << "only x slides";

    menu.ouvre();
    EXPECT_TRUE(s.scrolleur().enabled()) << "on at once";
    // Opening waits 0.15 s and then slides for 0.3 s, so the palette has not moved here and is
    // home 0.45 s after the call.
    s.wait(0.15f);
    EXPECT_NEAR(o.localPosition().x, -3, 1e-4f) << "waits half the slide";
    s.wait(0.3f);
    EXPECT_NEAR(o.localPosition().x, 0, 1e-4f);

    // Displaced on three axes to show that `replace` clears them all; y also goes to 0, not to the
    // 5 the scene gave it.
    o.setLocalPosition({1, 2, 3});
    menu.replace();
    EXPECT_EQ(o.localPosition(), (Vec3{0, 0, 0}));
}

} // namespace
} // namespace pavo
