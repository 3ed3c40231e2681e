#include "album/dessin_enregistrer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "composition/forme_types.h"
#include "platform/engine/log.h"
#include "platform/files/prefs.h"

namespace pavo {

namespace {

std::string deuxChiffres(int v) {
    char s[3];
    std::snprintf(s, sizeof s, "%02d", std::clamp(v, 0, 99));
    return s;
}

BlocForme blocDe(const FormeAEnregistrer& f) {
    // A turn is a quarter count: four of them are the shape as it was.
    const int tour = ((f.rotationInt % 4) + 4) % 4;
    return BlocForme{f.formeInt, f.couleurInt, tour, BlocForme::chiffreDuZoom(f.zoom), f.x, f.y};
}

// A kind or colour beyond the tables would give a block no reader accepts.
bool estUneForme(const FormeAEnregistrer& f) {
    return f.formeInt >= 0 && f.formeInt < kNombreDeFormes && f.couleurInt >= 0 &&
           f.couleurInt < kNombreDeCouleurs;
}

// The save tells the log about every shape; the sheet kept in progress is written far
// more often and stays quiet.
std::string lesBlocs(const std::vector<FormeAEnregistrer>& formes, bool journal) {
    std::string blocs;
    for (const FormeAEnregistrer& f : formes) {
        if (journal) Log::info("traitement " + f.nomObjet);
        if (!estUneForme(f)) {
            if (journal) Log::warning("dessin : forme inconnue ignoree : " + f.nomObjet);
            continue;
        }
        const std::string bloc = blocDe(f).ecrit();
        if (journal)
            Log::info("forme " + nomDeLaForme(f.formeInt) + " " +
                      std::string(LesCouleurs[std::size_t(f.couleurInt)]) + " : \n" + bloc);
        blocs += bloc;
    }
    return blocs;
}

// The blocks, then the tags in the order the reader looks for them. The texts are cleaned
// again here: one stray "#" in a name would move the tags.
std::string leRecord(std::string blocs, std::string_view nom, std::string_view titre,
                     std::string_view timeStamp) {
    return blocs + "#n" + DessinEnregistrer::supprimeLesSharp(nom) + "#t" +
           DessinEnregistrer::supprimeLesSharp(titre) + "#d" + std::string(timeStamp);
}

} // namespace

int DessinEnregistrer::compteur(const Prefs& prefs) {
    return prefs.getCount(std::string(kCompteur), kDessinsAuPlus);
}

std::string DessinEnregistrer::cle(int k) {
    return "dessin_" + std::to_string(k);
}

std::string DessinEnregistrer::supprimeLesSharp(std::string_view str) {
    std::string s(str);
    std::replace(s.begin(), s.end(), '#', '-');
    return s;
}

std::string DessinEnregistrer::timeStamp(const Horodatage& h) {
    const int heure12 = h.heure % 12 == 0 ? 12 : h.heure % 12;
    return deuxChiffres(h.annee % 100) + deuxChiffres(h.mois) + deuxChiffres(h.jour) +
           deuxChiffres(heure12) + deuxChiffres(h.minute) + deuxChiffres(h.seconde) +
           deuxChiffres(h.centieme);
}

int DessinEnregistrer::enregistreDansLesPlayerPrefs(Prefs& prefs, std::string_view nom,
                                                    std::string_view titre,
                                                    std::string_view timeStamp,
                                                    const std::vector<FormeAEnregistrer>& formes) {
    Log::info("enregistre dans les PP");
    if (formes.empty()) return 0;
    const std::string record = leRecord(lesBlocs(formes, true), nom, titre, timeStamp);
    int n = compteur(prefs);
    // A counter without its record is what an older version killed between its two writes
    // left: the slot is filled rather than left as a hole.
    if (n == 0 || prefs.hasKey(cle(n))) ++n;
    if (n > kDessinsAuPlus) {
        Log::warning("dessin : deja " + std::to_string(kDessinsAuPlus) + " dessins, pas de place");
        return 0;
    }
    Log::info("au final : \n" + record);
    // The counter and the record reach the file together or not at all: a kill between
    // them leaves the store as it was.
    Prefs::Transaction ecriture(prefs);
    prefs.setInt(std::string(kCompteur), n);
    prefs.setString(cle(n), record);
    if (!ecriture.commit()) Log::warning("dessin " + std::to_string(n) + " : pas enregistre");
    return n;
}

std::string DessinEnregistrer::record(std::string_view nom, std::string_view titre,
                                      std::string_view timeStamp,
                                      const std::vector<FormeAEnregistrer>& formes) {
    return leRecord(lesBlocs(formes, false), nom, titre, timeStamp);
}

DessinLu DessinEnregistrer::lis(const Prefs& prefs, int k) {
    return DessinLu::lis(prefs.getString(cle(k)));
}

bool DessinEnregistrer::tientToutes(const Prefs& prefs, const std::vector<BlocForme>& formes) {
    if (formes.empty()) return true;
    std::vector<BlocForme> sauvees;
    const int n = compteur(prefs);
    for (int k = 1; k <= n; ++k)
        for (const BlocForme& b : lis(prefs, k).formes)
            sauvees.push_back(b);
    auto memeForme = [](const BlocForme& a, const BlocForme& b) {
        return a.formeInt == b.formeInt && a.couleurInt == b.couleurInt &&
               a.rotationInt == b.rotationInt && std::abs(a.x - b.x) <= kEcartDePlace &&
               std::abs(a.y - b.y) <= kEcartDePlace;
    };
    return std::all_of(formes.begin(), formes.end(), [&](const BlocForme& f) {
        return std::any_of(sauvees.begin(), sauvees.end(),
                           [&](const BlocForme& b) { return memeForme(f, b); });
    });
}

void DessinEnregistrer::supprime(Prefs& prefs, int k) {
    const int n = compteur(prefs);
    if (k < 1 || k > n) {
        Log::warning("dessin : pas de dessin " + std::to_string(k) + " sur " + std::to_string(n));
        return;
    }
    // The moves, the removal and the counter reach the file together or not at all.
    Prefs::Transaction suppression(prefs);
    for (int j = k + 1; j <= n; ++j) {
        Log::info("deplace " + std::to_string(j));
        // A record missing in the middle stays missing one number lower.
        if (prefs.hasKey(cle(j)))
            prefs.setString(cle(j - 1), prefs.getString(cle(j)));
        else
            prefs.deleteKey(cle(j - 1));
    }
    prefs.deleteKey(cle(n));
    prefs.setInt(std::string(kCompteur), n - 1);
    // A delete that cannot reach the file is not done: the album shows what the file holds.
    if (!suppression.commit(Prefs::Transaction::Unwritten::Undo))
        Log::warning("dessin " + std::to_string(k) + " : pas supprime");
    Log::info("dessins : " + std::to_string(prefs.getInt(std::string(kCompteur))));
}

} // namespace pavo
