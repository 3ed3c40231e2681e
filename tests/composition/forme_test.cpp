/*
 * Exercises a _forme inside a ShapeScene, a small scene with a palette, a sheet, a temporary
 * resource folder and an audio recorder. The tests build a shape, call one of its operations, and
 * then read its public fields, its object and the recorded sounds. Some results are complete when
 * the call returns (name, colour, leaving the palette). Others, such as a chosen turn or the throw
 * into the bin, unfold over frames, so w.frame() or w.frames() must run before the check. Shapes
 * draw from the scene's random generator when they wake, so a test that needs a known colour or
 * kind sets it first.
 */
#include "composition/forme.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>

#include "composition/forme_types.h"
#include "platform/engine/collider.h"
#include "platform/engine/image_io.h"
#include "platform/engine/physics.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "platform/engine/tween.h"
#include "recognition/forme_dessin_manager.h"
#include "support/shape_scene.h"

namespace pavo {
namespace {

using test::ShapeScene;

// Counts attached components rather than asking physics, so it shows an outline that has piled up
// or was left behind even when no query would hit it.
int nombreDePolygones(const SceneObject& o) {
    int n = 0;
    for (auto& c : o.components())
        if (dynamic_cast<PolygonCollider*>(c.get())) ++n;
    return n;
}

// The two directions fail differently: an unknown name gives -1, while a number outside the table
// gives an empty string.
TEST(FormeTypes, NamesAndNumbersMatchBothWays) {
    EXPECT_EQ(nomDeLaForme(4), "Demirond");
    EXPECT_EQ(numeroDeLaForme("Ellipse"), 9);
    EXPECT_EQ(numeroDeLaForme("Carre"), -1);
    // The lookup does not wrap: 10 is outside the table here, whereas choisirUneForme(10) selects
    // kind 0.
    EXPECT_EQ(nomDeLaForme(10), "");
    EXPECT_EQ(nomDeLaCouleur(3), "Vert");
    EXPECT_EQ(numeroDeLaCouleur("Rose"), 4);
    EXPECT_EQ(numeroDeLaCouleur("Noir"), -1);
    EXPECT_EQ(nomDeLaCouleur(-1), "");
}

TEST(Forme, WakingDrawsAColourNamesTheObjectAndCountsIt) {
    ShapeScene w;
    // The count is shared by all shapes and carries on from one test to the next, so checks
    // compare with the value read just before.
    int avant = _forme::numero;
    _forme& f = w.nouvelleForme();
    EXPECT_EQ(_forme::numero, avant + 1);
    // The name is made before the count grows.
    EXPECT_EQ(f.object().name(), "+Rectangle" + f.couleur + std::to_string(avant));
    // These two are ASSERTs because couleurInt indexes both colour tables just below.
    ASSERT_GE(f.couleurInt, 0);
    ASSERT_LT(f.couleurInt, kNombreDeCouleurs);
    EXPECT_EQ(f.couleur, LesCouleurs[std::size_t(f.couleurInt)]);
    EXPECT_EQ(f.object().getComponent<Sprite>()->color, LesCouleursRGB[std::size_t(f.couleurInt)]);
}

// Every kind number, and numbers past 9, which wrap modulo 10.
TEST(Forme, ChoosingAKindSetsNameSizesPictureAndOutline) {
    // echelle is the object scale expected after the choice, always baseTaille × 0.6: 2.5 gives
    // 1.5, and the smaller 2.125 of kind 8 gives 1.275.
    struct Cas {
        int numero;
        const char* forme;
        float baseTaille, echelle;
    };
    // The last two rows show the wrap: 10 behaves as 0 and 13 as 3, including the name.
    const std::array<Cas, 12> cas{{{0, "Rectangle", 2.5f, 1.5f},
                                   {1, "Rond", 2.5f, 1.5f},
                                   {2, "Poire", 2.5f, 1.5f},
                                   {3, "Triangle", 2.5f, 1.5f},
                                   {4, "Demirond", 2.5f, 1.5f},
                                   {5, "Barre", 2.5f, 1.5f},
                                   {6, "Losange", 2.5f, 1.5f},
                                   {7, "Courbe", 2.5f, 1.5f},
                                   {8, "Tunnel", 2.125f, 1.275f},
                                   {9, "Ellipse", 2.5f, 1.5f},
                                   {10, "Rectangle", 2.5f, 1.5f},
                                   {13, "Triangle", 2.5f, 1.5f}}};
    ShapeScene w;
    // Kind 1 gets a file that exists but cannot be decoded. The other kinds have no file at all,
    // so both ways of failing to get a texture are covered by the same check.
    w.dir.write("Forme_png/f_Rond.png", "not a picture");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.numero);
        // A new shape for each row, so that the base size left by one kind does not carry into the
        // next.
        _forme& f = w.nouvelleForme();
        f.choisirUneForme(c.numero);
        int k = c.numero % 10;
        EXPECT_EQ(f.formeInt, k);
        EXPECT_EQ(f.forme, c.forme);
        EXPECT_FLOAT_EQ(f.baseTaille, c.baseTaille);
        EXPECT_FLOAT_EQ(f.object().localScale().x, c.echelle);
        EXPECT_FLOAT_EQ(f.object().localScale().y, c.echelle);
        Vec2 e = LesFormesTaille[std::size_t(k)];
        // The palette extent is the size across the column as the shape is turned: even quarter
        // turns use the width from the table, odd ones the height, both scaled like the object.
        EXPECT_FLOAT_EQ(f.tailleDansLeMenu,
                        (f.rotationInt % 2 == 0 ? e.x : e.y) * c.baseTaille * 0.6f);
        // The name is rebuilt with the count as it stands now, which is one more than the number
        // used when this shape woke.
        EXPECT_EQ(f.object().name(),
                  "+" + std::string(c.forme) + f.couleur + std::to_string(_forme::numero));
        // wrapDegrees makes angles a full turn apart compare equal, so 270 and -90 both pass for
        // rotationInt 3.
        EXPECT_FLOAT_EQ(wrapDegrees(f.object().rotation() - 90.f * float(f.rotationInt)), 0);
        ASSERT_TRUE(f.poly_collider);
        // The outline templates of this scene are squares whose half side depends on the kind, so
        // matching the corners proves that the template of kind k was read and not another one.
        float d = test::demiCote(k);
        EXPECT_EQ(f.poly_collider->path, (std::vector<Vec2>{{-d, -d}, {d, -d}, {d, d}, {-d, d}}));
        // No picture for these kinds, and one that is not an image: no texture either way.
        EXPECT_EQ(f.object().getComponent<Sprite>()->texture.texture, nullptr);
    }
}

