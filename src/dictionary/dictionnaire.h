#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/records.h"
#include "platform/component.h"

namespace pavo {

class AudioClip;
class Resources;
class Texture;

/// The shape dictionary: loads the document "dictionnaire" when the scene starts, prepares
/// one entry per frame and answers the lookups. The lookups are static so that any
/// component can use them once the scene has started.
class Dictionnaire : public Component {
    PAVO_COMPONENT(Dictionnaire)
public:
    /// The loaded document; none before the first start and when the text did not read.
    static inline std::optional<RootXML> dictionnaire;
    /// Resolved combinations of all entries, in preparation order.
    static inline std::vector<Combinaison> Combinaisons;
    /// Index of the next entry to prepare.
    static inline int numero = 0;
    /// True while entries remain to be prepared.
    static inline bool chargement_en_cours = false;

    /// Scene setting: whether the preparation resolves the entries' combinations.
    bool DEBUG_autorise_combo = false;

    void fields(FieldVisitor& f) override;
    /// At scene start: reads the document and begins the preparation.
    void start() override;
    /// Each frame from the start frame on: prepares the next entry, if any remains.
    void update() override;
    void onDestroy() override;

    /// The first entry whose key equals `nom` exactly, or null. Valid while the document
    /// is loaded (the whole run).
    static const FormeXML* trouveDansLeDico(std::string_view nom);
    /// The entry's drawing image, loaded anew from the resource store on each call; null
    /// when `forme` is null, names no image or the image is missing. `combo` is unused.
    static std::shared_ptr<Texture> trouveLeFichierPNG(const FormeXML* forme, int combo);
    /// The entry's sound, loaded anew on each call; null when `forme` is null, has no
    /// sound name (yet) or the sound is missing.
    static std::shared_ptr<AudioClip> trouveLeFichierSON(const FormeXML* forme);
    /// The first association whose id equals `id`, or null.
    static const AssociationXML* trouveAssociation(std::string_view id);
    /// The first resolved combination whose id equals `id`, or null.
    static const Combinaison* trouveLaCombi(std::string_view id);

    /// Back to the state before any scene started, for a fresh run in the same process.
    static void reset();

private:
    void prepare(FormeXML& forme, int i);

    /// The resource store of the running scene, for the image and sound lookups.
    static inline Resources* resources_ = nullptr;
};

} // namespace pavo
