// Every target a child presses is big enough for a child's finger, on every screen shape:
// the drawing screen, the open menu, the share strip, the album and the parental gate of the
// shipped scene, each target's press area found by asking the scene which object a press at
// each pixel around it would reach.
//
// The reference is a 10.1-inch 1280 × 800 tablet (5.9 pixels a millimetre, 72 pixels a world
// unit): a child's fingertip needs 20 mm there, 1.64 units; an adult's 10 mm. On another
// screen the same world size is measured in that screen's pixels, as a landscape screen of
// its two sides shows it: a portrait window is a device held upright and keeps its
// landscape sizes. Where neighbours leave less room than that, the press area must fill the
// room they leave: it reaches the neighbour, or the screen's edge, on both sides.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "composition/forme.h"
#include "gate/parental_gate.h"
#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/scene_object.h"
#include "support/shipped_scene.h"

namespace pavo {
namespace {

constexpr double kPixelsParMm = 5.9;
constexpr double kPixelsParUniteDeReference = 72; // 1280 × 800 showing 17.78 × 11.1 units
constexpr double kEnfantMm = 20, kAdulteMm = 10;

struct Ecran {
    int w, h;
};
const Ecran kEcrans[] = {{800, 600}, {1280, 800}, {1920, 1080}, {2400, 1080}};
const Ecran kPortrait{720, 1280};

std::string nomEcran(const Ecran& e) {
    return std::to_string(e.w) + "x" + std::to_string(e.h);
}

// Pixels a world unit on a landscape screen of the two sides: the view holds 17.78 × 10.
double pixelsParUnite(const Ecran& e) {
    const double longue = std::max(e.w, e.h), courte = std::min(e.w, e.h);
    return std::min(longue / (160.0 / 9), courte / 10);
}

// What one target needs, in pixels of its screen.
double besoin(const Ecran& e, double mm) {
    return mm * kPixelsParMm / kPixelsParUniteDeReference * pixelsParUnite(e);
}

// The shipped scene on a screen of the given size, and a finger on it.
struct Jeu : test::ShippedScene {
    Input input;

