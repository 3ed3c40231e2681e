/*
 * Fills the label of its object with translated text: awake takes the label, and onEnable relies
 * on that reference when it looks `key` up through TradManager.
 */
#include "translation/text_mesh_trad.h"

#include "frame/db.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text_label.h"
#include "translation/majuscules.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(TextMeshTrad);

void TextMeshTrad::fields(FieldVisitor& f) {
    f("key", key);
    f("toUpper", toUpper);
}

void TextMeshTrad::awake() {
    textMesh = object().getComponent<TextLabel>();
}

void TextMeshTrad::onEnable() {
    TextLabel* label = textMesh.get();
    if (!label) {
        DB::LogError("No TextMesh on game object : " + object().name());
        return;
    }
    // A key missing from the table comes back as "No traduction", shown as "NO TRADUCTION" with
    // `toUpper`.
    std::string texte = TradManager::GetTrad(scene(), key);
    label->text = toUpper ? enMajuscules(texte) : texte;
}

} // namespace pavo
