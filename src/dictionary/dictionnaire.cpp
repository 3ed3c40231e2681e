#include "dictionary/dictionnaire.h"

#include <string>

#include "frame/noms_de_la_scene.h"
#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(Dictionnaire);

Dictionnaire* Dictionnaire::GetInstance(Scene& scene) {
    return scene.componentOn<Dictionnaire>(objets::kDictionnaire);
}

void Dictionnaire::fields(FieldVisitor& f) {
    f("DEBUG_autorise_combo", DEBUG_autorise_combo);
    f.state("numero", numero);
    f.state("chargement_en_cours", chargement_en_cours);
}

void Dictionnaire::start() {
    resources_ = scene().platform().resources;
    // A document that did not read leaves an empty dictionary: every lookup gives none
    // and the preparation ends in its first frame.
    std::optional<std::string> text;
    if (resources_) text = resources_->text("dictionnaire");
    Combinaisons.clear(); // they point into the document about to be replaced
    dictionnaire = text ? RootXML::LoadFromText(*text) : std::nullopt;
    numero = 0;
    chargement_en_cours = true;
    TradManager::GetInstance(scene());
}

void Dictionnaire::update() {
    int n = dictionnaire ? int(dictionnaire->Formes.size()) : 0;
    if (numero >= n) chargement_en_cours = false;
    if (!chargement_en_cours) return;
    prepare(dictionnaire->Formes[std::size_t(numero)], numero);
    ++numero;
}

void Dictionnaire::prepare(FormeXML& forme, int i) {
    forme.index = i;
    // Only an absent sound takes the image's name; an empty one means "no sound".
    if (!forme.son) forme.son = forme.png;
    if (!DEBUG_autorise_combo || forme.combos.empty()) return;
    forme.comboName.clear();
    for (const ComboXML& c : forme.combos) {
        forme.comboName.push_back(c.id.value_or(""));
        Combinaison k{&forme, c.png, c.id, {}, {}, c.distance, false};
        // A combo naming no association keeps its own data and the preparation goes on.
        if (const AssociationXML* a = c.id ? trouveAssociation(*c.id) : nullptr) {
            k.target = a->target;
            k.position = a->position;
            k.symetrie = a->symetrie;
        }
        Combinaisons.push_back(std::move(k));
    }
}

const FormeXML* Dictionnaire::trouveDansLeDico(std::string_view nom) const {
    if (!dictionnaire) return nullptr;
    for (const FormeXML& f : dictionnaire->Formes)
        if (f.nom == nom) return &f;
    return nullptr;
}

std::shared_ptr<Texture> Dictionnaire::trouveLeFichierPNG(const FormeXML* forme,
                                                          int /*combo*/) const {
    // An empty name would name the folder itself, never an image.
    if (!forme || !forme->png || forme->png->empty() || !resources_) return nullptr;
    return resources_->texture("Dessin_png/" + *forme->png);
}

std::shared_ptr<AudioClip> Dictionnaire::trouveLeFichierSON(const FormeXML* forme) const {
    // "Sons/" alone names the folder, not a sound: an empty name finds nothing.
    if (!forme || !forme->son || forme->son->empty() || !resources_) return nullptr;
    return resources_->sound("Sons/" + *forme->son);
}

const AssociationXML* Dictionnaire::trouveAssociation(std::string_view id) const {
    if (!dictionnaire) return nullptr;
    for (const AssociationXML& a : dictionnaire->Associations)
        if (a.id == id) return &a;
    return nullptr;
}

const Combinaison* Dictionnaire::trouveLaCombi(std::string_view id) const {
    for (const Combinaison& c : Combinaisons)
        if (c.id == id) return &c;
    return nullptr;
}

} // namespace pavo