TEST(Forme, TheKindsPictureBecomesTheMainTexture) {
    ShapeScene w;
    // One opaque white RGBA pixel, the smallest picture that can really be decoded.
    Image px{1, 1, 4, {255, 255, 255, 255}};
    std::filesystem::create_directories(w.dir.path() / "Forme_png");
    ASSERT_TRUE(ImageIo::savePng((w.dir.path() / "Forme_png/f_Barre.png").string(), px));
    _forme& f = w.nouvelleForme();
    f.choisirUneForme(5);
    auto& tex = f.object().getComponent<Sprite>()->texture;
    ASSERT_NE(tex.texture, nullptr);
    // The texture path is relative to the resource folder and has no extension.
    EXPECT_EQ(tex.path, "Forme_png/f_Barre");
}

TEST(Forme, ABarsPaletteExtentFollowsItsTurn) {
    ShapeScene w;
    // Keyed by the parity of the turn. Later draws overwrite earlier ones of the same parity,
    // which should all give the same extent.
    std::map<int, float> parTour;
    // The turn is drawn at random, so enough shapes are made to meet both parities; at even odds,
    // 40 draws miss one of them about twice in 2 to the 40th.
    for (int i = 0; i < 40; ++i) {
        _forme& f = w.nouvelleForme();
        f.choisirUneForme(5);
        parTour[f.rotationInt % 2] = f.tailleDansLeMenu;
    }
    ASSERT_EQ(parTour.size(), 2u) << "both turn parities come up in 40 draws";
    // For the bar 2.5 × 0.6 = 1.5, so the table's extents of about 1.4 and 10.53 become 2.1 lying
    // one way and 15.795 the other.
    EXPECT_NEAR(parTour[0], 2.1f, 1e-5f);
    EXPECT_NEAR(parTour[1], 15.795f, 1e-4f);
}

