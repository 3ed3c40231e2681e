// The share window on the shipped scene and resources, driven frame by frame: what the
// album's selection changes, where its buttons lead, and its background.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orientation/orientation_ecran.h"
#include "platform/desktop/recording_services.h"
#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/input.h"
#include "platform/engine/physics.h"
#include "platform/engine/platform.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/prefs.h"
#include "platform/program/program.h"
#include "sharing/fenetre_partager.h"
#include "sharing/fenetre_partager_fond_click.h"
#include "shell/bouton_principal.h"
#include "support/fake_audio.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

constexpr float kFrame = 1 / 60.f;
const std::string kResources = std::string(PAVO_SOURCE_DIR) + "/resources";

/// Stands for a part of the app built later (the album, the share sheet): it writes down
/// the operations it hears.
class Ecoute : public Component {
public:
    explicit Ecoute(std::string type, std::vector<std::string> ops)
        : type_(std::move(type)), ops_(std::move(ops)) {}
    const char* typeName() const override { return type_.c_str(); }
    const OpTable& operations() const override {
        if (table_.all().empty())
            for (const std::string& op : ops_)
                table_.add(op, [op](Component& c, const Value&) {
                    static_cast<Ecoute&>(c).entendu.push_back(op);
                });
        return table_;
    }
    std::vector<std::string> entendu;

private:
    std::string type_;
    std::vector<std::string> ops_;
    mutable OpTable table_;
};

/// The shipped scene on a screen of `w` × `h` pixels, with stand-ins for the album
/// "FenetreOuvrir" and the share sheet's object "Partage", made before the scene so that
/// the strip's buttons find them; the intro skipped and the palette filled.
class ScenePartage {
public:
    explicit ScenePartage(int w = 1280, int h = 720)
        : services(dir.str() + "/data", dir.str() + "/cache", "", "ENGLISH"),
          prefs(dir.str() + "/data") {
        platform.resources = &res;
        platform.audio = &audio;
        platform.prefs = &prefs;
        platform.services = services.services();
        platform.screenWidth = w;
        platform.screenHeight = h;
        platform.seed = 1;
        scene = std::make_unique<Scene>(platform);
        album = scene->create("FenetreOuvrir")
                    .addComponent<Ecoute>("_fenetreOuvrir",
                                          std::vector<std::string>{"ouvre", "supprimer"});
        partage = scene->create("Partage").addComponent<Ecoute>(
            "Share", std::vector<std::string>{"PostToActivity"});
        loaded = loadMainScene(*scene, {{"DEBUG_skip_intro", "true"}});
        attend(3);
        SceneObject* fenetres = scene->find("Fenetres");
        fenetre = componentOf<_fenetrePartager>(fenetres ? fenetres->findChild("FenetrePartager")
                                                         : nullptr);
        bouton = scene->componentOn<_boutonPrincipal>("Bouton_principal");
    }
    ~ScenePartage() { scene.reset(); }

    void frame() { scene->frame(kFrame, input); }
    void attend(float secondes) {
        for (int n = int(secondes / kFrame + 0.5f); n > 0; --n)
            frame();
    }
    /// Opens the window for a reopened picture (`apercu` set) or after a save.
    void ouvre(SceneObject* apercu) {
        fenetre->apercuSelectionner = apercu;
        fenetre->object().setActive(true);
        attend(0.5f);
    }
    SceneObject& enfant(const std::string& chemin) {
        SceneObject* o = fenetre->object().findChild(chemin);
        EXPECT_NE(o, nullptr) << chemin;
        return *o;
    }
    /// A press and a release on the world point `w`, then time for a button's pop.
    void tape(Vec3 w) {
        Vec3 s = scene->mainCamera()->worldToScreen(w);
        input.pointer = {s.x, s.y};
        input.pointerDown = true;
        frame();
        input.pointerDown = false;
        frame();
        attend(0.3f);
    }

    test::TempDir dir;
    test::FakeAudio audio;
    Resources res{kResources, &audio};
    RecordingServices services;
    Prefs prefs;
    Platform platform;
    std::unique_ptr<Scene> scene;
    Input input;
    bool loaded = false;
    Ecoute* album = nullptr;
    Ecoute* partage = nullptr;
    _fenetrePartager* fenetre = nullptr;
    _boutonPrincipal* bouton = nullptr;
};

void expectLocal(SceneObject& o, float x, float y) {
    EXPECT_NEAR(o.localPosition().x, x, 1e-3) << o.name();
    EXPECT_NEAR(o.localPosition().y, y, 1e-3) << o.name();
}

// A reopened picture offers the bin in the shared slot; the next opening after a save
// offers the about button again, whatever was selected before.
TEST(FenetrePartager, TheSharedSlotHoldsTheBinForAReopenedPictureAndTheStarAfterASave) {
    ScenePartage s;
    ASSERT_TRUE(s.loaded);
    ASSERT_NE(s.fenetre, nullptr);
    EXPECT_FALSE(s.fenetre->object().activeSelf()) << "closed at the start";
    SceneObject& apercu = s.scene->create("Apercu");
    s.ouvre(&apercu);
    expectLocal(s.enfant("Boutons/Bouton_supprimer"), 6.6f, 0);
    expectLocal(s.enfant("Boutons/Bouton_achat"), 5555, 5555);
    s.bouton->clic();
    s.attend(0.5f);
    ASSERT_FALSE(s.fenetre->object().activeSelf());
    s.ouvre(nullptr);
    expectLocal(s.enfant("Boutons/Bouton_achat"), 6.6f, 0);
    expectLocal(s.enfant("Boutons/Bouton_supprimer"), 5555, 5555);
    // A preview that is gone names no picture any more.
    s.bouton->clic();
    s.attend(0.5f);
    SceneObject& parti = s.scene->create("Parti");
    s.fenetre->apercuSelectionner = &parti;
    parti.destroy();
    s.attend(0.1f);
    s.fenetre->object().setActive(true);
    s.attend(0.5f);
    expectLocal(s.enfant("Boutons/Bouton_achat"), 6.6f, 0);
}

