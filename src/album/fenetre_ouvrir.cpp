#include "album/fenetre_ouvrir.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "album/apercu.h"
#include "album/dessin_enregistrer.h"
#include "album/scrolleur_apercu.h"
#include "composition/forme.h"
#include "composition/forme_menu.h"
#include "frame/noms_de_la_scene.h"
#include "orientation/orientation_ecran.h"
#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text_label.h"
#include "platform/engine/tween.h"
#include "platform/files/prefs.h"
#include "platform/files/scene_loader.h"
#include "recognition/forme_dessin_manager.h"
#include "sharing/fenetre_partager.h"
#include "shell/aide.h"
#include "shell/bouton_principal.h"
#include "shell/zone_au_doigt.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(_fenetreOuvrir);

namespace {

// The card's press area, preview units, as the template "Apercu" makes it: a little
// smaller than its cell, so that the cards stand apart.
constexpr Vec2 kZoneDeLaCarte{8.4f, 6.6f};
// The card's picture "Fond", preview units, as the template makes it.
constexpr Vec2 kLaCarte{8.6f, 6.8f};

// A template without this child, or without a label on it, is left as it is.
void montreTexte(SceneObject& apercu, const char* nom, const std::string& texte) {
    SceneObject* o = apercu.findChild(nom);
    if (auto* label = o ? o->getComponent<TextLabel>() : nullptr) label->text = texte;
}

} // namespace

void _fenetreOuvrir::update() {
    const bool retaille = garderLaTaille();
    if (const Grille g = grilleDuMoment(); !(g == grille_)) {
        grille_ = g;
        replaceLesCartes();
    } else if (retaille) {
        borneLeScrolleur();
    }
    ajusteLesZones();
}

// Each card's press area is a fingertip across whatever scale the cards stand at: it fills
// its cell where cards stand on both sides and reaches outward where none does.
void _fenetreOuvrir::ajusteLesZones() {
    const float pasX = scale * float(largeurApercu), pasY = scale * float(hauteurApercu);
    auto voisin = [&](const SceneObject& a, float dx, float dy) {
        const Vec3 p = a.localPosition();
        for (const auto& b : object().children()) {
            if (b.get() == &a || !b->getComponent<_apercu>()) continue;
            const Vec3 q = b->localPosition();
            if (std::abs(q.x - p.x - dx) < pasX / 4 && std::abs(q.y - p.y - dy) < pasY / 4)
                return true;
        }
        return false;
    };
    for (const auto& a : object().children()) {
        auto* zone = a->getComponent<_apercu>() ? a->getComponent<BoxCollider>() : nullptr;
        if (!zone) continue;
        const Voisins v{voisin(*a, -pasX, 0), voisin(*a, pasX, 0), voisin(*a, 0, -pasY),
                        voisin(*a, 0, pasY)};
        ajusteAuDoigt(*zone, kZoneDeLaCarte, {float(largeurApercu), float(hauteurApercu)}, v);
    }
}

float _fenetreOuvrir::echelleDuConteneur() const {
    const SceneObject* conteneur = object().parent();
    const float k = conteneur ? std::abs(conteneur->lossyScale().x) : 1.f;
    return k > 0 ? k : 1.f;
}

bool _fenetreOuvrir::garderLaTaille() {
    // Standing in portrait the windows shrink to fit across the screen's short side; a card
    // half its size would be hard for a small child to know the picture by, so the album
    // keeps its landscape size and lays out fewer columns instead.
    const float k = 1.f / echelleDuConteneur();
    if (object().localScale().x == k) return false;
    object().setLocalScale({k, k, 1});
    return true;
}

_fenetreOuvrir::Grille _fenetreOuvrir::grilleDuMoment() const {
    const Grille aPlat{std::max(1, apercuParLigne), float(depart_x), float(depart_y),
                       kRangeesEnVueAPlat};
    const Camera* cam = scene().mainCamera();
    const auto* orientation = cam ? cam->object().getComponent<_orientationEcran>() : nullptr;
    const int o = orientation ? orientation->orientationInt : 0;
    if (o != 1 && o != 3) return aPlat;
    // Turned a quarter, the interface's x runs along the world's y, across the screen.
    const Vec2 demi = cam->halfView();
    return grilleDebout(demi.y, demi.x);
}

