#include "app/bouton_quitter.h"

#include "app/quitter.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "translation/majuscules.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(_boutonQuitter);

void _boutonQuitter::update() {
    auto* quitter = scene().componentOn<_quitter>(objets::kMenuPrincipal);
    const int quitte = quitter && quitter->quitteAvecLaToucheRetour() ? 1 : 0;
    const std::string langue = TradManager::GetLanguage(scene());
    if (quitte == montre_ && langue == langueMontree_) return;
    montre_ = quitte;
    langueMontree_ = langue;
    montreImage(quitte != 0);
    if (SceneObject* texte = object().findChild("Texte"))
        if (auto* label = texte->getComponent<TextLabel>())
            label->text = enMajuscules(
                TradManager::GetTrad(scene(), quitte ? "toucheRetour_oui" : "toucheRetour_non"));
}

// The same cross both ways, greyed and faded when the key does nothing: the text says it in
// words, the picture at a glance.
void _boutonQuitter::montreImage(bool quitte) {
    SceneObject* image = object().findChild("Image");
    Sprite* s = image ? image->getComponent<Sprite>() : nullptr;
    if (!s) return;
    s->color = quitte ? Color{1, 1, 1, 1} : Color{0.55f, 0.55f, 0.55f, 0.6f};
}

} // namespace pavo
