#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pavo {

// The records of the shape dictionary, read from its XML text. A string field holds none
// when its attribute is absent and "" when it is present but empty: the difference
// matters for `FormeXML::son`.

/// A bonus drawing laid out around an entry's drawing ("DessinBonus" element).
struct DessinBonusXML {
    std::optional<std::string> png; ///< image name under "Dessin_png/"
    int x = 0;
    int y = 0;
    int z = 0;
    int scalex = 0;
};

/// One combination of an entry ("Combo" element).
struct ComboXML {
    std::optional<std::string> png; ///< image name
    std::optional<std::string> id;  ///< the association it refers to
    int distance = 0;
};

/// An association that combinations refer to by id ("Association" element).
struct AssociationXML {
    std::optional<std::string> id;
    std::optional<std::string> target;   ///< the kind of the partner shape
    std::optional<std::string> position; ///< the side on which the partner lies
    bool symetrie = false;
};

/// One dictionary entry ("Forme" element), keyed by a recognition key.
struct FormeXML {
    std::optional<std::string> nom; ///< the recognition key, e.g. "Rond-Jaune-Bas-Grand-0"
    std::optional<std::string> png; ///< drawing image name under "Dessin_png/"
    bool poserSurLaLigne = false;
    int marge = 0;
    /// Sound name under "Sons/"; when absent the preparation gives it the `png` name.
    std::optional<std::string> son;
    std::vector<DessinBonusXML> DessinsBonus;
    std::vector<ComboXML> combos;
    /// The ids of `combos`, in order ("" for a combo without id), filled by the
    /// preparation when combinations are enabled; not in the document.
    std::vector<std::string> comboName;
    /// The entry's position in `Formes` from 0, set by the preparation; not in the document.
    int index = 0;
};

/// A combination resolved against its association by the preparation.
struct Combinaison {
    /// The entry it belongs to; valid while the dictionary that holds it is loaded.
    const FormeXML* formeXML = nullptr;
    std::optional<std::string> png;
    std::optional<std::string> id;
    std::optional<std::string> target;
    std::optional<std::string> position;
    int distance = 0;
    bool symetrie = false;
};

/// The whole dictionary document ("Root" element).
struct RootXML {
    std::vector<FormeXML> Formes;
    std::vector<AssociationXML> Associations;

    /// Reads a whole document; none, with one warning line giving the reason, when the
    /// text is not well-formed, its root is not "Root", a list is missing or an attribute
    /// does not read as its type.
    static std::optional<RootXML> LoadFromText(std::string_view text);
};

} // namespace pavo