TEST(Forme, RandomDrawsFollowTheirTables) {
    ShapeScene w;
    _forme& f = w.nouvelleForme();
    std::array<int, kNombreDeCouleurs> couleurs{};
    std::array<int, kNombreDeFormes> formes{};
    std::array<int, 4> tours{};
    // With 8000 draws the standard deviation of a share of 0.25 is about 0.005 and of 0.125 about
    // 0.004, so the tolerances below leave roughly four deviations and chance failures are rare.
    const int n = 8000;
    for (int i = 0; i < n; ++i) {
        // An argument of -1 asks for a random draw; 0 and above choose a given entry.
        f.choisirUneCouleur(-1);
        ++couleurs[std::size_t(f.couleurInt)];
        f.choisirUneRotation(-1);
        ++tours[std::size_t(f.rotationInt)];
    }
    for (int i = 0; i < 500; ++i) {
        // Puts the base size back before each draw, because choosing kind 8 leaves 2.125 in the
        // field and the next choice would start from it.
        f.baseTaille = 2.5f;
        f.choisirUneForme(-1);
        ++formes[std::size_t(f.formeInt)];
    }
    // Blue, yellow and red hold two slots of eight, green and pink one.
    for (int c : {0, 1, 2})
        EXPECT_NEAR(couleurs[std::size_t(c)] / double(n), 0.25, 0.02) << c;
    for (int c : {3, 4})
        EXPECT_NEAR(couleurs[std::size_t(c)] / double(n), 0.125, 0.015) << c;
    for (int t : tours)
        EXPECT_NEAR(t / double(n), 0.25, 0.02);
    // Ten equally likely kinds would come up about 50 times each in 500 draws, so more than 20 is
    // a loose floor that still catches a kind that is never drawn.
    for (int k : formes)
        EXPECT_GT(k, 20) << "every kind comes up";
}

TEST(Forme, ColourCycleGoesRoundInFiveChangesEachWithItsSound) {
    ShapeScene w;
    _forme& f = w.formeSurLaFeuille(1, {2, 3});
    f.sound_change_de_couleur = ShapeScene::son("Sons/couleur");
    // Fixes the starting colour, since the one drawn at waking is random. The sound is already set
    // at this point, yet only the five later changes are heard.
    f.choisirUneCouleur(0);
    std::vector<std::string> vus;
    for (int i = 0; i < 5; ++i) {
        f.changeCouleur();
        vus.push_back(f.couleur);
        EXPECT_EQ(f.object().getComponent<Sprite>()->color,
                  LesCouleursRGB[std::size_t(f.couleurInt)]);
    }
    // The order is that of the colour numbers, 1, 2, 3, 4, then back to 0 from the last.
    EXPECT_EQ(vus, (std::vector<std::string>{"Jaune", "Rouge", "Vert", "Rose", "Bleu"}));
    ASSERT_EQ(w.audio.played().size(), 5u);
    EXPECT_FLOAT_EQ(w.audio.played()[0].volume, 1);
    EXPECT_EQ(w.audio.played()[0].position, f.object().position());
    // rfind with position 0 tests for a prefix, which leaves out the count at the end of the name.
    EXPECT_EQ(f.object().name().rfind("+RondBleu", 0), 0u);
}