_fenetreOuvrir::Grille _fenetreOuvrir::grilleDebout(float demiTravers, float demiLong) const {
    const float pasX = scale * float(largeurApercu), pasY = scale * float(hauteurApercu);
    const Vec2 carte{scale * kLaCarte.x, scale * kLaCarte.y};
    // As many columns as the short side holds clear of the hat's band at both ends, so that
    // the grid stays in the middle; never more than landscape shows.
    const float place = 2 * (demiTravers - kBandeDuChapeau) - carte.x;
    const int tiennent = place >= 0 ? 1 + int(std::floor(place / pasX)) : 1;
    Grille g;
    g.colonnes = std::clamp(tiennent, 1, std::max(1, apercuParLigne));
    g.departX = -float(largeurApercu) * float(g.colonnes - 1) / 2;
    // The first row stands as far below the top as it does in landscape.
    const Camera* cam = scene().mainCamera();
    const float marge = (cam ? cam->orthographicSize : 5.f) - scale * float(depart_y);
    const float premiere = demiLong - marge;
    g.departY = premiere / scale;
    g.rangeesEnVue = 1 + std::max(0, int(std::floor((premiere - carte.y / 2 + demiLong) / pasY)));
    return g;
}

Vec2 _fenetreOuvrir::cellule(int p) const {
    const int n = std::max(1, grille_.colonnes);
    return {grille_.departX + float(largeurApercu * (p % n)),
            grille_.departY - float(hauteurApercu * (p / n))};
}

void _fenetreOuvrir::replaceLesCartes() {
    int p = 0;
    for (const auto& a : object().children()) {
        if (!a->getComponent<_apercu>()) continue;
        const Vec2 c = cellule(p++);
        a->setLocalPosition({scale * c.x, scale * c.y, a->localPosition().z});
    }
    const Vec2 prochaine = cellule(montres_);
    position_x = prochaine.x;
    position_y = prochaine.y;
    borneLeScrolleur();
    // The list settles within its new bound, unless a finger holds it or it waits out of
    // sight behind a reopened picture.
    _scrolleurApercu* s = scrolleurApercu.get();
    if (s && s->actif && !s->dragEnCours) s->stop();
}

// The timers call "chargeTout" and "afficheApercu" by these names. `ouvre` has two overloads, so
// the cast picks the one that takes the refresh flag.
const OpTable& _fenetreOuvrir::operations() const {
    static const OpTable t =
        Ops<_fenetreOuvrir>()
            .op("ouvre", static_cast<void (_fenetreOuvrir::*)(int)>(&_fenetreOuvrir::ouvre))
            .op("rafraichit", &_fenetreOuvrir::rafraichit)
            .op("cache", &_fenetreOuvrir::cache)
            .op("fermer", &_fenetreOuvrir::fermer)
            .op("visible", &_fenetreOuvrir::visible)
            .op("invisible", &_fenetreOuvrir::invisible)
            .op("activeFeuille", &_fenetreOuvrir::activeFeuille)
            .op("chargeTout", &_fenetreOuvrir::chargeTout)
            .op("afficheApercu", &_fenetreOuvrir::afficheApercu)
            .table();
    return t;
}

void _fenetreOuvrir::fields(FieldVisitor& f) {
    f("forme", forme);
    f("apercu", apercu);
    f("largeurApercu", largeurApercu);
    f("hauteurApercu", hauteurApercu);
    f("apercuParLigne", apercuParLigne);
    f("depart_x", depart_x);
    f("depart_y", depart_y);
    f("scale", scale);
    f("delaiEntreAffichage", delaiEntreAffichage);
    f.state("apercuSelectionner", apercuSelectionner);
    f.state("position_x", position_x);
    f.state("position_y", position_y);
    f.state("i", i);
    f.state("dessins", dessins);
}

// `cache` comes last: it shows the sheet's shapes again through `menuForme`.
void _fenetreOuvrir::start() {
    menuForme = scene().componentOn<_formeMenu>(objets::kMenuForme);
    boutonPrincipal = scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal);
    scrolleurApercu = object().getComponent<_scrolleurApercu>();
    cache();
}

