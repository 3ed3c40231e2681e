#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pavo {

/// One shape of a saved picture as its record holds it: twelve decimal digits, kind,
/// colour, turn and zoom one digit each, then x and y four digits each.
struct BlocForme {
    /// Characters in one block.
    static constexpr std::size_t kLongueur = 12;
    /// Lowest stored coordinate, that is local −40.00 world units.
    static constexpr int kPositionMin = 1000;
    /// Highest stored coordinate, that is local 49.99 world units.
    static constexpr int kPositionMax = 9999;

    int formeInt = 0;    ///< kind 0..9
    int couleurInt = 0;  ///< colour 0..4
    int rotationInt = 0; ///< counter-clockwise quarter turns 0..3
    int zoom = 0;        ///< the zoom digit 0..9
    float x = 0;         ///< local x in the sheet's shape container, world units
    float y = 0;         ///< local y in the sheet's shape container, world units

    /// The stored form of a local coordinate (world units): (c + 50) × 100 in 32-bit
    /// floats, rounded to nearest with ties to even, held within 1000..9999.
    static int positionStockee(float c);
    /// The local coordinate (world units) a stored value stands for.
    static float positionLue(int stockee);
    /// The zoom digit stored for a shape's zoom: rounded and held within 0..9.
    static int chiffreDuZoom(float zoom);

    /// The twelve characters of this block; fields out of their ranges are held in them.
    std::string ecrit() const;
    /// The block in `texte`, or none (with a log line) unless it is exactly twelve decimal
    /// digits with a colour 0..4 and a turn 0..3.
    static std::optional<BlocForme> lit(std::string_view texte);
};

} // namespace pavo
