#include "recognition/forme_dessin_manager.h"

#include "dictionary/dictionnaire.h"
#include "frame/noms_de_la_scene.h"
#include "frame/sound.h"
#include "platform/engine/audio.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "platform/engine/tween.h"
#include "recognition/cle.h"
#include "recognition/forme_dessin.h"
#include "recognition/phrase_manager.h"
#include "recognition/sprite_sheet.h"
#include "recognition/valeurs_orientation.h"
#include "translation/voix.h"

namespace pavo {

PAVO_REGISTER(_formeDessinManager);

namespace {

constexpr const char* kConteneurBonus = "dessinsBonus";
constexpr const char* kVide = "vide";
constexpr float kDureePop = 0.2f;

bool estDansLArbre(const SceneObject* o, const SceneObject& racine) {
    for (; o; o = o->parent())
        if (o == &racine) return true;
    return false;
}

/// An orientation number brought into 0..3 (the manager reads 9999 before its first turn).
int quartDeTour(int n) {
    return ((n % 4) + 4) % 4;
}

} // namespace

const OpTable& _formeDessinManager::operations() const {
    static const OpTable t =
        Ops<_formeDessinManager>()
            .op("effaceDessinPrincipal", &_formeDessinManager::effaceDessinPrincipal)
            .table();
    return t;
}

void _formeDessinManager::fields(FieldVisitor& f) {
    f("dessin", dessin);
    std::string entree = table && table->nom ? *table->nom : "";
    float clique = float(timeClique);
    f.state("table", entree);
    f.state("nom", nom);
    f.state("pngNomme", pngNomme);
    f.state("pos", pos);
    f.state("symetrieHorizontal", symetrieHorizontal);
    f.state("rotationEcran", rotationEcran);
    f.state("timeAvantAffichage", timeAvantAffichage);
    f.state("timeClique", clique);
    f.state("scaleEffetAffichage", scaleEffetAffichage);
    f.state("dansUnApercu", dansUnApercu);
}

void _formeDessinManager::awake() {
    trouveLesLiens();
    if (scene().platform().resources) textureVide = scene().resources().texture("Divers_png/vide");
}

void _formeDessinManager::trouveLesLiens() {
    // A template names objects by scene-wide lookup, which would reach another shape's
    // drawing: only a drawing object inside this shape is taken.
    if (!estDansLArbre(dessin.get(), object()) || dessin.get() == &object()) {
        auto* fd = object().getComponentInChildren<_formeDessin>();
        dessin = fd ? &fd->object() : nullptr;
    }
    formeDessin = dessin ? dessin->getComponent<_formeDessin>() : nullptr;
    spriteSheet = dessin ? dessin->getComponent<SpriteSheet>() : nullptr;
    Camera* camera = scene().mainCamera();
    orientationEcran = camera ? camera->object().getComponent<ValeursOrientation>() : nullptr;
}

void _formeDessinManager::update() {
    if (timeClique > 0 && scene().clock().elapsedMoreThan(timeClique, timeAvantAffichage))
        afficheDessin(nom, -1, false);
}

void _formeDessinManager::chercheEtAfficheDessin(const std::string& forme, const std::string&,
                                                 int rotation, bool, bool apercu, float delay) {
    effaceDessin(true);
    if (!orientationEcran) trouveLesLiens();
    rotationEcran = orientationEcran ? orientationEcran->orientationInt : 0;
    pos = "Bas";
    situeParRapportALHorizon();
    CleDessin cle = construitCle(forme, rotation, pos, rotationEcran);
    symetrieHorizontal = cle.symetrieHorizontal;
    nom = cle.nom;
    if (apercu) {
        afficheDessin(nom, -1, true);
        return;
    }
    timeAvantAffichage = delay + kAttenteAffichage;
    timeClique = scene().clock().time;
}

void _formeDessinManager::afficheDessinDApercu(const std::string& forme, int rotation, Vec2 place,
                                               Vec2 horizon) {
    effaceDessin(true);
    timeClique = -1;
    dansUnApercu = true;
    rotationEcran = 0;
    // The card shows the sheet as it is laid out, its up the interface's up: the key is the
    // one that sheet gives, read upright.
    pos = placeParRapportALHorizon("LandscapeLeft", place, horizon).pos;
    CleDessin cle = construitCle(forme, rotation, pos, 0);
    symetrieHorizontal = cle.symetrieHorizontal;
    nom = cle.nom;
    afficheDessin(nom, -1, true);
}

void _formeDessinManager::situeParRapportALHorizon() {
    if (!orientationEcran) return;
    Vec3 p = object().position();
    PlaceHorizon place = placeParRapportALHorizon(orientationEcran->orientation, p.xy(),
                                                  orientationEcran->positionHorizon);
    if (!place.connue) return;
    pos = place.pos;
    // Shapes higher on the screen lie deeper, so lower ones are drawn over them. The depth
    // is 1 plus the height along the up on a 16:9 landscape view; a view longer along the up
    // (a portrait interface, a tall window) is squeezed into the same span, so that a shape
    // stays behind the windows, dialogs and gate and in front of the paper.
    float z = place.z;
    if (const Camera* camera = scene().mainCamera()) {
        const Vec2 demi = camera->halfView();
        const bool portrait = orientationEcran->orientationInt % 2 == 1;
        z = 1 + (z - 1) * kDemiProfondeur / (portrait ? demi.x : demi.y);
    }
    object().setPosition({p.x, p.y, z});
}

void _formeDessinManager::afficheDessin(const std::string& cle, int comboNumero, bool apercu) {
    timeClique = -1;
    effaceDessin(false);
    const Dictionnaire* dico = Dictionnaire::GetInstance(scene());
    table = dico ? dico->trouveDansLeDico(cle) : nullptr;
    if (!table) return;
    orienteLeDessin();
    Sprite* sprite = dessin ? dessin->getComponent<Sprite>() : nullptr;
    if (sprite) sprite->textureScale = {symetrieHorizontal ? -1.f : 1.f, 1.f};
    std::string png = table->png.value_or("");
    if (!apercu) {
        float s = scaleEffetAffichage;
        scene().tweens().scaleFrom(object(), Axes::of({s, s, 0}), {.duration = kDureePop});
    }
    if (!table->DessinsBonus.empty()) creerLesDessinsBonus();
    if (sprite) sprite->rendererEnabled = false;
    if (formeDessin) formeDessin->affiche(png, dico->trouveLeFichierPNG(table, comboNumero));
    demarreLAnimation(apercu);
    if (apercu) return;
    Log::info("n : " + png + " / s : " + table->son.value_or(""));
    auto son = dico->trouveLeFichierSON(table);
    Sound::play(scene(), son, 1, object().position());
    nommeLeDessin(png, son ? son->seconds() : 0.f);
}

void _formeDessinManager::nommeLeDessin(const std::string& png, float apres) {
    // Only a drawing new to this shape is named: a turn of the device or a move that keeps
    // the same drawing says nothing again.
    if (png == pngNomme || png.empty() || png == kVide) return;
    pngNomme = png;
    if (dejaNomme) {
        dejaNomme = false;
        return;
    }
    if (auto* legendes = scene().componentOn<_phraseManager>(objets::kLegendes))
        legendes->afficheLegende(table, object(), quartDeTour(orientationActuelle()));
    Voix::dit(scene(), _phraseManager::cleDuNom(png), apres);
}

void _formeDessinManager::orienteLeDessin() {
    if (!dessin) return;
    // Upright on the screen whatever the shape's own turn: the interface's -90° per step.
    int q = quartDeTour(rotationEcran);
    redresse(*dessin.get(), float(q * 90 + (q % 2 == 1 ? 180 : 0)));
    dessin->setLocalPosition({0, 0, -0.5f});
    dessin->setLocalScale({2, 2, 0});
}

void _formeDessinManager::redresse(SceneObject& o, float tourSurLEcran) const {
    // On a card the shape holds its turn at once (it never eases there), so undoing it
    // keeps the drawing upright within the card as the card turns with the interface.
    if (dansUnApercu)
        o.setLocalEulerAngles({0, 0, -object().localEulerAngles().z});
    else
        o.setRotation(tourSurLEcran);
}

void _formeDessinManager::creerLesDessinsBonus() {
    SceneObject& conteneur = scene().create(kConteneurBonus);
    const auto& bonus = table->DessinsBonus;
    for (std::size_t i = 0; i < bonus.size(); ++i) {
        SceneObject* d = formeDessin ? formeDessin->creerDessinBonus(bonus[i], int(i)) : nullptr;
        if (d) d->setParent(&conteneur, false);
    }
    conteneur.setParent(&object(), false);
    conteneur.setLocalScale({symetrieHorizontal ? -1.f : 1.f, 1, 1});
    conteneur.setLocalPosition({0, 0, 0});
    redresse(conteneur, -90.f * float(quartDeTour(orientationActuelle())));
}

void _formeDessinManager::demarreLAnimation(bool apercu) {
    SpriteSheet* feuille = spriteSheet.get();
    if (!feuille) return;
    feuille->scaleX = symetrieHorizontal ? -1 : 1;
    if (apercu) {
        feuille->ShowSprite(15);
        return;
    }
    // From cell -2 the first step shows cell -1, and the animation ends on cell 15.
    feuille->time = 0;
    feuille->currentImg = -2;
    feuille->playing = true;
}

int _formeDessinManager::orientationActuelle() const {
    return orientationEcran ? orientationEcran->orientationInt : 0;
}

void _formeDessinManager::annuleAffichage() {
    timeClique = -1;
}

void _formeDessinManager::effaceDessin(bool) {
    effaceDessinPrincipal();
    for (const auto& enfant : object().children())
        if (enfant->name() == kConteneurBonus && !enfant->destroyed()) enfant->destroy();
}

void _formeDessinManager::effaceDessinPrincipal() {
    if (formeDessin) formeDessin->affiche(kVide, textureVide);
}

} // namespace pavo