void _fenetreOuvrir::ouvre(int rafraichissement) {
    // The share strip's album button sends "ouvre" to the closed album: it opens itself.
    if (!object().activeSelf()) object().setActive(true);
    cancelInvoke();
    enListe_ = false;
    if (_scrolleurApercu* s = scrolleurApercu.get()) s->stop();
    // Previews left by the share window's close are gone first: none is ever shown twice.
    detruitLesApercus();
    apercuSelectionner = nullptr;
    dessins = DessinEnregistrer::compteur(scene().prefs());
    rafraichissement_ = rafraichissement != 0;
    montres_ = 0;
    if (dessins <= 0) {
        albumVide();
        return;
    }
    fermeLaFenetrePartager();
    if (_formeMenu* m = menuForme.get()) m->desactiveToutesLesFormes();
    scene().tweens().stop(object(), TweenKind::Move);
    placeLaFenetre(0, 0);
    if (_boutonPrincipal* b = boutonPrincipal.get()) b->cacheTout(&object());
    garderLaTaille();
    grille_ = grilleDuMoment();
    const Vec2 premiere = cellule(0);
    position_x = premiere.x;
    position_y = premiere.y;
    i = dessins;
    enListe_ = true;
    // The list scrolls from the start: with many pictures it fills for seconds, and a
    // finger that drags meanwhile moves it rather than opening the card it ends on.
    if (_scrolleurApercu* s = scrolleurApercu.get()) s->initialise(0, palierDuScrolleur());
    invoke("chargeTout", delaiEntreAffichage);
}

// The 1 matters only when no record is left: `ouvre` then clicks the main button instead of
// showing the empty-album message.
void _fenetreOuvrir::rafraichit() {
    detruitLesApercus();
    ouvre(1);
}

void _fenetreOuvrir::cache() {
    cancelInvoke();
    enListe_ = false;
    detruitLesApercus();
    activeFeuille();
    object().setActive(false);
}

void _fenetreOuvrir::fermer() {
    if (_boutonPrincipal* b = boutonPrincipal.get()) b->clic();
}

void _fenetreOuvrir::visible() {
    placeLaFenetre(0, 0);
    if (_scrolleurApercu* s = scrolleurApercu.get()) s->active();
}

// The object stays active and the timer is not cancelled, so a listing under way goes on. Its
// previews are placed relative to the window and come back with it.
void _fenetreOuvrir::invisible() {
    placeLaFenetre(kHorsDeVue, kHorsDeVue);
    if (_scrolleurApercu* s = scrolleurApercu.get()) s->desactive();
}

void _fenetreOuvrir::activeFeuille() {
    if (_formeMenu* m = menuForme.get()) m->activeToutesLesFormes();
}

void _fenetreOuvrir::chargeTout() {
    afficheApercu();
    // The first run may already have found the end of the list.
    if (enListe_) invokeRepeating("afficheApercu", delaiEntreAffichage, delaiEntreAffichage);
}

void _fenetreOuvrir::afficheApercu() {
    if (!enListe_) return;
    // A record missing or damaged (a save of an older version cut short, a value that is no
    // text, a change the disk never got) is passed over: the pictures below it still show.
    std::optional<std::string> record;
    while (i > 0 && !(record = recordAMontrer(i)))
        --i;
    if (!record) {
        finDeListe();
        return;
    }
    creerApercu(*record);
    ++montres_;
    borneLeScrolleur();
    const Vec2 prochaine = cellule(montres_);
    position_x = prochaine.x;
    position_y = prochaine.y;
    --i;
}

std::optional<std::string> _fenetreOuvrir::recordAMontrer(int k) const {
    const Prefs& prefs = scene().prefs();
    const std::string cle = DessinEnregistrer::cle(k);
    const char* pourquoi = nullptr;
    const std::string record = prefs.getString(cle, "");
    if (!prefs.hasKey(cle))
        pourquoi = "absent";
    else if (!prefs.isStored(cle))
        pourquoi = "pas enregistre sur le disque";
    else if (record.empty())
        pourquoi = "vide ou pas un texte";
    else if (record.find("#n") == std::string::npos && DessinLu::lis(record).formes.empty())
        pourquoi = "illisible";
    if (!pourquoi) return record;
    Log::warning("album : " + cle + " " + pourquoi + ", passe");
    return std::nullopt;
}

void _fenetreOuvrir::finDeListe() {
    enListe_ = false;
    cancelInvoke();
    // Nothing could be shown: the album is empty, as with no record at all.
    if (montres_ == 0) {
        albumVide();
        return;
    }
    borneLeScrolleur();
}

void _fenetreOuvrir::borneLeScrolleur() {
    // Only the bound: a list gone out of sight behind a reopened picture while it filled
    // keeps its scroller off. The last row may rise to the lowest place a row shows whole.
    const int rangees = montres_ / std::max(1, grille_.colonnes);
    if (_scrolleurApercu* s = scrolleurApercu.get())
        s->borne(float(rangees - (grille_.rangeesEnVue - 1)), palierDuScrolleur());
}