    explicit Jeu(const Ecran& e) : ShippedScene(7) {
        platform.screenWidth = e.w;
        platform.screenHeight = e.h;
        attends(4);
    }
    void image() { scene->frame(1 / 60.f, input, nullptr); }
    void attends(double s) {
        for (int i = 0; i < int(s * 60); ++i)
            image();
    }
    Vec2 pixel(Vec2 monde) const {
        return scene->mainCamera()->worldToScreen({monde.x, monde.y, 0}).xy();
    }
    void tape(Vec2 monde) {
        input.pointer = pixel(monde);
        input.pointerDown = true;
        image();
        input.pointerDown = false;
        image();
        attends(1);
    }
    void tape(const std::string& chemin) { tape(objet(chemin)->position().xy()); }
    void glisse(Vec2 de, Vec2 a) {
        input.pointer = pixel(de);
        input.pointerDown = true;
        for (int i = 0; i <= 20; ++i) {
            const float t = float(i) / 20;
            input.pointer = pixel({de.x + (a.x - de.x) * t, de.y + (a.y - de.y) * t});
            image();
        }
        input.pointerDown = false;
        image();
        attends(2);
    }
    SceneObject* objet(const std::string& chemin) const {
        SceneObject* trouve = nullptr;
        scene->forEach([&](SceneObject& o) {
            if (!trouve && o.path() == chemin) trouve = &o;
        });
        return trouve;
    }
    // The shown palette shapes lying wholly in view, lowest first.
    std::vector<SceneObject*> formesDeLaPalette() const {
        std::vector<SceneObject*> out;
        const Camera* cam = scene->mainCamera();
        const Vec3 bas = cam->viewportToWorld({0, 0, 0}), haut = cam->viewportToWorld({1, 1, 0});
        for (auto& c : objet("Menu/Menu_forme")->children()) {
            auto* f = c->getComponent<_forme>();
            if (!f || !f->montreeDansLeMenu() || !f->zone_appui) continue;
            const WorldBox b = f->zone_appui->worldBox();
            const float y = c->position().y, demi = (b.max.y - b.min.y) / 2;
            if (y - demi >= std::min(bas.y, haut.y) && y + demi <= std::max(bas.y, haut.y))
                out.push_back(c.get());
        }
        std::sort(out.begin(), out.end(),
                  [](auto* a, auto* b) { return a->position().y < b->position().y; });
        return out;
    }
};

// One target of a screen and what it needs; a neighbour alone (a palette shape hidden
// behind the hat or beyond the view) is not measured, it only takes its room.
struct Cible {
    SceneObject* objet;
    double mm;
    bool voisinSeulement = false;
};

// Whether a press area of another target (shown or hidden) holds the world point: the room
// a neighbour takes.
bool chezUnVoisin(const std::vector<Cible>& cibles, const SceneObject* soi, Vec2 monde) {
    for (const Cible& c : cibles) {
        if (c.objet == soi) continue;
        for (auto& comp : c.objet->components())
            if (auto* col = dynamic_cast<Collider*>(comp.get()))
                if (col->isActiveAndEnabled() && col->containsWorld(monde)) return true;
    }
    return false;
}

// Along one axis, from the target's middle: how many pixels a press reaches it, and
// whether each end is a neighbour's room or the screen's edge.
struct Etendue {
    int pixels = 0;
    bool bornee[2] = {false, false};
};

Etendue mesure(const Jeu& jeu, const std::vector<Cible>& cibles, const Cible& cible, Vec2 axe) {
    const Camera* cam = jeu.scene->mainCamera();
    const Vec2 centre = jeu.pixel(cible.objet->position().xy());
    const int w = jeu.platform.screenWidth, h = jeu.platform.screenHeight;
    Etendue e;
    for (int sens = 0; sens < 2; ++sens) {
        const float s = sens == 0 ? -1.f : 1.f;
        for (int k = 1; k < 2000; ++k) {
            const Vec2 p{centre.x + s * axe.x * float(k), centre.y + s * axe.y * float(k)};
            if (p.x < 0 || p.y < 0 || p.x > float(w) || p.y > float(h)) {
                e.bornee[sens] = true; // the screen's edge
                break;
            }
            const Vec2 monde = cam->screenToWorld({p.x, p.y, 0}).xy();
            if (jeu.scene->pressTargetAt(monde) != cible.objet) {
                e.bornee[sens] = chezUnVoisin(cibles, cible.objet, monde);
                break;
            }
            ++e.pixels;
        }
    }
    return e;
}

// Each target takes a press on its middle, and its press area is what it needs across and
// along the screen, or fills the room its neighbours leave.
void verifie(const Jeu& jeu, const Ecran& ecran, const std::string& ecranNom,
             const std::vector<Cible>& cibles) {
    ASSERT_FALSE(cibles.empty()) << ecranNom;
    for (const Cible& c : cibles) {
        if (c.voisinSeulement) continue;
        SCOPED_TRACE(ecranNom + ": " + c.objet->path());
        ASSERT_EQ(jeu.scene->pressTargetAt(c.objet->position().xy()), c.objet)
            << "a press on its middle reaches it";
        const double voulu = besoin(ecran, c.mm);
        for (Vec2 axe : {Vec2{1, 0}, Vec2{0, 1}}) {
            const Etendue e = mesure(jeu, cibles, c, axe);
            const bool assez = e.pixels + 1 >= voulu;
            const bool remplit = e.bornee[0] && e.bornee[1];
            EXPECT_TRUE(assez || remplit)
                << (axe.x != 0 ? "across: " : "along: ") << e.pixels + 1 << " px ("
                << (e.pixels + 1) / pixelsParUnite(ecran) * kPixelsParUniteDeReference /
                       kPixelsParMm
                << " mm at the reference), " << voulu << " px needed, ends "
                << (e.bornee[0] ? "bounded" : "free") << "/" << (e.bornee[1] ? "bounded" : "free");
        }
    }
}

void ajoute(std::vector<Cible>& cibles, SceneObject* o, double mm = kEnfantMm) {
    ASSERT_NE(o, nullptr);
    cibles.push_back({o, mm});
}

// The drawing screen: the hat, the palette's shapes, the tutorial's buttons when shown, and
// a shape dropped on the sheet by a drag from between two shapes of the column.
void verifieLeDessin(Jeu& jeu, const Ecran& ecran) {
    const std::string nom = nomEcran(ecran);
    SceneObject* chapeau = jeu.objet("Chapeau/Bouton_principal");

    // The drawing screen: the hat, the palette's shapes, the tutorial's start button,
    // and a shape dropped on the sheet.
    std::vector<SceneObject*> palette = jeu.formesDeLaPalette();
    ASSERT_GE(palette.size(), 5u);
    // Between two shapes of the column, a press goes to the nearer one, and a drag
    // from there takes it.
    SceneObject *bas = palette[1], *haut = palette[2];
    const float bordBas = bas->position().y + bas->getComponent<_forme>()->tailleDansLeMenu / 20;
    const float bordHaut = haut->position().y - haut->getComponent<_forme>()->tailleDansLeMenu / 20;
    const float x = bas->position().x, milieu = (bordBas + bordHaut) / 2;
    EXPECT_EQ(jeu.scene->pressTargetAt({x, milieu - 0.01f}), bas);
    EXPECT_EQ(jeu.scene->pressTargetAt({x, milieu + 0.01f}), haut);
    const std::string pris = haut->getComponent<_forme>()->forme;
    jeu.glisse({x, milieu + 0.01f}, {2, 2});
    palette = jeu.formesDeLaPalette();
    std::vector<Cible> dessin;
    ajoute(dessin, chapeau);
    for (const char* bouton : {"Tuto/BoutonCommencer", "Tuto/BoutonPasser"})
        if (SceneObject* b = jeu.objet(bouton); b && b->activeInHierarchy()) ajoute(dessin, b);
    for (SceneObject* o : palette)
        ajoute(dessin, o);
    for (auto& o : jeu.objet("Menu/Menu_forme")->children())
        if (std::find(palette.begin(), palette.end(), o.get()) == palette.end())
            dessin.push_back({o.get(), kEnfantMm, true});
    ASSERT_EQ(jeu.objet("Feuille/Formes")->children().size(), 1u) << "the drag took one";
    EXPECT_EQ(jeu.objet("Feuille/Formes")->children().front()->getComponent<_forme>()->forme, pris);
    ajoute(dessin, jeu.objet("Feuille/Formes")->children().front().get());
    verifie(jeu, ecran, nom + " drawing", dessin);
}

// The drawing screen, the open menu, the share strip after a photo, the parental gate the
// strip's letter asks for, and the album, one after the other as a child goes through them.
void verifieTousLesEcrans(const Ecran& ecran) {
    {
        const std::string nom = nomEcran(ecran);
        SCOPED_TRACE(nom);
        Jeu jeu(ecran);
        SceneObject* chapeau = jeu.objet("Chapeau/Bouton_principal");
        verifieLeDessin(jeu, ecran);
        if (::testing::Test::HasFatalFailure()) return;

        // The open menu: its five buttons with their labels, the album's round button.
        jeu.tape(chapeau->position().xy());
        std::vector<Cible> menu;
        ajoute(menu, chapeau);
        for (auto& b : jeu.objet("Menu_principal")->children())
            ajoute(menu, b.get());
        ajoute(menu, jeu.objet("Menu_album/Bouton_ouvrir_album"));
        ASSERT_EQ(menu.size(), 7u);
        verifie(jeu, ecran, nom + " menu", menu);

        // The share strip, come up after a photo.
        jeu.tape(jeu.objet("Menu_principal/enregistrer")->position().xy());
        jeu.attends(4);
        std::vector<Cible> strip;
        ajoute(strip, chapeau);
        const Camera* cam = jeu.scene->mainCamera();
        // Frames drawn without a renderer read no screen, so the photo is not written and the
        // parent's warning of a lost picture shows beside the child's buttons: a target for
        // an adult.
        bool avertissement = false;
        for (auto& b : jeu.objet("Fenetres/FenetrePartager/Boutons")->children()) {
            const Vec3 v = cam->worldToViewport(b->position());
            if (!b->activeInHierarchy() || v.x <= 0 || v.x >= 1 || v.y <= 0 || v.y >= 1) continue;
            const bool adulte = b->name() == "Bouton_non_enregistre";
            avertissement = avertissement || adulte;
            ajoute(strip, b.get(), adulte ? kAdulteMm : kEnfantMm);
        }
        EXPECT_TRUE(avertissement) << "no photo without a screen to read";
        ASSERT_EQ(strip.size(), 7u) << "the hat, the strip's five buttons and the warning";
        verifie(jeu, ecran, nom + " share strip", strip);

        // The parental gate, asked for by the strip's letter: its digits are for adults.
        jeu.tape("Fenetres/FenetrePartager/Boutons/Bouton_envoyer");
        ASSERT_TRUE(jeu.objet("ParentalGate")->getComponent<_parentalGate>()->estAfficher);
        std::vector<Cible> gate;
        ajoute(gate, chapeau);
        ajoute(gate, jeu.objet("ParentalGate/BoutonAnnuler"));
        for (auto& b : jeu.objet("ParentalGate/Boutons")->children())
            ajoute(gate, b.get(), kAdulteMm);
        ASSERT_EQ(gate.size(), 12u);
        verifie(jeu, ecran, nom + " gate", gate);
        // The word under the cancel takes the press too.
        const Vec3 mot = jeu.objet("ParentalGate/BoutonAnnuler/Texte")->position();
        EXPECT_EQ(jeu.scene->pressTargetAt(mot.xy()), jeu.objet("ParentalGate/BoutonAnnuler"));
        jeu.tape("ParentalGate/BoutonAnnuler");

        // The album, from the strip: its previews.
        jeu.tape("Fenetres/FenetrePartager/Boutons/Bouton_album");
        jeu.attends(2);
        std::vector<Cible> album;
        ajoute(album, chapeau);
        for (auto& a : jeu.objet("Fenetres/FenetreOuvrir")->children())
            if (a->activeInHierarchy() && a->getComponent<Collider>()) ajoute(album, a.get());
        ASSERT_GE(album.size(), 2u) << "the hat and the picture just taken";
        verifie(jeu, ecran, nom + " album", album);
    }
}

TEST(PressAreas, EveryTargetOfEveryScreenIsBigEnoughForAFingerOnEveryScreenShape) {
    for (const Ecran& ecran : kEcrans) {
        verifieTousLesEcrans(ecran);
        if (HasFatalFailure()) return;
    }
}

// A portrait window is a device held upright: the view turns, the interface stands in
// portrait, and every screen's targets keep the sizes of a landscape window.
TEST(PressAreas, APortraitWindowKeepsEveryScreensLandscapeSizes) {
    {
        Jeu jeu(kPortrait);
        EXPECT_TRUE(jeu.scene->mainCamera()->turned());
    }
    verifieTousLesEcrans(kPortrait);
}

// The throw-away edge is the view's left edge with a unit's band inside it: the screen's
// left side in a landscape window, its top in a portrait one, the same 72 pixels deep in
// both. A shape dropped just inside the band is thrown away, one dropped just beyond it
// stays on the sheet; the trash comes in at that edge while the shape is held.
TEST(PressAreas, TheThrowAwayEdgeIsTheViewsLeftEdgeInEitherWindowShape) {
    struct Cas {
        Ecran ecran;
        double profondeur; // pixels from the edge the child throws to
        bool jetee;
    };
    const Cas cas[] = {{{1280, 720}, 60, true},
                       {{1280, 720}, 84, false},
                       {kPortrait, 60, true},
                       {kPortrait, 84, false}};
    for (const Cas& c : cas) {
        const bool portrait = c.ecran.h > c.ecran.w;
        SCOPED_TRACE(nomEcran(c.ecran) + " at " + std::to_string(c.profondeur) + " px");
        Jeu jeu(c.ecran);
        const std::vector<SceneObject*> palette = jeu.formesDeLaPalette();
        ASSERT_FALSE(palette.empty());
        // Clear of the tutorial's buttons, which would take the next press.
        jeu.glisse(palette.front()->position().xy(), {-1, 2.5f});
        SceneObject* formes = jeu.objet("Feuille/Formes");
        ASSERT_EQ(formes->children().size(), 1u);
        SceneObject* forme = formes->children().front().get();
        // Along the screen's middle, `profondeur` pixels in from the edge; the screen's
        // pixels count up from its bottom.
        const float d = float(c.profondeur), w = float(c.ecran.w), h = float(c.ecran.h);
        const Vec2 pixel = portrait ? Vec2{w / 2, h - d} : Vec2{d, h / 2};
        const Vec2 bord = jeu.scene->mainCamera()->screenToWorld({pixel.x, pixel.y, 0}).xy();
        // Held there, before the release: the trash stands at the same edge of the screen.
        const Vec2 de = forme->position().xy();
        jeu.input.pointer = jeu.pixel(de);
        jeu.input.pointerDown = true;
        for (int i = 0; i <= 20; ++i) {
            const float t = float(i) / 20;
            jeu.input.pointer = jeu.pixel({de.x + (bord.x - de.x) * t, de.y + (bord.y - de.y) * t});
            jeu.image();
        }
        jeu.attends(1.5);
        const Vec2 poubelle = jeu.pixel(jeu.objet("Place_poubelle/Poubelle")->position().xy());
        EXPECT_LT(portrait ? h - poubelle.y : poubelle.x, 2 * kPixelsParUniteDeReference)
            << "the trash at the edge: " << poubelle.x << ", " << poubelle.y;
        EXPECT_NEAR(portrait ? poubelle.x : poubelle.y, (portrait ? c.ecran.w : c.ecran.h) / 2.0,
                    2 * kPixelsParUniteDeReference);
        jeu.input.pointerDown = false;
        jeu.image();
        jeu.attends(2);
        EXPECT_EQ(formes->children().size(), c.jetee ? 0u : 1u);
    }
}

} // namespace
} // namespace pavo
