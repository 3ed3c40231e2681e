#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "album/bloc_forme.h"

namespace pavo {

/// A saved-drawing record read back: the one parser of the album and of the reopening.
struct DessinLu {
    /// Shown for a name, title or date that the record does not hold.
    static constexpr std::string_view kAbsent = "###";
    /// The most shapes read from one record: twice what lies side by side on the drawing
    /// area. A longer record is damaged or made by hand; every shape of it would push the
    /// others on the sheet, at a cost that grows with their square.
    static constexpr std::size_t kFormesAuPlus = 300;

    std::string nom = std::string(kAbsent);   ///< the name, or "###"
    std::string titre = std::string(kAbsent); ///< the title, or "###"
    std::string date = std::string(kAbsent);  ///< day/month/year as "dd/MM/yy", or "###"
    std::string formesString;                 ///< the shapes part, the text before "#n"
    std::vector<BlocForme> formes;            ///< the blocks that parse, in record order

    /// Reads a whole record; blocks that do not parse are left out with a log line, and
    /// blocks past the first `kFormesAuPlus` with one line for all of them.
    static DessinLu lis(std::string_view record);
    /// Reads a shapes part alone, as the reopening receives it from the album, with the
    /// same bound.
    static std::vector<BlocForme> lisLesFormes(std::string_view formesString);
};

} // namespace pavo
