#include "album/feuille_en_cours.h"

#include "album/charger.h"
#include "album/dessin_enregistrer.h"
#include "album/dessin_lu.h"
#include "composition/forme.h"
#include "frame/noms_de_la_scene.h"
#include "frame/sound.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/prefs.h"

namespace pavo {

PAVO_REGISTER(_feuilleEnCours);

namespace {

// The shape on the sheet that `o` holds, unless it is going: thrown away, or destroyed (a
// reopening that replaces it destroys it). A shape hidden under the open album is still
// the child's: the sheet kept is the sheet under it.
_forme* formePosee(SceneObject& o) {
    _forme* f = o.getComponent<_forme>();
    if (!f || o.destroyed() || f->dansLeMenu || f->dansLaPoubelle) return nullptr;
    return f;
}

} // namespace

const OpTable& _feuilleEnCours::operations() const {
    static const OpTable t = Ops<_feuilleEnCours>()
                                 .op("restaurer", &_feuilleEnCours::restaurer)
                                 .op("afficheLesDessins", &_feuilleEnCours::afficheLesDessins)
                                 .op("efface", &_feuilleEnCours::efface)
                                 .op("oublie", &_feuilleEnCours::oublie)
                                 .table();
    return t;
}

void _feuilleEnCours::fields(FieldVisitor& f) {
    f("forme", forme);
    f("sound_retour", sound_retour);
    f.state("suivie", suivie);
    f.state("enregistree", enregistree);
}

void _feuilleEnCours::update() {
    if (!suivie) return;
    // Looked at once the whole frame has run: a shape let go at the edge is thrown away
    // by its own update, which may come after this one, and would be kept for a frame.
    Ref<_feuilleEnCours> moi(this);
    scene().atEndOfFrame([moi] {
        if (_feuilleEnCours* f = moi.get()) f->ecritSiElleAChange();
    });
}

void _feuilleEnCours::ecritSiElleAChange() {
    if (uneFormeEstTenue()) return;
    if (dejaEcrite_ && scene().clock().elapsedLessThan(derniereEcriture_, kIntervalle)) return;
    const std::string record = recordDeLaFeuille();
    if (record != enregistree) ecrit(record);
}

void _feuilleEnCours::onDestroy() {
    if (!suivie) return;
    const std::string record = recordDeLaFeuille();
    if (record != enregistree) ecrit(record);
}

void _feuilleEnCours::restaurer(float attente) {
    if (suivie) return;
    suivie = true;
    enregistree = scene().prefs().getString(std::string(kCle));
    // A picture already begun (reopened from the album before the rating page closed) is
    // the child's newer work: it is the one kept from now on.
    if (!recordDeLaFeuille().empty()) return;
    const DessinLu lu = DessinLu::lis(enregistree);
    if (lu.formes.empty()) return;
    Log::info("feuille en cours : " + std::to_string(lu.formes.size()) + " formes reviennent");
    for (SceneObject* o : _charger::poseLesFormes(scene(), forme, lu.formes, false))
        revenues_.emplace_back(o);
    if (revenues_.empty()) return;
    Sound::play(scene(), sound_retour.clip, kVolumeRetour, {0, 0, 0});
    invoke("afficheLesDessins", attente);
}

void _feuilleEnCours::afficheLesDessins() {
    float delai = 0;
    for (const ObjectRef& ref : revenues_) {
        SceneObject* o = ref.get();
        // A shape the child holds gets its drawing when it is put down.
        if (!o || o == scene().pointerTarget()) continue;
        _forme* posee = formePosee(*o);
        if (!posee) continue;
        posee->afficheDessin(false, delai, false);
        delai += kEcartDessins;
    }
    revenues_.clear();
}

void _feuilleEnCours::efface() {
    revenues_.clear();
    ecrit("");
}

void _feuilleEnCours::oublie() {
    enregistree = recordDeLaFeuille();
}

std::string _feuilleEnCours::recordDeLaFeuille() const {
    SceneObject* feuille = scene().find(objets::kFeuille);
    SceneObject* conteneur = feuille ? feuille->findChild(objets::kFormes) : nullptr;
    if (!conteneur) return {};
    std::vector<FormeAEnregistrer> formes;
    for (const auto& enfant : conteneur->children()) {
        const _forme* f = formePosee(*enfant);
        if (!f) continue;
        const Vec3 p = enfant->localPosition();
        formes.push_back(
            {enfant->name(), f->formeInt, f->couleurInt, f->rotationInt, f->zoom, p.x, p.y});
    }
    // An empty sheet is kept as no record at all.
    if (formes.empty()) return {};
    return DessinEnregistrer::record("", "", "", formes);
}

bool _feuilleEnCours::uneFormeEstTenue() const {
    const SceneObject* tenue = scene().pointerTarget();
    return tenue && tenue->getComponent<_forme>();
}

void _feuilleEnCours::ecrit(const std::string& record) {
    Prefs& prefs = scene().prefs();
    // One statement each way: the store's journal makes it whole or absent after a kill.
    if (record.empty())
        prefs.deleteKey(std::string(kCle));
    else
        prefs.setString(std::string(kCle), record);
    enregistree = record;
    derniereEcriture_ = scene().clock().time;
    dejaEcrite_ = true;
}

} // namespace pavo
