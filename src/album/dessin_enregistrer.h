#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "album/dessin_lu.h"

namespace pavo {

class Prefs;

/// A shape lying on the sheet, as the save hands it to the record writer.
struct FormeAEnregistrer {
    std::string nomObjet; ///< its scene object's name, for the log
    int formeInt = 0;     ///< kind 0..9
    int couleurInt = 0;   ///< colour 0..4
    int rotationInt = 0;  ///< counter-clockwise quarter turns
    float zoom = 0;       ///< the shape's zoom (−1 once out of the palette)
    float x = 0;          ///< local x in the sheet's shape container, world units
    float y = 0;          ///< local y in the sheet's shape container, world units
};

/// A local date and time of day, as the save reads it from the device's clock.
struct Horodatage {
    int annee = 2000; ///< the year, four digits
    int mois = 1;     ///< 1..12
    int jour = 1;     ///< 1..31
    int heure = 0;    ///< 0..23, on the 24-hour clock
    int minute = 0;   ///< 0..59
    int seconde = 0;  ///< 0..59
    int centieme = 0; ///< hundredths of a second, 0..99
};

/// The saved pictures in the preference store: a counter and one record per picture,
/// numbered densely from 1, the newest last.
struct DessinEnregistrer {
    /// The key of the number of saved pictures.
    static constexpr std::string_view kCompteur = "dessinEnregistrer";
    /// The most pictures kept: a counter read beyond it is damaged, and is read as it.
    static constexpr int kDessinsAuPlus = 10'000;
    /// The key of record k (1..N), k in decimal without leading zeros.
    static std::string cle(int k);
    /// N, the number of saved pictures, held within 0..`kDessinsAuPlus`.
    static int compteur(const Prefs& prefs);

    /// `str` with every "#" replaced by "-", so the record's tags stay where they are put.
    static std::string supprimeLesSharp(std::string_view str);
    /// "yyMMddhhmmssff", the hour on the 12-hour clock (01..12, no AM/PM).
    static std::string timeStamp(const Horodatage& h);

    /// Writes the record of a picture with `formes` lying on the sheet, counter first;
    /// writes nothing when there is no shape. A counter left without its record by a write
    /// cut short has that number filled; with `kDessinsAuPlus` pictures kept, nothing is
    /// written (with a log line). Returns the new record's number, or 0.
    static int enregistreDansLesPlayerPrefs(Prefs& prefs, std::string_view nom,
                                            std::string_view titre, std::string_view timeStamp,
                                            const std::vector<FormeAEnregistrer>& formes);
    /// The record of a picture with `formes`, as the store holds it, without writing it
    /// and without a log line; shapes of an unknown kind or colour are left out.
    static std::string record(std::string_view nom, std::string_view titre,
                              std::string_view timeStamp,
                              const std::vector<FormeAEnregistrer>& formes);
    /// Whether every one of `formes` lies in some saved picture: the same kind, colour and
    /// turn, within `kEcartDePlace` of the same place. A sheet for which this holds loses
    /// nothing of the child's when another picture replaces it.
    static bool tientToutes(const Prefs& prefs, const std::vector<BlocForme>& formes);
    /// How far, world units, a shape may lie from its saved place and still be the saved
    /// one: the sheet's shapes nudge one another a little when a picture comes back.
    static constexpr float kEcartDePlace = 0.25f;
    /// Reads record k; an absent key reads as the empty record.
    static DessinLu lis(const Prefs& prefs, int k);
    /// Removes record k (1..N) and moves those above it down by one; any other k is logged
    /// and changes nothing.
    static void supprime(Prefs& prefs, int k);
};

} // namespace pavo
