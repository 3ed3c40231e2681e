#include "recognition/phrase_manager.h"

#include "platform/registry.h"
#include "platform/scene_object.h"
#include "platform/text_label.h"

namespace pavo {

PAVO_REGISTER(_phraseManager);

void _phraseManager::fields(FieldVisitor& f) {
    f.state("dernieresPhrases", dernieresPhrases);
    f.state("dernieresPositions", dernieresPositions);
}

void _phraseManager::start() {
    texte = object().getComponent<TextLabel>();
    dernieresPhrases.clear();
    dernieresPositions.clear();
}

void _phraseManager::afficheLegende(const FormeXML*) {
    // What a caption would say for a drawing is not decided yet: the label stays as it is.
}

} // namespace pavo