TEST(Forme, AChosenTurnIsReachedSmoothlyARandomOneAtOnce) {
    ShapeScene w;
    _forme& f = w.formeSurLaFeuille(0, {0, 0}, 0);
    f.choisirUneRotation(1);
    // The target angle changes at once; the object itself is moved towards it by the frames that
    // follow.
    EXPECT_EQ(f.rotationDegree, 90);
    EXPECT_FLOAT_EQ(f.object().rotation(), 0) << "a chosen turn does not jump";
    w.frame();
    // 1/60 s × 20: a third of the way each frame.
    EXPECT_NEAR(f.object().rotation(), 30, 1e-3f);
    // Each frame leaves two thirds of the gap, so after 60 more of them the remaining 60 degrees
    // have shrunk far below the tolerance.
    w.frames(60);
    EXPECT_NEAR(f.object().rotation(), 90, 1e-3f);
    // No frame runs between this call and the check: the object must already stand at the drawn
    // angle.
    f.choisirUneRotation(-1);
    EXPECT_FLOAT_EQ(wrapDegrees(f.object().rotation() - float(f.rotationDegree)), 0);
}

TEST(Forme, FourTapsComeBackTurningTheShortWayEachTime) {
    ShapeScene w;
    _forme& f = w.formeSurLaFeuille(3, {0, 0}, 0);
    // With several sounds to choose from, one is drawn for each tap, so the check at the end
    // accepts either name and counts four in all.
    f.sound_tourne = {ShapeScene::son("Sons/t1"), ShapeScene::son("Sons/t2")};
    for (int tap = 1; tap <= 4; ++tap) {
        SCOPED_TRACE(tap);
        // The step is measured from the angle before the tap, so the same 30 degrees, a third of
        // 90, is expected on all four taps, including the one that crosses from 270 to 0.
        float avant = f.object().rotation();
        f.tourne();
        EXPECT_EQ(f.rotationInt, tap % 4);
        EXPECT_EQ(f.rotationDegree, 90 * (tap % 4));
        w.frame();
        // From 270 to 0 it goes on to 300, not back to 180.
        EXPECT_NEAR(wrapDegrees(f.object().rotation() - avant), 30, 1e-3f);
        // Lets the turn finish before the next tap, otherwise the first step would start from a
        // larger gap than 90 degrees.
        w.frames(60);
        EXPECT_NEAR(wrapDegrees(f.object().rotation() - 90.f * float(tap % 4)), 0, 1e-3f);
    }
    ASSERT_EQ(w.audio.played().size(), 4u);
    for (auto& p : w.audio.played())
        EXPECT_TRUE(p.clip == "Sons/t1" || p.clip == "Sons/t2") << p.clip;
}

TEST(Forme, OnlyASheetShapeKeepsItsBaseScaleEachFrame) {
    ShapeScene w;
    _forme& surFeuille = w.formeSurLaFeuille(8, {0, 0});
    _forme& dansMenu = w.nouvelleForme(w.menuForme);
    dansMenu.choisirUneForme(8);
    // Both shapes get the same foreign scale before one shared frame, so the only difference left
    // is where they live. The one on the sheet goes back to the base size of kind 8, 2.125, while
    // the palette one keeps what it was given.
    dansMenu.object().setLocalScale({0.3f, 0.3f, 1});
    surFeuille.object().setLocalScale({0.3f, 0.3f, 1});
    w.frame();
    EXPECT_FLOAT_EQ(dansMenu.object().localScale().x, 0.3f);
    EXPECT_EQ(surFeuille.object().localScale(), (Vec3{2.125f, 2.125f, 1}));
}

