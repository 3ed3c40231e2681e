// The tutorial's hands on small scenes: each loop checked by where the hand stands at
// chosen moments, and the tap hint's choice of the shape it goes over.
#include <gtest/gtest.h>

#include <string>

#include "composition/forme.h"
#include "support/app_scene.h"
#include "tutorial/tuto_0_main.h"
#include "tutorial/tuto_1_main.h"
#include "tutorial/tuto_2.h"
#include "tutorial/tuto_2_main.h"
#include "tutorial/tuto_4_tablette.h"
#include "tutorial/tuto_depose_main.h"

namespace pavo::test {
namespace {

void expectNear(Vec3 a, float x, float y, const char* quand) {
    EXPECT_NEAR(a.x, x, 0.01) << quand;
    EXPECT_NEAR(a.y, y, 0.01) << quand;
}

// The gliding hand: it rests 0.5 s, glides to (1.03, 0.12) in 1.3 s while tilting to -13°,
// starts over from its first pose, and starts from there again each time it shows.
TEST(MainsDuTuto, TheGlidingHandStartsOverFromItsFirstPose) {
    AppScene s;
    s.charge(R"(<Object name="Ecran" position="-5 -1 0">
        <Object name="Main" position="-2.5 0 0"><_tuto_0_main/></Object></Object>)");
    SceneObject& main = *s.objet("Main");
    s.wait(0.4f);
    expectNear(main.localPosition(), -2.5f, 0, "resting before the glide");
    s.wait(1.35f);
    expectNear(main.localPosition(), 1.03f, 0.12f, "at the glide's end");
    EXPECT_NEAR(wrapDegrees(main.rotation() - 347), 0, 0.5);
    s.wait(0.2f);
    expectNear(main.localPosition(), -2.5f, 0, "back at the start for the next glide");
    s.wait(1.0f); // halfway through a glide: hidden, then shown again
    main.setActive(false);
    main.setActive(true);
    expectNear(main.localPosition(), -2.5f, 0, "shown again: from its first pose");
    EXPECT_NEAR(main.rotation(), 0, 1e-3);
    s.wait(0.4f);
    expectNear(main.localPosition(), -2.5f, 0, "and resting first");
}

// The tapping hand: up 0.5 and left 0.1 in 0.2 s, back down in 0.2 s, a rest of 1.2 s.
TEST(MainsDuTuto, TheTappingHandLiftsTapsAndRests) {
    AppScene s;
    s.charge(R"(<Object name="Indice" position="2 1 0">
        <Object name="Main" position="0.3 0.4 0"><_tuto_1_main/></Object></Object>)");
    SceneObject& main = *s.objet("Indice")->findChild("Main");
    main.getComponent<_tuto_1_main>()->init();
    struct Moment {
        float t; // seconds since init
        float x, y, z;
        const char* quand;
    };
    const Moment moments[] = {
        {0.19f, 0.2f, 0.9f, 6, "lifted"},       {0.39f, 0.3f, 0.4f, -4, "tapped down"},
        {1.5f, 0.3f, 0.4f, -4, "resting"},      {1.79f, 0.2f, 0.9f, 6, "lifted again"},
        {2.0f, 0.3f, 0.4f, -4, "tapped again"},
    };
    float fait = 0;
    for (const Moment& m : moments) {
        s.wait(m.t - fait);
        fait = m.t;
        expectNear(main.localPosition(), m.x, m.y, m.quand);
        EXPECT_NEAR(main.localEulerAngles().z, m.z, 0.2) << m.quand;
    }
}

// Started again mid-lift (its screen hidden and shown), the hand rests where the scene put
// it, on the shape, and not where the lift had taken it.
TEST(MainsDuTuto, TheTappingHandStartedAgainMidLiftRestsOnTheShape) {
    AppScene s;
    s.charge(R"(<Object name="Main" position="0.3 0.4 0"><_tuto_1_main/></Object>)");
    SceneObject& main = *s.objet("Main");
    auto* tape = main.getComponent<_tuto_1_main>();
    tape->init();
    for (int fois = 0; fois < 3; ++fois) {
        s.wait(0.1f);
        tape->init();
    }
    s.wait(0.39f);
    expectNear(main.localPosition(), 0.3f, 0.4f, "tapped down on its place");
    EXPECT_NEAR(tape->startPosition.y, 0.4f, 1e-4);
}

// The tap hint goes over the sheet's shape nearest the middle by |x| + |y| whose turn shows
// (circles left out), the first of two as near, none thrown away; with none, it stays where
// it was placed and shows its own example shape, which it hides over a shape of the sheet.
TEST(MainsDuTuto, TheTapHintGoesOverTheNearestShapeWhoseTurnShowsElseItsOwnExample) {
    struct Forme {
        const char* kind;
        float x, y;
        bool jetee = false;
    };
    struct Cas {
        std::vector<Forme> formes;
        float x, y;
        bool exemple;
    };
    const float kIciX = 4, kIciY = -1; // where the scene puts the hint
    const Cas cas[] = {
        {{{"Rectangle", 2, 2}, {"Triangle", -1, 2}}, -1, 2, false},
        {{{"Triangle", 1, -2}, {"Poire", -2, 1}}, 1, -2, false},
        {{{"Rond", 0, 0.5f}, {"Barre", 3, 1}}, 3, 1, false},
        {{{"Losange", 0, 0.5f, true}, {"Tunnel", 3, 1}}, 3, 1, false},
        {{{"Rond", 1, 1}}, kIciX, kIciY, true},
        {{{"Courbe", 1, 1, true}}, kIciX, kIciY, true},
        {{}, kIciX, kIciY, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.formes.size()));
        AppScene s;
        s.charge(R"(<Object name="Indice" active="false" position="4 -1 0"><_tuto_2/>
            <Object name="Forme"/><Object name="Main"><_tuto_1_main/></Object></Object>)");
        SceneObject* formes = s.scene->find("Formes");
        for (const Forme& f : c.formes) {
            SceneObject& o = s.scene->create(f.kind, formes);
            auto* forme = o.addComponent<_forme>();
            forme->forme = f.kind;
            forme->dansLaPoubelle = f.jetee;
            o.setPosition({f.x, f.y, 3});
        }
        SceneObject* indice = nullptr;
        for (auto& r : s.scene->roots())
            if (r->name() == "Indice") indice = r.get();
        ASSERT_NE(indice, nullptr);
        indice->setActive(true);
        EXPECT_NEAR(indice->position().x, c.x, 1e-4);
        EXPECT_NEAR(indice->position().y, c.y, 1e-4);
        EXPECT_EQ(indice->position().z, 0);
        EXPECT_EQ(indice->findChild("Forme")->activeSelf(), c.exemple);
        s.wait(0.19f);
        expectNear(indice->findChild("Main")->localPosition(), -0.1f, 0.5f, "tapping there");
    }
}

// The swaying hand steps 0.1 right and 0.2 up, then sways back and forth for ever.
TEST(MainsDuTuto, TheSwayingHandGoesBackAndForth) {
    AppScene s;
    s.charge(R"(<Object name="Main" position="1 1 0"><_tuto_2_main/></Object>)");
    SceneObject& main = *s.objet("Main");
    expectNear(main.localPosition(), 1.1f, 1.2f, "stepped aside at start");
    const std::pair<float, Vec3> moments[] = {
        {1.39f, {1, 1, 0}}, {2.79f, {1.1f, 1.2f, 0}}, {4.19f, {1, 1, 0}}};
    float fait = 0;
    for (const auto& [t, p] : moments) {
        s.wait(t - fait);
        fait = t;
        expectNear(main.localPosition(), p.x, p.y, std::to_string(t).c_str());
    }
}

// The dropping hand carries its shape onto the shadow in 1.3 s after 0.1 s, lets go, lifts
// 1.2 up and 1.2 aside in 0.4 s, rests 1 s and comes again with the shape in its fingers;
// shown again, at any moment, it starts from the top with the shape in its fingers.
TEST(MainsDuTuto, TheDroppingHandLetsGoOnTheShadowAndComesAgain) {
    AppScene s;
    s.charge(R"(<Object name="Ecran" position="2 1 0"><Object name="Ombre" position="0.5 -2 0"/>
        <Object name="Main" position="0 0.5 0"><_tuto_depose_main/>
          <Object name="Forme" position="0 0 0.1"/></Object></Object>)");
    SceneObject& ecran = *s.objet("Ecran");
    SceneObject& main = *ecran.findChild("Main");
    SceneObject* forme = main.findChild("Forme");
    ASSERT_NE(forme, nullptr);
    struct Moment {
        float t; // seconds since the start
        float x, y;
        bool tenue;
        const char* quand;
    };
    const Moment moments[] = {
        {0.05f, 0, 0.5f, true, "waiting to carry"}, {1.37f, 0.5f, -2, true, "over the shadow"},
        {1.85f, 1.7f, -0.8f, false, "lifted off"},  {2.75f, 1.7f, -0.8f, false, "resting"},
        {2.85f, 0, 0.5f, true, "carrying again"},
    };
    float fait = 0;
    for (const Moment& m : moments) {
        s.wait(m.t - fait);
        fait = m.t;
        expectNear(main.localPosition(), m.x, m.y, m.quand);
        EXPECT_EQ(forme->parent(), m.tenue ? &main : &ecran) << m.quand;
        if (m.tenue) {
            EXPECT_NEAR(forme->localPosition().z, 0.1f, 1e-5) << m.quand;
            expectNear(forme->localPosition(), 0, 0, m.quand);
        } else {
            expectNear(forme->localPosition(), 0.5f, -2, "it stays on the shadow");
        }
    }
    for (float quand : {0.7f, 1.8f}) { // hidden mid-carry, and once let go
        s.wait(quand);
        main.setActive(false);
        s.wait(0.5f);
        main.setActive(true);
        EXPECT_EQ(forme->parent(), &main) << quand;
        expectNear(main.localPosition(), 0, 0.5f, "from the top");
        s.wait(1.37f);
        expectNear(main.localPosition(), 0.5f, -2, "and carried down again");
    }
}

// The tablet turns a quarter turn in 1.3 s after 0.1 s, rests 1 s, and again.
TEST(MainsDuTuto, TheTabletTurnsAQuarterEveryTwoAndAHalfSeconds) {
    AppScene s;
    s.charge(R"(<Object name="Tablette" rotation="30"><_tuto_4_tablette/></Object>)");
    SceneObject& t = *s.objet("Tablette");
    const std::pair<float, float> moments[] = {
        {0.05f, 30}, {1.42f, 120}, {2.3f, 120}, {3.82f, 210}, {6.22f, 300}};
    float fait = 0;
    for (const auto& [quand, angle] : moments) {
        s.wait(quand - fait);
        fait = quand;
        EXPECT_NEAR(wrapDegrees(t.localEulerAngles().z - angle), 0, 0.5) << quand;
    }
}

} // namespace
} // namespace pavo::test
