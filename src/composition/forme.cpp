#include "composition/forme.h"

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>

#include "composition/dessin_de_forme.h"
#include "composition/forme_menu.h"
#include "composition/forme_types.h"
#include "frame/noms_de_la_scene.h"
#include "frame/sound.h"
#include "platform/engine/collider.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween.h"
#include "platform/files/scene_loader.h"

namespace pavo {

PAVO_REGISTER(_forme);

namespace {

// The collision layer of the shapes lying on the sheet.
constexpr int kCoucheDeLaFeuille = 9;
// The palette's band, from the screen's left edge to 2 units inside it, about the column,
// which stands 0.75 inside the edge: world units left and right of a palette shape.
constexpr float kBandeGauche = 0.75f, kBandeDroite = 1.25f;
// Seconds a thrown shape takes to shrink away.
constexpr float kDureePoubelle = 0.5f;

int auHasard(std::mt19937& random, int debut, int fin) {
    return std::uniform_int_distribution<int>(debut, fin - 1)(random);
}

// A number brought into 0..n-1; callers pass valid numbers, this only keeps a stray one
// from reading past a table.
int dansLaTable(int v, int n) {
    return ((v % n) + n) % n;
}

std::string texte(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// The first path of the polygon collider of an outline template. The template is made
// only to be read: it is switched off at once so that its collider never takes part in
// picking or physics, and it goes away at the end of the frame.
// None when the template is missing (the loader has said why) or has no outline.
std::optional<std::vector<Vec2>> cheminDuModele(Scene& scene, const std::string& chemin) {
    if (!scene.platform().resources) return std::nullopt;
    SceneObject* modele = instantiate(scene, chemin);
    if (!modele) return std::nullopt;
    modele->setActive(false);
    std::optional<std::vector<Vec2>> points;
    if (auto* poly = modele->getComponentInChildren<PolygonCollider>())
        points = poly->path;
    else
        Log::warning(chemin + ": the template has no PolygonCollider");
    modele->destroy();
    return points;
}

} // namespace

const OpTable& _forme::operations() const {
    static const OpTable t = Ops<_forme>()
                                 .op("choisirUneForme", &_forme::choisirUneForme)
                                 .op("choisirUneCouleur", &_forme::choisirUneCouleur)
                                 .op("choisirUneRotation", &_forme::choisirUneRotation)
                                 .op("choisirUneTaille", &_forme::choisirUneTaille)
                                 .op("ajouterCollider", &_forme::ajouterCollider)
                                 .op("renomme", &_forme::renomme)
                                 .op("positionne", &_forme::positionne)
                                 .op("retireDuMenu", &_forme::retireDuMenu)
                                 .op("changeCouleur", &_forme::changeCouleur)
                                 .op("tourne", &_forme::tourne)
                                 .op("poubelle", &_forme::poubelle)
                                 .op("detruit", &_forme::detruit)
                                 .op("trembleCombo", &_forme::trembleCombo)
                                 .op("choisirUnZoom", &_forme::choisirUnZoom)
                                 .table();
    return t;
}

void _forme::fields(FieldVisitor& f) {
    f("baseTaille", baseTaille);
    f("formeApercu", formeApercu);
    f("sound_sortDuMenu", sound_sortDuMenu);
    f("sound_tourne", sound_tourne);
    f("sound_change_de_couleur", sound_change_de_couleur);
    f("sound_poubelle", sound_poubelle);
    f("sound_trembleCombo", sound_trembleCombo);
    f.state("forme", forme);
    f.state("formeInt", formeInt);
    f.state("couleur", couleur);
    f.state("couleurInt", couleurInt);
    f.state("rotationInt", rotationInt);
    f.state("rotationDegree", rotationDegree);
    f.state("zoom", zoom);
    f.state("baseTailleDansMenu", baseTailleDansMenu);
    f.state("speedRotation", speedRotation);
    f.state("maxCouleur", maxCouleur);
    f.state("tailleDansLeMenu", tailleDansLeMenu);
    f.state("dansLeMenu", dansLeMenu);
    f.state("positionXDansLeMenu", positionXDansLeMenu);
    f.state("positionYDansLeMenu", positionYDansLeMenu);
    f.state("dansLaPoubelle", dansLaPoubelle);
}

void _forme::awake() {
    menuForme = scene().componentOn<_formeMenu>(objets::kMenuForme);
    dessinManager = object().getComponent<DessinDeForme>();
    choisirUneCouleur(-1);
    ++numero;
}

void _forme::update() {
    if (dansLeMenu) return;
    object().setLocalScale({baseTaille, baseTaille, 1});
    // Eases toward the target turn, the short way round: each frame covers the fraction
    // (frame time × speed) of what remains.
    float t = std::clamp(scene().clock().deltaTime * float(speedRotation), 0.f, 1.f);
    // A preview's shape turns within its miniature sheet, which turns with the album.
    float actuelle = formeApercu ? object().localEulerAngles().z : object().rotation();
    float reste = wrapDegrees(float(rotationDegree) - actuelle);
    if (formeApercu)
        object().setLocalEulerAngles({0, 0, actuelle + reste * t});
    else
        object().setRotation(actuelle + reste * t);
}

void _forme::choisirUneForme(int numeroDeLaForme) {
    choisirUneRotation(-1);
    formeInt = numeroDeLaForme == -1 ? auHasard(scene().random(), 0, kNombreDeFormes)
                                     : dansLaTable(numeroDeLaForme, kNombreDeFormes);
    choisirUneTaille();
    Vec2 e = LesFormesTaille[std::size_t(formeInt)];
    float etendue = rotationInt % 2 == 0 ? e.x : e.y;
    tailleDansLeMenu = etendue * baseTaille * baseTailleDansMenu;
    forme = std::string(LesFormes[std::size_t(formeInt)]);
    Resources* store = scene().platform().resources;
    if (auto* sprite = object().getComponent<Sprite>(); sprite && store)
        sprite->setTexture(store->texture("Forme_png/f_" + forme));
    ajouterCollider();
    renomme();
}

void _forme::choisirUneCouleur(int numeroDeLaCouleur) {
    if (numeroDeLaCouleur == -1) {
        int slot = auHasard(scene().random(), 0, int(LesCouleursAleatoires.size()));
        numeroDeLaCouleur = LesCouleursAleatoires[std::size_t(slot)];
    }
    couleurInt = dansLaTable(numeroDeLaCouleur, kNombreDeCouleurs);
    couleur = std::string(LesCouleurs[std::size_t(couleurInt)]);
    if (auto* sprite = object().getComponent<Sprite>())
        sprite->color = LesCouleursRGB[std::size_t(couleurInt)];
    renomme();
}

void _forme::choisirUneRotation(int numeroDeLaRotation) {
    if (numeroDeLaRotation == -1) {
        rotationInt = auHasard(scene().random(), 0, 4);
        rotationDegree = 90 * rotationInt;
        if (formeApercu)
            object().setLocalEulerAngles({0, 0, float(rotationDegree)});
        else
            object().setRotation(float(rotationDegree));
        return;
    }
    // A chosen turn is reached by the per-frame easing, not at once.
    rotationInt = dansLaTable(numeroDeLaRotation, 4);
    rotationDegree = 90 * rotationInt;
}

void _forme::choisirUneTaille() {
    baseTaille *= LesFormesTailleBonus[std::size_t(formeInt)];
    float s = baseTaille * baseTailleDansMenu * LesFormesTailleDansLeMenu[std::size_t(formeInt)];
    object().setLocalScale({s, s, 1});
}

void _forme::ajouterCollider() {
    if (formeApercu) return;
    std::optional<std::vector<Vec2>> points =
        cheminDuModele(scene(), "Forme_collider/collider" + forme);
    if (!points) return;
    // A kind chosen again replaces the outline instead of piling a second one on it.
    if (PolygonCollider* ancien = poly_collider.get()) {
        ancien->setEnabled(false);
        object().removeComponent(ancien);
    }
    ajouteZoneDAppui(*points);
    auto* poly = object().addComponent<PolygonCollider>();
    poly->setPath(std::move(*points));
    poly_collider = poly;
}

void _forme::ajouteZoneDAppui(const std::vector<Vec2>& contour) {
    if (contour.empty()) return;
    contourBas_ = contourHaut_ = contour[0];
    for (Vec2 p : contour) {
        contourBas_ = {std::min(contourBas_.x, p.x), std::min(contourBas_.y, p.y)};
        contourHaut_ = {std::max(contourHaut_.x, p.x), std::max(contourHaut_.y, p.y)};
    }
    BoxCollider* zone = zone_appui.get();
    if (!zone) zone = object().addComponent<BoxCollider>();
    zone->isTrigger = true;
    zone->pressArea = true;
    zone_appui = zone;
    ajusteZoneDAppui();
}

// A thin bar or the hollow of a tunnel is hard for a small finger to hit. In the palette a
// press anywhere in the shape's slot, across the band the column scrolls in, takes it: the
// slots touch, so a press between two shapes goes to the nearer one. On the sheet a press
// anywhere on the picture's box, at least a fingertip across, takes it. The box takes part
// in nothing else, and a press that also lands on another shape's own outline goes there.
void _forme::ajusteZoneDAppui() {
    BoxCollider* zone = zone_appui.get();
    if (!zone) return;
    if (dansLeMenu) {
        const float echelle = std::abs(object().localScale().x);
        if (!(echelle > 0)) return;
        const float marge = menuForme ? menuForme->margeEntreLesFormes : 0.05f;
        Vec2 taille{kBandeGauche + kBandeDroite, tailleDansLeMenu / 10 + marge};
        // The band lies along the world's x; the shape's own axes are turned by its
        // quarter turns.
        const float d = (kBandeDroite - kBandeGauche) / 2;
        const Vec2 decalages[4] = {{d, 0}, {0, -d}, {-d, 0}, {0, d}};
        const Vec2 decalage = decalages[dansLaTable(rotationInt, 4)];
        if (rotationInt % 2 != 0) std::swap(taille.x, taille.y);
        zone->size = {taille.x / echelle, taille.y / echelle};
        zone->offset = {decalage.x / echelle, decalage.y / echelle};
        return;
    }
    const float echelle = std::abs(baseTaille);
    const float minimum = echelle > 0 ? kZoneDAppuiMinimale / echelle : 0;
    zone->size = {std::max(contourHaut_.x - contourBas_.x, minimum),
                  std::max(contourHaut_.y - contourBas_.y, minimum)};
    zone->offset = (contourBas_ + contourHaut_) * 0.5f;
}

void _forme::montreDansLeMenu(bool visible) {
    if (visible == montree_) return;
    montree_ = visible;
    if (auto* sprite = object().getComponent<Sprite>()) sprite->rendererEnabled = visible;
    if (Collider* c = poly_collider.get()) c->pressable = visible;
    if (Collider* c = zone_appui.get()) c->pressable = visible;
}

void _forme::renomme() {
    object().setName("+" + forme + couleur + std::to_string(numero));
}

void _forme::positionne() {
    object().setLocalPosition({positionXDansLeMenu, positionYDansLeMenu, 0});
}

void _forme::replaceSiBesoin(bool nouvelleCouleur) {
    if (_formeMenu* menu = menuForme.get()) {
        float h = menu->hauteurDuMenu;
        float y = object().position().y;
        if (y > h / 1.73f) {
            positionYDansLeMenu -= h - 0.1f;
            if (nouvelleCouleur) choisirUneCouleur(-1);
        } else if (y < h / -2.4f) {
            positionYDansLeMenu += h - 0.1f;
            if (nouvelleCouleur) choisirUneCouleur(-1);
        }
    }
    positionne();
}

void _forme::retireDuMenu() {
    retireDuMenuSansSon();
    joueUnDe(sound_sortDuMenu);
}

void _forme::retireDuMenuSansSon() {
    zoom = -1;
    Log::info("sort|zoom:" + texte(zoom));
    object().setLocalScale({0, 0, 0});
    object().setLayer(kCoucheDeLaFeuille);
    dansLeMenu = false;
    montreDansLeMenu(true);
    ajusteZoneDAppui();
    if (SceneObject* feuille = scene().find(objets::kFeuille))
        if (SceneObject* formes = feuille->findChild(objets::kFormes))
            object().setParent(formes, true);
    if (_formeMenu* menu = menuForme.get()) menu->retireFormeDuMenu(&object());
    object().setLocalScale({baseTaille, baseTaille, 1});
}

void _forme::changeCouleur() {
    int suivante = couleurInt + 1;
    if (suivante == maxCouleur) suivante = 0;
    choisirUneCouleur(suivante);
    joue(sound_change_de_couleur);
}

void _forme::tourne() {
    rotationInt = (rotationInt + 1) % 4;
    rotationDegree = 90 * rotationInt;
    joueUnDe(sound_tourne);
}

void _forme::afficheDessin(bool, float delay, bool apercu) {
    // A turn of the device redraws every placed shape, also one on its way out: its pop
    // would stand it up again at full size.
    if (dansLaPoubelle) return;
    if (DessinDeForme* dm = dessinManager.get())
        dm->chercheEtAfficheDessin(forme, couleur, rotationInt, false, apercu, delay);
}

void _forme::poubelle() {
    dansLaPoubelle = true;
    joue(sound_poubelle);
    // Switched off now so that the shape stops reacting at once; removed at the frame's end.
    for (auto& c : object().components())
        if (auto* collider = dynamic_cast<Collider*>(c.get())) {
            collider->setEnabled(false);
            object().removeComponent(collider);
        }
    // A drawing still waiting from the last drop was asked for the shape on the sheet.
    if (DessinDeForme* dm = dessinManager.get()) dm->annuleAffichage();
    scene().tweens().scaleTo(object(), Axes::xy(0, 0), {.duration = kDureePoubelle});
    // The shape goes when its time is up, not when the shrink ends: another scale tween
    // would end the shrink and keep the shape for good.
    invoke("detruit", kDureePoubelle);
}

void _forme::detruit() {
    if (_formeMenu* menu = menuForme.get())
        menu->detruitForme(&object());
    else
        object().destroy(); // without a palette nobody else would ever remove it
}

void _forme::trembleCombo() {
    scene().tweens().shakeRotation(object(), 20, {.duration = 0.3f});
    joue(sound_trembleCombo, 0.3f);
}

void _forme::choisirUnZoom(int valeurDuZoom) {
    zoom = float(valeurDuZoom);
}

void _forme::joue(const SoundRef& son, float volume) {
    Sound::play(scene(), son.clip, volume, object().position());
}

void _forme::joueUnDe(const std::vector<SoundRef>& sons) {
    if (sons.empty()) return;
    joue(sons[std::size_t(auHasard(scene().random(), 0, int(sons.size())))]);
}

} // namespace pavo
