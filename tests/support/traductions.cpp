/*
 * Looks a key up in the source tree's translation files, rereading the file on each call.
 */
#include "support/traductions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "translation/trad_manager.h"

namespace pavo::test {

std::string traduction(const std::string& langue, const std::string& cle) {
    std::ifstream in(std::string(PAVO_SOURCE_DIR) + "/resources/Traductions/" + langue + ".txt");
    std::stringstream s;
    s << in.rdbuf();
    // The first match wins; a file that cannot be opened gives no pairs and ends in the failure
    // below.
    for (const auto& [k, texte] : TradManager::parse(s.str()))
        if (k == cle) return texte;
    ADD_FAILURE() << "no " << cle << " in " << langue;
    return {};
}

} // namespace pavo::test
