#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/records.h"
#include "platform/engine/component.h"

namespace pavo {

class AudioClip;
class Resources;
class Scene;
class Texture;

/// The shape dictionary: loads the document "dictionnaire" when the scene starts, prepares
/// one entry per frame and answers the lookups. Each scene holds its own, on its object
/// "Dictionnaire"; any component reaches it through `GetInstance(scene)`.
class Dictionnaire : public Component {
    PAVO_COMPONENT(Dictionnaire)
public:
    /// The loaded document; none before the start and when the text did not read.
    std::optional<RootXML> dictionnaire;
    /// Resolved combinations of all entries, in preparation order.
    std::vector<Combinaison> Combinaisons;
    /// Index of the next entry to prepare.
    int numero = 0;
    /// True while entries remain to be prepared.
    bool chargement_en_cours = false;

    /// Scene setting: whether the preparation resolves the entries' combinations.
    bool DEBUG_autorise_combo = false;

    /// The dictionary of `scene`: the component on its active object "Dictionnaire", or null.
    static Dictionnaire* GetInstance(Scene& scene);

    void fields(FieldVisitor& f) override;
    /// At scene start: reads the document and begins the preparation.
    void start() override;
    /// Each frame from the start frame on: prepares the next entry, if any remains.
    void update() override;
    /// While it prepares its entries, one a frame.
    bool needsFrames() const override { return chargement_en_cours; }

    /// The first entry whose key equals `nom` exactly, or null. Valid while this component
    /// lives (the whole scene).
    const FormeXML* trouveDansLeDico(std::string_view nom) const;
    /// The entry's drawing image from the resource store (shared with its other users); null
    /// when `forme` is null, names no image, the image is missing or the scene has not
    /// started. `combo` is unused.
    std::shared_ptr<Texture> trouveLeFichierPNG(const FormeXML* forme, int combo) const;
    /// The entry's sound from the resource store; null when `forme` is null, has no
    /// sound name (yet), the sound is missing or the scene has not started.
    std::shared_ptr<AudioClip> trouveLeFichierSON(const FormeXML* forme) const;
    /// The first association whose id equals `id`, or null.
    const AssociationXML* trouveAssociation(std::string_view id) const;
    /// The first resolved combination whose id equals `id`, or null.
    const Combinaison* trouveLaCombi(std::string_view id) const;

private:
    void prepare(FormeXML& forme, int i);

    /// The resource store of the scene, from the start on, for the image and sound lookups.
    Resources* resources_ = nullptr;
};

} // namespace pavo