// With a column 10 high under a palette at the origin, shapes wrap above y = 10/1.73 and
// below y = −10/2.4, strictly.
TEST(Forme, WrapTestMovesAShapePastEitherThresholdToTheOtherEnd) {
    struct Cas {
        float y;
        float nouveauY;
    };
    // With h = 10 the limits are about 5.780 and -4.167.
    const float h = 10, haut = h / 1.73f, bas = h / -2.4f;
    // Values exactly on a limit stay where they are. A shape just past the top, 5.790, lands at
    // -4.110, still inside the lower limit, and one at -4.177 lands at 5.723, still under the
    // upper one, so a moved shape is not sent straight back by the next test.
    const std::array<Cas, 5> cas{{{haut, haut},
                                  {haut + 0.01f, haut + 0.01f - 9.9f},
                                  {0, 0},
                                  {bas, bas},
                                  {bas - 0.01f, bas - 0.01f + 9.9f}}};
    ShapeScene w;
    w.palette->hauteurDuMenu = h;
    w.menuForme->setPosition({0, 0, 0});
    for (const Cas& c : cas) {
        for (bool couleur : {false, true}) {
            SCOPED_TRACE(std::to_string(c.y) + (couleur ? " colour" : ""));
            _forme& f = w.nouvelleForme(w.menuForme);
            f.positionYDansLeMenu = c.y;
            // Places the object from the field, so that the later check of localPosition shows
            // replaceSiBesoin moved the object along with the field.
            f.positionne();
            // A copy of the generator's state. If it differs from the scene's afterwards,
            // something was drawn; this is more reliable than comparing colours, since a draw may
            // give the same colour again.
            std::mt19937 avant = w.scene->random();
            f.replaceSiBesoin(couleur);
            EXPECT_FLOAT_EQ(f.positionYDansLeMenu, c.nouveauY);
            EXPECT_EQ(f.object().localPosition(), (Vec3{-1.9f, c.nouveauY, 0}));
            // Comparing floats exactly is fine here: rows that should not move hold the same
            // expression twice.
            bool saute = c.y != c.nouveauY;
            EXPECT_EQ(avant != w.scene->random(), saute && couleur) << "a new colour drawn";
        }
    }
}

TEST(Forme, LeavingThePaletteGoesToTheSheetAndTheColumnIsRefilled) {
    ShapeScene w;
    // One frame first, so the components of the scene have started before the column is built.
    w.frame();
    w.palette->creerBarreDeForme();
    w.frames(3);
    SceneObject* pris = w.palette->formesDuMenu[2].get();
    _forme& f = *pris->getComponent<_forme>();
    f.sound_sortDuMenu = {ShapeScene::son("Sons/sort")};
    // World position, to compare after the change of parent: the shape must not jump under the
    // finger when it moves from the palette to the sheet.
    Vec3 avant = pris->position();
    // No frame runs after this call, so layer, parent, scale, both lists and the sound must all be
    // settled when it returns.
    f.retireDuMenu();
    EXPECT_FLOAT_EQ(f.zoom, -1);
    EXPECT_TRUE(w.logged("sort|zoom:-1"));
    EXPECT_FALSE(f.dansLeMenu);
    EXPECT_EQ(pris->layer(), 9);
    EXPECT_EQ(pris->parent(), w.formes);
    EXPECT_NEAR(pris->position().x, avant.x, 1e-4f);
    EXPECT_NEAR(pris->position().y, avant.y, 1e-4f);
    EXPECT_EQ(pris->localScale(), (Vec3{2.5f, 2.5f, 1}));
    ASSERT_EQ(w.palette->formes.size(), 1u);
    EXPECT_EQ(w.palette->formes[0].get(), pris);
    // The column still holds 20 shapes because a replacement was added at its end, of the same
    // kind as the one taken.
    ASSERT_EQ(w.palette->formesDuMenu.size(), 20u);
    _forme* nouvelle = w.palette->formesDuMenu.back()->getComponent<_forme>();
    EXPECT_EQ(nouvelle->formeInt, f.formeInt);
    ASSERT_EQ(w.audio.played().size(), 1u);
    EXPECT_EQ(w.audio.played()[0].clip, "Sons/sort");
    EXPECT_EQ(w.audio.played()[0].position, pris->position());
}