// The strip's buttons send what the album and the share sheet answer to.
TEST(FenetrePartager, TheStripsButtonsReachTheAlbumAndTheShareSheet) {
    struct Cas {
        const char* bouton;
        bool apercu;
        const char* op;
    } const cas[] = {{"Bouton_supprimer", true, "supprimer"},
                     {"Bouton_album", false, "ouvre"},
                     {"Bouton_partager", false, "PostToActivity"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.bouton);
        ScenePartage s;
        ASSERT_TRUE(s.loaded);
        SceneObject& apercu = s.scene->create("Apercu");
        s.ouvre(c.apercu ? &apercu : nullptr);
        s.tape(s.enfant(std::string("Boutons/") + c.bouton).position());
        std::vector<std::string> entendu = s.album->entendu;
        entendu.insert(entendu.end(), s.partage->entendu.begin(), s.partage->entendu.end());
        EXPECT_EQ(entendu, std::vector<std::string>{c.op});
    }
}

// Closing after a reopening closes the album left off screen; the reopened shapes stay.
TEST(FenetrePartager, ClosingAfterAReopeningClosesTheAlbumAndKeepsTheShapes) {
    ScenePartage s;
    ASSERT_TRUE(s.loaded);
    SceneObject* formes = s.scene->find("Feuille/Formes");
    ASSERT_NE(formes, nullptr);
    SceneObject& forme = s.scene->create("+Rond", formes);
    SceneObject& apercu = s.scene->create("Apercu");
    s.ouvre(&apercu);
    s.bouton->clic();
    s.attend(0.5f);
    EXPECT_FALSE(s.fenetre->object().activeSelf());
    EXPECT_FALSE(s.album->object().activeSelf());
    EXPECT_EQ(forme.parent(), formes);
    EXPECT_TRUE(forme.activeInHierarchy());
}

// Every corner, every edge's middle and the centre of the view lie on the background.
void expectCovered(ScenePartage& s) {
    SceneObject& fond = s.enfant("FondPourLeClic");
    const Vec2 half = s.scene->mainCamera()->halfView();
    for (float fx : {-1.f, 0.f, 1.f})
        for (float fy : {-1.f, 0.f, 1.f}) {
            Vec2 p{fx * (half.x - 0.01f), fy * (half.y - 0.01f)};
            bool touche = false;
            for (const Physics::PressHit& hit : s.scene->physics().pressHitsAt(p))
                touche = touche || (hit.object == &fond && !hit.areaOnly);
            EXPECT_TRUE(touche) << p.x << " " << p.y;
        }
}

// Wherever a finger lands beside the strip it lands on the background: at the corners
// and edges of every screen, in every orientation, and halfway through a turn.
TEST(FenetrePartager, TheBackgroundCoversTheWholeViewInEveryOrientation) {
    const std::pair<int, int> tailles[] = {{1280, 720}, {800, 600}, {720, 1280}, {2400, 1080}};
    for (auto [w, h] : tailles) {
        ScenePartage s(w, h);
        ASSERT_TRUE(s.loaded);
        s.ouvre(nullptr);
        auto* manager = s.scene->mainCamera()->object().getComponent<_orientationEcran>();
        ASSERT_NE(manager, nullptr);
        for (int o : {3, 1, 2, 0}) {
            s.input.orientation = o; // the device turns
            s.frame();
            // A window taller than wide stands in portrait whichever way the device turns.
            ASSERT_EQ(manager->orientationInt, h > w ? 3 : o);
            for (float apres : {0.2f, 1.0f}) {
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " orientation " +
                             std::to_string(o) + " after " + std::to_string(apres) + " s");
                s.attend(apres == 0.2f ? 0.2f : 0.8f);
                expectCovered(s);
            }
        }
    }
}

// A window that changed shape while the share window was closed is covered at its next
// opening, even one far narrower than any a background sized for the first would cover.
TEST(FenetrePartager, TheBackgroundCoversAViewThatChangedWhileClosed) {
    ScenePartage s;
    ASSERT_TRUE(s.loaded);
    s.ouvre(nullptr);
    s.bouton->clic();
    s.attend(0.5f);
    s.platform.screenWidth = 300;
    s.platform.screenHeight = 1500;
    s.attend(0.2f);
    s.ouvre(nullptr);
    expectCovered(s);
}

// The background lies over the sheet's shapes without pushing or sensing them: the
// shipped scene keeps layers 9 and 12 apart from the start, and a background that wakes
// in a scene without that rule makes it itself.
TEST(FenetrePartager, TheBackgroundNeverMeetsTheShapes) {
    ScenePartage s;
    ASSERT_TRUE(s.loaded);
    EXPECT_FALSE(s.scene->physics().layersCollide(9, 12));

    Platform platform;
    Scene nue(platform);
    ASSERT_TRUE(nue.physics().layersCollide(9, 12));
    SceneObject& fond = nue.create("FondPourLeClic");
    fond.setLayer(12);
    fond.addComponent<BoxCollider>();
    fond.addComponent<_fenetrePartagerFondClick>();
    EXPECT_FALSE(nue.physics().layersCollide(9, 12));
}

} // namespace
} // namespace pavo