float _fenetreOuvrir::palierDuScrolleur() const {
    // One step is one row as it shows on the screen: the row height in world units. A
    // step of the row height in preview units (7, nearly three rows) would let a dozen
    // pictures settle with every preview off the screen. The rows are those shown,
    // records passed over taking none. The window moves in the windows' container, whose
    // shrinking the album undoes: a row there is as much larger.
    return float(hauteurApercu) * scale / echelleDuConteneur();
}

void _fenetreOuvrir::albumVide() {
    if (rafraichissement_) {
        if (_boutonPrincipal* b = boutonPrincipal.get()) b->clic();
    } else {
        Aide::AfficheTrad(scene(), "album_vide");
    }
    cache();
}

SceneObject* _fenetreOuvrir::creerApercu(const std::string& record) {
    const DessinLu lu = DessinLu::lis(record);
    SceneObject* a = instantiate(scene(), apercu, &object());
    if (!a) return nullptr; // the template is missing; its loader said so
    a->setLocalPosition({scale * position_x, scale * position_y, 0});
    const Vec3 p = a->position();
    a->setPosition({p.x, p.y, kProfondeurApercu});
    a->setLocalEulerAngles({0, 0, 0});
    a->setLocalScale({scale, scale, 1});
    a->setName("Apercu_" + std::to_string(i) + "-" + lu.nom + "-" + lu.titre);
    if (auto* c = a->getComponent<_apercu>()) {
        c->formesString = lu.formesString;
        c->numero = i;
    }
    Log::info("affiche aper\xc3\xa7u " + lu.nom + "-" + std::to_string(i) + " ----------");
    montreTexte(*a, "Nom", "");
    montreTexte(*a, "Titre", TradManager::GetTrad(scene(), "photo_prise_le") + lu.date);
    montreTexte(*a, "Date", "");
    creerFormes(*a, lu.formesString);
    return a;
}

void _fenetreOuvrir::creerFormes(SceneObject& a, const std::string& formesString) {
    SceneObject* feuille = a.findChild("Feuille_apercu");
    if (!feuille) return;
    const Vec2 horizon = horizonDeLaFeuille();
    for (const BlocForme& bloc : DessinLu::lisLesFormes(formesString)) {
        SceneObject* o = instantiate(scene(), forme, feuille);
        _forme* f = o ? o->getComponent<_forme>() : nullptr;
        if (!f) return;
        f->dansLeMenu = false;
        f->choisirUneForme(bloc.formeInt);
        f->choisirUneCouleur(bloc.couleurInt);
        f->choisirUneRotation(bloc.rotationInt);
        f->choisirUnZoom(bloc.zoom);
        o->setLocalPosition({bloc.x, bloc.y, 0});
        // A card stands still: the shape takes its turn at once, and shows the drawing it
        // made on the sheet, so that a child knows the picture by its sun and its mouse.
        o->setLocalEulerAngles({0, 0, float(f->rotationDegree)});
        if (auto* dessin = o->getComponent<_formeDessinManager>())
            dessin->afficheDessinDApercu(f->forme, f->rotationInt, {bloc.x, bloc.y}, horizon);
    }
}

Vec2 _fenetreOuvrir::horizonDeLaFeuille() const {
    const Camera* cam = scene().mainCamera();
    const auto* orientation = cam ? cam->object().getComponent<_orientationEcran>() : nullptr;
    const Vec2 h = orientation ? orientation->positionHorizon : Vec2{};
    SceneObject* feuille = scene().find(objets::kFeuille);
    SceneObject* formes = feuille ? feuille->findChild(objets::kFormes) : nullptr;
    return formes ? formes->inverseTransformPoint(h) : h;
}

// This takes every child of the window, not just previews, so anything else placed under this
// object would go too.
void _fenetreOuvrir::detruitLesApercus() {
    for (const auto& enfant : object().children())
        enfant->destroy();
}

void _fenetreOuvrir::fermeLaFenetrePartager() {
    // Opened from the share strip, the album takes the strip's place: left open, its
    // background would catch the taps meant for the previews.
    SceneObject* fp = scene().find(objets::kFenetrePartager);
    auto* partager = componentOf<_fenetrePartager>(fp);
    if (!partager) return;
    partager->positionCacher(false);
    partager->desactive();
}

// Only x and y change; the window keeps its local depth.
void _fenetreOuvrir::placeLaFenetre(float x, float y) {
    object().setLocalPosition({x, y, object().localPosition().z});
}

} // namespace pavo