TEST(Forme, AThrownAwayShapeStopsReactingAtOnceAndIsGoneAfterHalfASecond) {
    ShapeScene w;
    w.frame();
    _forme& f = w.formeSurLaFeuille(1, {3, 1});
    f.sound_poubelle = ShapeScene::son("Sons/poubelle");
    // Entered in the palette's list by hand, so the end of the test can tell whether the shape was
    // also taken out of it.
    w.palette->formes.emplace_back(&f.object());
    // The reference tests false once the object is destroyed, whereas f would dangle; f is not
    // touched after the last frames.
    ObjectRef o = &f.object();
    w.frame();
    // Proves that the point did hit the collider before the throw, without which the empty result
    // below would mean nothing.
    ASSERT_EQ(w.scene->physics().objectsAt({3, 1}).size(), 1u);
    f.poubelle();
    EXPECT_TRUE(w.scene->physics().objectsAt({3, 1}).empty()) << "no collider any more";
    EXPECT_EQ(w.sonsJoues(), (std::vector<std::string>{"Sons/poubelle"}));
    // A quarter of a second in, the object still exists but has no outline and is shrinking.
    w.frames(15);
    ASSERT_TRUE(o);
    EXPECT_EQ(nombreDePolygones(*o.get()), 0);
    EXPECT_LT(o->localScale().x, 2.5f);
    // 31 frames in all, about 0.517 s, just past the half second.
    w.frames(16);
    EXPECT_FALSE(o) << "destroyed through the palette";
    EXPECT_TRUE(w.palette->formes.empty());
}

// Thrown within the wait of its drawing, then redrawn by a turn of the device, then popped
// as a drawing would pop it: none of it keeps the shape.
TEST(Forme, AThrownShapeGetsNoDrawingAndNoOtherAnimationKeepsIt) {
    ShapeScene w;
    w.frame();
    _forme& f = w.formeSurLaFeuille(1, {3, 1});
    w.palette->formes.emplace_back(&f.object());
    ObjectRef o = &f.object();
    const auto& dessin = *f.object().getComponent<_formeDessinManager>();
    f.afficheDessin(false, 0, false);
    // A tenth of a second, short enough that the drawing is still waiting when the shape is
    // thrown.
    w.frames(6);
    f.poubelle();
    EXPECT_TRUE(f.dansLaPoubelle);
    // -1 means that no drawing is pending.
    EXPECT_EQ(dessin.timeClique, -1) << "the drawing asked for on the sheet is not coming";
    w.frames(2);
    // Asks for drawings across the whole palette; the thrown shape is still in its list and must
    // be passed over.
    w.palette->afficheLesDessins();
    EXPECT_EQ(dessin.timeClique, -1);
    w.frames(10);
    // A competing scale animation, started 12 frames after the throw. The 18 frames that follow
    // make 30, exactly 0.5 s, so the removal must be neither cancelled nor delayed by it.
    w.scene->tweens().scaleFrom(*o.get(), Axes::of({1.2f, 1.2f, 0}), {.duration = 0.2f});
    w.frames(18);
    EXPECT_FALSE(o) << "gone 0.5 s after the throw";
    EXPECT_TRUE(w.palette->formes.empty());
}

TEST(Forme, ThrownAwayWithoutAPaletteIsStillDestroyed) {
    // Built without a palette, so the shape has to destroy itself; 32 frames are a little more
    // than the half second.
    ShapeScene w(false);
    _forme& f = w.formeSurLaFeuille(2, {0, 0});
    ObjectRef o = &f.object();
    f.poubelle();
    w.frames(32);
    EXPECT_FALSE(o);
}

