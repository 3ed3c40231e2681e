/*
 * Checks how pictures become text records in the prefs store and how they read back. One loop runs
 * a table of cases: each fills a fresh store, applies a save or a deletion, then compares the
 * keys, the newest record as read and the number of warnings. The other tests cover overlong
 * records, the record built without a store, and a round trip through the store file. The log is
 * shared by the whole run, so it is cleared before warnings are counted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "album/dessin_enregistrer.h"
#include "platform/engine/log.h"
#include "platform/files/prefs.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

using Formes = std::vector<FormeAEnregistrer>;

// 15 March 2024, the hour given, 45:31.07.
Horodatage le15Mars(int heure) {
    return {2024, 3, 15, heure, 45, 31, 7};
}

// Captures by value, since the action runs from the table long after these arguments are gone. The
// hour defaults to 14, which the stamp writes as 02.
std::function<void(Prefs&)> ecrit(Formes formes, std::string nom = "", std::string titre = "",
                                  Horodatage h = le15Mars(14)) {
    return [=](Prefs& p) {
        DessinEnregistrer::enregistreDansLesPlayerPrefs(p, nom, titre,
                                                        DessinEnregistrer::timeStamp(h), formes);
    };
}

std::function<void(Prefs&)> supprime(int k) {
    return [k](Prefs& p) { DessinEnregistrer::supprime(p, k); };
}

// The expected reading of a record. "###" marks a text that could not be read, whereas an empty
// string is a text present between its tags but blank.
struct Lu {
    std::string nom, titre, date;
    std::vector<BlocForme> formes;
};

struct Cas {
    const char* quoi;
    std::vector<std::string> avant; ///< records 1..N before; "" leaves that key absent
    // Null for the cases that only read what `avant` holds.
    std::function<void(Prefs&)> action;
    std::vector<std::string> apres; ///< records 1..N after, and nothing else in the store
    // When unset, the newest record is still read and its warnings still count; only the
    // comparison is skipped.
    std::optional<Lu> lu = {};      ///< how the newest record reads back
    // Covers the action and the reading together: two in the noon case come from shapes left out
    // by the save, three in the last case from blocks skipped by the reader.
    int avertissements = 0;         ///< warning lines written
};

// Four records that differ in both digits and name, so a deletion that moves the wrong one shows.
// They and `kExemple` must stay above `kCas`, which copies them during static initialisation, in
// order of definition.
const std::string A = "000050005000#nA#t#d240101010000";
const std::string B = "111150005000#nB#t#d240101010000";
const std::string C = "222250005000#nC#t#d240101010000";
const std::string D = "333350005000#nD#t#d240101010000";
// One digit each for shape 3, colour 1, rotation 2 and zoom 0, then four digits for each
// coordinate, (value + 50) * 100: 1.25 gives 5125 and -3.5 gives 4650. The stamp is year, month,
// day, hour, minute, second and hundredths, two digits each.
const std::string kExemple = "312051254650#n#t#d24031502453107";

// Some results worth tracing: 0.125 falls on 5012.5 and goes to the even 5012, while 0.375 falls
// on 5037.5 and goes to 5038. Coordinates are held between -40 (1000) and 49.99 (9999). Rotation
// wraps on four quarters, so 5 is written 1 and -1 is written 3; a zoom of -1 is written 0. Hours
// 0 and 12 both give 12. Deleting 2 of 4 moves the later records down one place, leaving no gap in
// the numbering.
const std::vector<Cas> kCas = {
    {"the example picture, on a fresh store",
     {},
     ecrit({{"f", 3, 1, 2, 0, 1.25f, -3.5f}}),
     {kExemple},
     Lu{"", "", "15/03/24", {{3, 1, 2, 0, 1.25f, -3.5f}}}},
    {"ties round to even, both ways",
     {},
     ecrit({{"f", 0, 0, 0, 0, 0.125f, 0.375f}, {"g", 9, 4, 3, 9, -0.375f, 0.625f}}),
     {"000050125038"
      "943949625062#n#t#d24031502453107"}},
    {"the field's ends, and beyond them clamped",
     {},
     ecrit({{"f", 1, 2, 3, 4, -40.f, 49.99f},
            {"g", 1, 2, 3, 4, -41.f, 49.995f},
            {"h", 1, 2, 3, 4, -1e30f, 1e30f}}),
     {"123410009999"
      "123410009999"
      "123410009999#n#t#d24031502453107"}},
    {"a shape out of the palette, a full turn and more",
     {},
     ecrit({{"f", 5, 3, 5, -1.f, 0, 0}, {"g", 5, 3, -1, 2.f, 0, 0}}),
     {"531050005000"
      "533250005000#n#t#d24031502453107"}},
    {"names and titles lose their #, the hour is on 12",
     {},
     ecrit({{"f", 0, 0, 0, 0, 0, 0}}, "a#b", "#t#", le15Mars(0)),
     {"000050005000#na-b#t-t-#d24031512453107"},
     Lu{"a-b", "-t-", "15/03/24", {{0, 0, 0, 0, 0, 0}}}},
    {"noon holds 12, a kind off the table is left out",
     {A},
     ecrit({{"f", 10, 0, 0, 0, 0, 0}, {"g", 0, 5, 0, 0, 0, 0}, {"h", 2, 0, 0, 0, 0, 0}}, "", "",
           le15Mars(12)),
     {A, "200050005000#n#t#d24031512453107"},
     std::nullopt,
     2},
    {"an empty sheet writes nothing", {A}, ecrit({}), {A}},
    {"a write cut short before its record fills that slot",
     {A, ""},
     ecrit({{"f", 0, 0, 0, 0, 0, 0}}),
     {A, "000050005000#n#t#d24031502453107"}},
    {"deleting 2 of 4", {A, B, C, D}, supprime(2), {A, C, D}},
    {"deleting the newest", {A, B, C}, supprime(3), {A, B}},
    {"deleting the only one", {A}, supprime(1), {}},
    {"deleting what is not there", {A, B}, supprime(3), {A, B}, std::nullopt, 1},
    {"no #t: no texts, the shapes still read",
     {"312051254650#n#d24031502453107"},
     nullptr,
     {"312051254650#n#d24031502453107"},
     Lu{"###", "###", "###", {{3, 1, 2, 0, 1.25f, -3.5f}}}},
    {"no #n: all of it is shapes",
     {"312051254650"},
     nullptr,
     {"312051254650"},
     Lu{"###", "###", "###", {{3, 1, 2, 0, 1.25f, -3.5f}}}},
    {"no #d: the name only",
     {"312051254650#nab#tcd"},
     nullptr,
     {"312051254650#nab#tcd"},
     Lu{"ab", "###", "###", {{3, 1, 2, 0, 1.25f, -3.5f}}}},
    {"blocks that do not parse are skipped, the others read",
     {"31205125465x"
      "312051254650"
      "351050005000"
      "99#nab#tcd#d2403"},
     nullptr,
     {"31205125465x"
      "312051254650"
      "351050005000"
      "99#nab#tcd#d2403"},
     Lu{"ab", "cd", "###", {{3, 1, 2, 0, 1.25f, -3.5f}}},
     3},
};

TEST(DessinEnregistrer, RecordEdgeCases) {
    for (const Cas& cas : kCas) {
        SCOPED_TRACE(cas.quoi);
        Log::clear();
        test::TempDir dir;
        Prefs prefs(dir.str());
        // The count is set even when a record is left absent: {A, ""} gives a count of 2 with no
        // second key, the state of an interrupted write.
        prefs.setInt("dessinEnregistrer", int(cas.avant.size()));
        for (std::size_t k = 0; k < cas.avant.size(); ++k)
            if (!cas.avant[k].empty())
                prefs.setString(DessinEnregistrer::cle(int(k) + 1), cas.avant[k]);

        // Calling an empty `std::function` would throw.
        if (cas.action) cas.action(prefs);

        const int n = int(cas.apres.size());
        // The default of -1 tells a missing count from a count of 0.
        EXPECT_EQ(prefs.getInt("dessinEnregistrer", -1), n);
        for (int k = 1; k <= n; ++k)
            EXPECT_EQ(prefs.getString(DessinEnregistrer::cle(k)), cas.apres[std::size_t(k - 1)]);
        // The store may hold the n records and the count, nothing more; a deletion that left the
        // old last key behind would fail here.
        EXPECT_EQ(prefs.all().size(), std::size_t(n) + 1) << "a key beyond the last record";
        const DessinLu lu = DessinEnregistrer::lis(prefs, n);
        int avertissements = 0;
        for (const LogLine& l : Log::lines())
            avertissements += l.level == LogLevel::Warning;
        EXPECT_EQ(avertissements, cas.avertissements);
        if (!cas.lu) continue;
        EXPECT_EQ(lu.nom, cas.lu->nom);
        EXPECT_EQ(lu.titre, cas.lu->titre);
        EXPECT_EQ(lu.date, cas.lu->date);
        // Stops the case on a size mismatch, before the loop indexes both lists.
        ASSERT_EQ(lu.formes.size(), cas.lu->formes.size());
        for (std::size_t i = 0; i < lu.formes.size(); ++i) {
            const BlocForme &a = lu.formes[i], &e = cas.lu->formes[i];
            EXPECT_EQ(a.formeInt, e.formeInt);
            EXPECT_EQ(a.couleurInt, e.couleurInt);
            EXPECT_EQ(a.rotationInt, e.rotationInt);
            EXPECT_EQ(a.zoom, e.zoom);
            EXPECT_NEAR(a.x, e.x, 1e-4);
            EXPECT_NEAR(a.y, e.y, 1e-4);
        }
    }
}

// A record longer than a sheet holds (damaged, or made by hand) gives its first shapes up to
// the bound, in order, with one warning for the rest, for both readers; at the bound, all
// of it is read without a word.
TEST(DessinEnregistrer, ARecordLongerThanASheetHoldsIsReadUpToTheBound) {
    const std::size_t bound = DessinLu::kFormesAuPlus;
    struct Long {
        std::size_t blocs, lues;
        int avertissements;
    };
    // Exactly at the bound, one past it, and far past it: the excess gives one warning however
    // many blocks it has.
    for (const Long c : {Long{bound, bound, 0}, Long{bound + 1, bound, 1}, Long{6400, bound, 1}}) {
        SCOPED_TRACE(c.blocs);
        std::string formes;
        // Kind repeats every 10 blocks and x every 97, so the pair repeats only after 970 and a
        // shift in order shows. Block 37 has kind 7, colour 2, rotation 1 and x 3.7.
        for (std::size_t i = 0; i < c.blocs; ++i)
            formes +=
                BlocForme{int(i % 10), int(i % 5), int(i % 4), 0, float(i % 97) / 10, 0}.ecrit();
        // The same blocks go through both readers, first inside a whole record with its tags, then
        // alone; the log is cleared for each so that their warnings do not add up.
        for (const bool entier : {true, false}) {
            Log::clear();
            const std::vector<BlocForme> lues =
                entier ? DessinLu::lis(formes + "#nab#tcd#d240315").formes
                       : DessinLu::lisLesFormes(formes);
            ASSERT_EQ(lues.size(), c.lues);
            // A sample is enough; a step of 37 shares no factor with 10 or 97, so it meets varied
            // kinds and positions.
            for (std::size_t i = 0; i < lues.size(); i += 37) {
                EXPECT_EQ(lues[i].formeInt, int(i % 10));
                EXPECT_NEAR(lues[i].x, float(i % 97) / 10, 1e-4);
            }
            int avertissements = 0;
            for (const LogLine& l : Log::lines())
                avertissements += l.level == LogLevel::Warning;
            EXPECT_EQ(avertissements, c.avertissements);
        }
    }
}

// The record built without writing is the one the save writes, shapes of an unknown kind or
// colour left out the same way, and building it tells the log nothing.
TEST(DessinEnregistrer, TheRecordBuiltAloneIsTheOneTheSaveWrites) {
    // In turn: nothing left out, one shape left out, and the only shape left out. The last still
    // gives a record, with no blocks before its tags, unlike an empty sheet, which writes nothing.
    const std::vector<Formes> cas = {
        {{"a", 3, 1, 2, 0, 1.25f, -3.5f}, {"b", 0, 4, 5, -1, -7.f, 2.f}},
        {{"a", 3, 1, 2, 0, 1.25f, -3.5f}, {"inconnue", 10, 0, 0, 0, 0, 0}},
        {{"inconnue", 2, 7, 0, 0, 0, 0}},
    };
    for (const Formes& formes : cas) {
        SCOPED_TRACE(formes.back().nomObjet);
        test::TempDir dir;
        Prefs prefs(dir.str());
        const int k =
            DessinEnregistrer::enregistreDansLesPlayerPrefs(prefs, "n#m", "t", "2403", formes);
        // Cleared after the save, which warns about the shapes it leaves out; only lines from
        // `record` may fail the next check.
        Log::clear();
        const std::string seul = DessinEnregistrer::record("n#m", "t", "2403", formes);
        EXPECT_TRUE(Log::lines().empty());
        EXPECT_EQ(seul, prefs.getString(DessinEnregistrer::cle(k)));
        // Blocks hold digits only, so the first "#n" found is the name's tag.
        EXPECT_EQ(seul.substr(seul.find("#n")), "#nn-m#tt#d2403");
    }
}

// Pictures written one after another come back from the store file, opened again, with
// every shape where it lay to within half a hundredth of a unit.
TEST(DessinEnregistrer, WrittenPicturesReadBackFromTheStoreFile) {
    test::TempDir dir;
    std::vector<Formes> dessins(4);
    for (int i = 0; i < 60; ++i) {
        // x runs from -40 to about 48.4 and y from 49.99 down to about -39.2, inside the limits,
        // so clamping never hides an error. The steps are not whole hundredths, so rounding is
        // exercised: -38.5017 is stored as 1150 and reads back as -38.5.
        const float x = -40.f + float(i) * 1.4983f, y = 49.99f - float(i) * 1.5121f;
        dessins[std::size_t(i % 4)].push_back(
            {"Forme" + std::to_string(i), i % 10, i % 5, i % 4, float(i % 10), x, y});
    }
    {
        // This store goes out of scope before another opens the same directory, so the readings
        // below cannot come from its memory.
        Prefs prefs(dir.str());
        for (std::size_t d = 0; d < dessins.size(); ++d) {
            const int k = DessinEnregistrer::enregistreDansLesPlayerPrefs(
                prefs, "nom " + std::to_string(d), "titre", "24031502453107", dessins[d]);
            EXPECT_EQ(k, int(d) + 1);
        }
    }
    Prefs prefs(dir.str());
    ASSERT_EQ(prefs.getInt("dessinEnregistrer"), int(dessins.size()));
    for (std::size_t d = 0; d < dessins.size(); ++d) {
        const DessinLu lu = DessinEnregistrer::lis(prefs, int(d) + 1);
        EXPECT_EQ(lu.nom, "nom " + std::to_string(d));
        EXPECT_EQ(lu.titre, "titre");
        EXPECT_EQ(lu.date, "15/03/24");
        // The shapes' text kept beside the parsed list must give as many shapes when parsed again.
        EXPECT_EQ(DessinLu::lisLesFormes(lu.formesString).size(), lu.formes.size());
        ASSERT_EQ(lu.formes.size(), dessins[d].size());
        for (std::size_t i = 0; i < lu.formes.size(); ++i) {
            const BlocForme& a = lu.formes[i];
            const FormeAEnregistrer& e = dessins[d][i];
            EXPECT_EQ(a.formeInt, e.formeInt);
            EXPECT_EQ(a.couleurInt, e.couleurInt);
            EXPECT_EQ(a.rotationInt, e.rotationInt);
            EXPECT_EQ(a.zoom, int(e.zoom));
            // Rounding to a hundredth loses at most 0.005; the extra 0.0001 leaves room for float
            // error.
            EXPECT_NEAR(a.x, e.x, 0.0051f);
            EXPECT_NEAR(a.y, e.y, 0.0051f);
        }
    }
}

} // namespace
} // namespace pavo
