#include "album/dessin_lu.h"

#include <algorithm>
#include <string>

#include "platform/engine/log.h"

namespace pavo {

namespace {

constexpr auto npos = std::string_view::npos;

// "yyMMdd…" shown as "dd/MM/yy"; a stamp too short to hold a date shows none.
std::string dateDuTimeStamp(std::string_view stamp) {
    if (stamp.size() < 6) return std::string(DessinLu::kAbsent);
    std::string d;
    d.append(stamp.substr(4, 2)).append("/").append(stamp.substr(2, 2));
    d.append("/").append(stamp.substr(0, 2));
    return d;
}

} // namespace

DessinLu DessinLu::lis(std::string_view record) {
    DessinLu lu;
    const std::size_t a = record.find("#n");
    // Without "#n" nothing tells where the shapes end: the whole text is read as shapes
    // and its last, partial block is left out like any other that does not parse.
    lu.formesString = std::string(record.substr(0, a));
    lu.formes = lisLesFormes(lu.formesString);
    if (a == npos) return lu;
    // Each tag is looked for after the one before it, which is where the writer puts it,
    // so a damaged record never gives a negative length.
    const std::size_t b = record.find("#t", a + 2);
    if (b == npos) return lu;
    lu.nom = std::string(record.substr(a + 2, b - a - 2));
    const std::size_t c = record.find("#d", b + 2);
    if (c == npos) return lu;
    lu.titre = std::string(record.substr(b + 2, c - b - 2));
    lu.date = dateDuTimeStamp(record.substr(c + 2));
    return lu;
}

std::vector<BlocForme> DessinLu::lisLesFormes(std::string_view formesString) {
    std::vector<BlocForme> formes;
    const std::size_t blocs =
        (formesString.size() + BlocForme::kLongueur - 1) / BlocForme::kLongueur;
    if (blocs > kFormesAuPlus) {
        Log::warning("dessin : " + std::to_string(blocs - kFormesAuPlus) + " formes au-dela de " +
                     std::to_string(kFormesAuPlus) + " sont laissees");
        formesString = formesString.substr(0, kFormesAuPlus * BlocForme::kLongueur);
    }
    formes.reserve(std::min(blocs, kFormesAuPlus));
    for (std::size_t i = 0; i < formesString.size(); i += BlocForme::kLongueur) {
        if (auto bloc = BlocForme::lit(formesString.substr(i, BlocForme::kLongueur)))
            formes.push_back(*bloc);
    }
    return formes;
}

} // namespace pavo
