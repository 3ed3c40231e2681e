// The save as a photo, on a small scene: the shell's corner (main button, palette, sheet,
// windows, help), a viewfinder with its white background, a share window and a renderer,
// so that the gallery really gets a picture.
#include <gtest/gtest.h>

#include "album/dessin_enregistrer.h"
#include "album/enregistrer.h"
#include "platform/desktop/recording_services.h"
#include "platform/engine/tween.h"
#include "platform/files/scene_loader.h"
#include "platform/media/sdl_renderer.h"
#include "sharing/fenetre_partager.h"
#include "support/shell_scene.h"

namespace pavo {
namespace {

using test::coquille::ShellScene;

struct EnregistrerTest : ::testing::Test {
    EnregistrerTest() {
        s.renderer = ecran.get();
        s.bouton->start_sans_popup();
        SceneObject& objectif = s.scene->create("Photo_objectif");
        fond = &s.scene->create("Fond", &objectif);
        auto* blanc = fond->addComponent<Sprite>();
        blanc->size = {40, 40};
        blanc->color = {1, 1, 1, 0};
        SceneObject& fp = s.scene->create("FenetrePartager", &s.objet("Fenetres"));
        s.scene->create("Boutons", &fp);
        partager = fp.addComponent<_fenetrePartager>();
        enregistrer = s.camera().object().addComponent<_enregistrer>();
        enregistrer->fenetrePartager = &fp;
        s.frame();
        objectif_ = &objectif;
        s.services.calendar().set({2024, 3, 15, 14, 5, 31, 7});
    }

    // One shape of the record's example on the sheet, out of the palette.
    void poseUneForme() {
        SceneObject* formes = s.objet("Feuille").findChild("Formes");
        SceneObject* o = instantiate(*s.scene, "Forme", formes);
        ASSERT_NE(o, nullptr);
        auto* f = o->getComponent<_forme>();
        f->formeInt = 3;
        f->couleurInt = 1;
        f->rotationInt = 2;
        f->zoom = -1;
        o->setLocalPosition({1.25f, -3.5f, 0});
        s.palette().formes.push_back(o);
    }
    // Runs frames until `t` seconds since `debut`.
    void jusqua(double debut, double t) {
        while (s.scene->clock().time - debut < t)
            s.frame();
    }
    std::vector<ServiceCall> photos() { return s.services.log().callsTo("GallerySaver.saveJpeg"); }
    float alphaDuFond() { return fond->getComponent<Sprite>()->color.a; }