TEST(Forme, OutlinesComeOnlyFromAnExistingTemplateAndNeverPileUp) {
    ShapeScene w;
    _forme& f = w.nouvelleForme();
    f.choisirUneForme(1);
    f.baseTaille = 2.5f;
    f.choisirUneForme(4);
    // The count is taken after a frame, when the outline replaced by the second choice is gone and
    // only that of kind 4 is left.
    w.frame();
    EXPECT_EQ(nombreDePolygones(f.object()), 1);
    float d = test::demiCote(4);
    EXPECT_EQ(f.poly_collider->path.front(), (Vec2{-d, -d}));
    EXPECT_EQ(w.scene->find("collider"), nullptr) << "the outline template is not left behind";

    _forme& apercu = w.nouvelleForme();
    // Must be set before the kind is chosen, as the outline is added during that call.
    apercu.formeApercu = true;
    apercu.choisirUneForme(1);
    EXPECT_EQ(nombreDePolygones(apercu.object()), 0);

    // Without its template the shape simply gets no outline; the rest of the choice, such as the
    // name, still takes effect.
    std::filesystem::remove(w.dir.path() / "Forme_collider/colliderLosange.xml");
    _forme& sansModele = w.nouvelleForme();
    sansModele.choisirUneForme(6);
    EXPECT_EQ(nombreDePolygones(sansModele.object()), 0);
    EXPECT_EQ(sansModele.forme, "Losange");
}

TEST(Forme, TrembleComboShakesTheTurnAndEndsWhereItBegan) {
    ShapeScene w;
    _forme& f = w.formeSurLaFeuille(0, {0, 0}, 1);
    f.sound_trembleCombo = ShapeScene::son("Sons/tremble");
    // Lets the shape come to rest at 90 degrees before it is shaken.
    w.frames(30);
    f.trembleCombo();
    EXPECT_EQ(w.scene->tweens().count(f.object()), 1u);
    ASSERT_EQ(w.audio.played().size(), 1u);
    EXPECT_FLOAT_EQ(w.audio.played()[0].volume, 0.3f);
    // 25 frames, about 0.42 s, are enough for the shake to end and leave the scene's list of
    // tweens.
    w.frames(25);
    EXPECT_EQ(w.scene->tweens().count(f.object()), 0u);
    EXPECT_NEAR(wrapDegrees(f.object().rotation() - 90), 0, 1e-3f);
    f.choisirUnZoom(3);
    EXPECT_FLOAT_EQ(f.zoom, 3);
}

// The outlines shipped in resources/ must each make a collider shape.
TEST(Forme, EveryShippedOutlineMakesAShape) {
    // Reads the real resource folder rather than the square templates of ShapeScene, and needs no
    // audio.
    Resources res(std::string(PAVO_SOURCE_DIR) + "/resources", nullptr);
    Platform p;
    p.resources = &res;
    Scene s(p);
    for (int k = 0; k < kNombreDeFormes; ++k) {
        SCOPED_TRACE(k);
        auto* f = s.create("Forme").addComponent<_forme>();
        f->choisirUneForme(k);
        ASSERT_TRUE(f->poly_collider);
        // A collider can exist with an outline that yields no pieces; it would then have nothing
        // to be hit by.
        EXPECT_FALSE(f->poly_collider->pieces().empty());
    }
}

TEST(Forme, OperationsAreReachableByName) {
    ShapeScene w;
    _forme& f = w.formeSurLaFeuille(0, {0, 0});
    // The operation is found by its name and given a number, with the same modulo as a direct
    // call: 13 selects kind 3.
    w.scene->dispatch(f.object(), "choisirUneForme", 13);
    EXPECT_EQ(f.forme, "Triangle");
    w.scene->dispatch(f.object(), "choisirUneCouleur", 2);
    EXPECT_EQ(f.couleur, "Rouge");
    w.scene->dispatch(f.object(), "choisirUnZoom", 4);
    EXPECT_FLOAT_EQ(f.zoom, 4);
}

} // namespace
} // namespace pavo
