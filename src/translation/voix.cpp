/*
 * Plays translated voice clips one after another and keeps the picture and text of their on/off
 * switch up to date. A request only stores its key and earliest time; a delayed call to `parle`
 * then plays the clip, or books itself again when it comes too early. The stored end time of the
 * last clip started is what holds the next one back. The switch shares no state with the voice
 * beyond what `actives` reads from the preferences.
 */
#include "translation/voix.h"

#include <algorithm>

#include "frame/noms_de_la_scene.h"
#include "frame/sound.h"
#include "platform/engine/audio.h"
#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "platform/files/prefs.h"
#include "translation/majuscules.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(_voix);
PAVO_REGISTER(_boutonVoix);

const OpTable& _voix::operations() const {
    static const OpTable t =
        Ops<_voix>().op("bascule", &_voix::bascule).op("parle", &_voix::parle).table();
    return t;
}

void _voix::bascule() {
    active(!actives());
}

void _voix::fields(FieldVisitor& f) {
    f("dossier", dossier);
    f.state("enAttente", enAttente_);
    float fin = float(finDeLaVoix_);
    f.state("finDeLaVoix", fin);
}

bool _voix::actives() const {
    return scene().prefs().getInt(Voix::kPreference, 1) != 0;
}

void _voix::active(bool oui) {
    scene().prefs().setInt(Voix::kPreference, oui ? 1 : 0);
    if (oui) return;
    // `finDeLaVoix_` is left as it is, so a voice asked for after switching back on still waits
    // for the clip already started.
    enAttente_.clear();
    cancelInvoke();
}

void _voix::dit(const std::string& cle, float delai) {
    if (cle.empty() || !actives()) return;
    enAttente_ = cle;
    momentVoulu_ = scene().clock().time + double(delai);
    prevoitLaVoix();
}

void _voix::prevoitLaVoix() {
    cancelInvoke();
    // At time 10, a delay of 0.5 with a voice ending at 12 gives max(10.5, 12) = 12, so `parle` is
    // due in 2 seconds. The outer max turns a moment already past into a delay of 0.
    const double debut = std::max(momentVoulu_, finDeLaVoix_);
    invoke("parle", float(std::max(0.0, debut - scene().clock().time)));
}

void _voix::parle() {
    if (enAttente_.empty() || !scene().platform().resources) return;
    const double maintenant = scene().clock().time;
    // The tolerance lets a call that lands a hair early speak now instead of booking one more tiny
    // wait.
    if (maintenant + Clock::kResolution < std::max(momentVoulu_, finDeLaVoix_)) {
        prevoitLaVoix();
        return;
    }
    // The language is read as the voice starts, so a switch meanwhile is heard at once.
    const std::string langue = TradManager::GetLanguage(scene());
    const std::string cle = enAttente_;
    // Emptied before the checks below: a voice that cannot play is dropped, not tried again later.
    enAttente_.clear();
    // With every sound off, no voice speaks either, not even at volume zero.
    Audio* audio = scene().platform().audio;
    if (langue.empty() || !actives() || !audio || audio->masterVolume() <= 0) return;
    auto clip = scene().resources().sound(dossier + "/" + langue + "/" + cle);
    if (!clip) return;
    finDeLaVoix_ = maintenant + double(clip->seconds());
    Sound::play(scene(), clip);
}

void _boutonVoix::update() {
    auto* voix = scene().componentOn<_voix>(objets::kVoix);
    const int on = voix && voix->actives() ? 1 : 0;
    const std::string langue = TradManager::GetLanguage(scene());
    // `montre_` starts at -1 and `on` is 0 or 1, so the first update gets past this test and fills
    // the children.
    if (on == montre_ && langue == langueMontree_) return;
    montre_ = on;
    langueMontree_ = langue;
    if (SceneObject* image = object().findChild("Image"))
        if (auto* s = image->getComponent<Sprite>()) {
            // Named only, so that the picture loads when it is first drawn.
            const char* voulue = on ? "Menu_png/bouton_son_on" : "Menu_png/bouton_son_off";
            if (s->texture.path != voulue) s->setTexture(TextureRef{voulue, nullptr});
        }
    if (SceneObject* texte = object().findChild("Texte"))
        if (auto* label = texte->getComponent<TextLabel>())
            label->text = enMajuscules(TradManager::GetTrad(scene(), on ? "voix_oui" : "voix_non"));
}

void Voix::dit(Scene& scene, const std::string& cle, float delai) {
    if (auto* v = scene.componentOn<_voix>(objets::kVoix)) v->dit(cle, delai);
}

} // namespace pavo