    ShellScene s;
    std::unique_ptr<SdlRenderer> ecran = SdlRenderer::offscreen(320, 180);
    _enregistrer* enregistrer = nullptr;
    _fenetrePartager* partager = nullptr;
    SceneObject* fond = nullptr;
    SceneObject* objectif_ = nullptr;
};

TEST_F(EnregistrerTest, StartsHiddenAndWaiting) {
    EXPECT_FALSE(objectif_->activeSelf());
    EXPECT_EQ(enregistrer->etape, "vide");
    EXPECT_FALSE(enregistrer->enCours());
    EXPECT_FALSE(partager->object().activeSelf());
}

// The record is written as the save starts, with the time then; the photo takes the time
// of its own step, 1.2 s later, on the 12-hour clock.
TEST_F(EnregistrerTest, TheStepsComeInTurnAndTheShareWindowOpensForANewPhoto) {
    poseUneForme();
    partager->apercuSelectionner = &s.objet("Feuille"); // a picture reopened before
    enregistrer->enregistre();
    EXPECT_EQ(enregistrer->etape, "enregistre");
    EXPECT_TRUE(objectif_->activeSelf());
    EXPECT_NEAR(objectif_->localScale().x, _enregistrer::kEchelleDepart, 1e-4);
    EXPECT_TRUE(s.bouton->tout_est_cacher);
    EXPECT_EQ(s.bouton->fenetre_en_cours.get(), nullptr) << "hidden for no window";
    ASSERT_EQ(s.prefs.getInt("dessinEnregistrer"), 1);
    const std::string record = s.prefs.getString("dessin_1");
    EXPECT_EQ(record.substr(0, 4), "3120");
    EXPECT_EQ(record.substr(12), "#n#t#d24031502053107");

    struct Pas {
        float jusqua; // seconds since the save started
        bool objectif, flash, partage;
        std::size_t photos;
        const char* etape;
        bool chapeau; // the main button answers: not until the share window takes over
    };
    const Pas pas[] = {
        {0.95f, true, false, false, 0, "enregistre", false},
        {1.05f, true, true, false, 0, "enregistre", false},
        {1.3f, false, false, false, 1, "enregistre", false},
        {2.15f, false, false, false, 1, "enregistre", false},
        {2.3f, false, false, true, 1, "fenetrePartager", true},
    };
    const double debut = s.scene->clock().time;
    for (const Pas& p : pas) {
        jusqua(debut, p.jusqua);
        EXPECT_EQ(objectif_->activeSelf(), p.objectif) << p.jusqua;
        EXPECT_EQ(alphaDuFond() > 0.05f, p.flash) << p.jusqua;
        EXPECT_EQ(partager->object().activeSelf(), p.partage) << p.jusqua;
        EXPECT_EQ(photos().size(), p.photos) << p.jusqua;
        EXPECT_EQ(enregistrer->etape, p.etape) << p.jusqua;
        EXPECT_EQ(s.bouton->autorise_clic, p.chapeau) << p.jusqua;
    }
    EXPECT_NEAR(objectif_->localScale().x, 1, 1e-3) << "grown to full size before it hid";
    const ServiceCall photo = photos().front();
    EXPECT_EQ(photo.arguments[0], "Dessins_Pavo");
    EXPECT_EQ(photo.arguments[1].substr(0, 22), "dessin_Pavo-2403150205");
    EXPECT_EQ(photo.arguments[1].substr(26), "_02-05-32_15-03-24.jpg") << photo.arguments[1];
    EXPECT_EQ(photo.arguments[2], "320x180") << "the whole screen";
    EXPECT_EQ(partager->apercuSelectionner.get(), nullptr);
    EXPECT_FALSE(enregistrer->enCours());
}

// Just before midnight the record keeps the day the save started and the photo the day of
// its own step, 1.2 s later.
TEST_F(EnregistrerTest, ASaveAcrossMidnightDatesThePhotoByItsOwnStep) {
    poseUneForme();
    s.services.calendar().set({2024, 12, 31, 23, 59, 59, 50});
    enregistrer->enregistre();
    s.wait(1.5f);
    EXPECT_EQ(s.prefs.getString("dessin_1").substr(12), "#n#t#d24123111595950");
    ASSERT_EQ(photos().size(), 1u);
    EXPECT_EQ(photos().front().arguments[1].rfind("dessin_Pavo-250101120000", 0), 0u)
        << photos().front().arguments[1];
    EXPECT_NE(photos().front().arguments[1].find("_01-01-25.jpg"), std::string::npos);
}

// A child's second press, or a dispatch, while a photo is under way: one photo, one
// record, one opening of the share window; once it is over a new save starts.
TEST_F(EnregistrerTest, ASaveWhileOneRunsIsIgnoredAndTheNextOneRunsWhole) {
    poseUneForme();
    const double debut = s.scene->clock().time;
    enregistrer->enregistre();
    // While the viewfinder grows, during the flash, and while the share window waits.
    for (double t : {0.5, 1.1, 1.5}) {
        jusqua(debut, t);
        s.scene->dispatch(s.camera().object(), "enregistre");
    }
    s.wait(2);
    EXPECT_EQ(photos().size(), 1u);
    EXPECT_EQ(s.prefs.getInt("dessinEnregistrer"), 1);
    EXPECT_TRUE(s.logged("enregistre : une photo est deja en cours"));
    EXPECT_EQ(enregistrer->etape, "fenetrePartager");

    partager->object().setActive(false);
    enregistrer->enregistre();
    s.wait(2.5f);
    EXPECT_EQ(photos().size(), 2u);
    EXPECT_EQ(s.prefs.getInt("dessinEnregistrer"), 2);
    EXPECT_TRUE(partager->object().activeSelf());
}

// Each step is a named operation any dispatch can reach: out of its turn it does nothing.
TEST_F(EnregistrerTest, AStepOutOfItsTurnDoesNothing) {
    for (const char* op :
         {"play_sound", "enregistrer_suite", "OnSaveScreenshotPress", "afficheFenetrePartager"}) {
        s.scene->dispatch(s.camera().object(), op);
        s.wait(1.5f);
        EXPECT_TRUE(photos().empty()) << op;
        EXPECT_FALSE(partager->object().activeSelf()) << op;
        EXPECT_EQ(alphaDuFond(), 0) << op;
        EXPECT_EQ(enregistrer->etape, "vide") << op;
        EXPECT_TRUE(s.logged(std::string("enregistre : ") + op + " hors de son tour, ignore"));
    }
}

// A flash cut short by another colour tween never sends its completion: the save it
// belonged to is over, and it does not keep the next one out.
TEST_F(EnregistrerTest, AFlashCutShortLeavesNoSaveHangingOn) {
    enregistrer->enregistre();
    s.wait(1.05f);
    ASSERT_TRUE(enregistrer->enCours());
    s.scene->tweens().colorTo(*fond, {.a = 0}, {.duration = 0});
    s.wait(0.5f);
    EXPECT_FALSE(enregistrer->enCours());
    EXPECT_TRUE(photos().empty());
    EXPECT_TRUE(s.bouton->autorise_clic) << "the hat answers again";
    EXPECT_FALSE(objectif_->activeSelf());
    enregistrer->enregistre();
    s.wait(2.5f);
    EXPECT_EQ(photos().size(), 1u);
    EXPECT_EQ(enregistrer->etape, "fenetrePartager");
}

TEST_F(EnregistrerTest, AnEmptySheetWritesNoRecordButThePhotoGoesOn) {
    enregistrer->enregistrer("a#b", "titre");
    s.wait(2.5f);
    EXPECT_FALSE(s.prefs.hasKey("dessinEnregistrer"));
    EXPECT_TRUE(s.logged("enregistre dans les PP"));
    EXPECT_EQ(photos().size(), 1u);
}

TEST_F(EnregistrerTest, TheNameAndTitleLoseTheirTagMarks) {
    poseUneForme();
    enregistrer->enregistrer("a#b", "t#");
    EXPECT_EQ(s.prefs.getString("dessin_1").substr(12), "#na-b#tt-#d24031502053107");
}

} // namespace
} // namespace pavo
