// The program started on a store that an old version, a crash or a hand edit left with
// values no run of this one writes: counters at the top of their type, a sheet in progress
// longer than a sheet holds, text that is not UTF-8. The child plays as usual.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "album/dessin_enregistrer.h"
#include "album/dessin_lu.h"
#include "app/intro.h"
#include "platform/files/prefs.h"
#include "support/run_program.h"

namespace pavo::test {
namespace {

const double kHatX = -7.9, kHatY = -4.2; // the main button, as the scene places it
// With seed 1 on a 16:9 screen, a circle from the bottom of the palette put high up, then
// the photo from the menu.
const std::string kUnePhoto = "wait 3.5\n" + glisse(-8.14, -2.38, -4, 2.5) + "wait 2\n" +
                              tap(kHatX, kHatY) + "wait 1\n" + tap(kHatX, kHatY + 1.7 * 2) +
                              "wait 3\n";

// A store in dir/data, where `runHeadless` looks for it, made by `fill`.
template <class Fill> void storeIn(const TempDir& dir, Fill fill) {
    Prefs prefs((dir.path() / "data").string());
    fill(prefs);
}

int shapesOnTheSheet(const Json& d) {
    int n = 0;
    const std::string parent = "Feuille/Formes/";
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        n += p.rfind(parent, 0) == 0 && p.find('/', parent.size()) == std::string::npos &&
             o["active"].boolean();
    }
    return n;
}

bool logHas(const Json& d, const std::string& part) {
    for (const Json& l : d["log"].arr())
        if (l["text"].str().find(part) != std::string::npos) return true;
    return false;
}

// The launch counter at the top of an int, or below zero: the start counts one more launch
// from the bound (no overflow, which the sanitizer build would abort on), or from none.
TEST(DamagedStore, ALaunchCounterOutOfItsRangeIsReadAsItsBound) {
    for (const int stored : {INT_MAX, INT_MIN, -5}) {
        SCOPED_TRACE(stored);
        TempDir dir;
        storeIn(dir, [&](Prefs& p) { p.setInt(_intro::kNombreDePartie, stored); });
        HeadlessRun h = runHeadless(dir, "wait 3\n");
        ASSERT_EQ(h.run.status, 0) << h.run.output;
        ASSERT_TRUE(h.dump);
        const int expected = stored < 0 ? 1 : _intro::kPartiesAuPlus + 1;
        EXPECT_EQ((*h.dump)["prefs"][_intro::kNombreDePartie].num(), expected);
        EXPECT_TRUE(objectAt(*h.dump, "Menu")["active"].boolean()) << "the drawing screen";
    }
}

// The picture counter at the top of an int, with its record there: the photo is kept under
// the bound's number, which the album reads, instead of a number past the top.
TEST(DamagedStore, APictureCounterAtTheTopOfItsTypeStillKeepsTheNextPhoto) {
    TempDir dir;
    const std::string vieux = "312051254650#n#t#d24031502453107";
    storeIn(dir, [&](Prefs& p) {
        p.setInt(std::string(DessinEnregistrer::kCompteur), INT_MAX);
        p.setString(DessinEnregistrer::cle(INT_MAX), vieux);
    });
    HeadlessRun h = runHeadless(dir, kUnePhoto);
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    const Json& prefs = (*h.dump)["prefs"];
    const int bound = DessinEnregistrer::kDessinsAuPlus;
    EXPECT_EQ(prefs[std::string(DessinEnregistrer::kCompteur)].num(), bound);
    const std::string saved = prefs[DessinEnregistrer::cle(bound)].str();
    EXPECT_EQ(DessinLu::lis(saved).formes.size(), 1u) << saved;
    EXPECT_EQ(prefs[DessinEnregistrer::cle(INT_MAX)].str(), vieux) << "nothing else changed";
}

// A sheet in progress of 1,600 shapes: the start puts back as many as a sheet holds, says
// what it left, and the child's next shape joins them.
TEST(DamagedStore, ASheetLongerThanASheetHoldsComesBackUpToTheBound) {
    TempDir dir;
    std::string record;
    for (int i = 0; i < 1600; ++i)
        record += BlocForme{i % 10, i % 5, i % 4, 0, float(i % 13) - 6, float(i % 7) - 3}.ecrit();
    storeIn(dir, [&](Prefs& p) { p.setString("feuilleEnCours", record + "#n#t#d"); });
    HeadlessRun h = runHeadless(dir, "wait 3.5\n");
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    EXPECT_EQ(shapesOnTheSheet(*h.dump), int(DessinLu::kFormesAuPlus));
    EXPECT_TRUE(logHas(*h.dump, "1300 formes au-dela de 300 sont laissees"));
}

// Text that is not UTF-8 in the store (a name typed by an old version, bytes from a damaged
// file): the dump stays JSON, each broken sequence one replacement character.
TEST(DamagedStore, AStoreValueThatIsNotUtf8LeavesTheDumpValid) {
    TempDir dir;
    storeIn(dir, [](Prefs& p) {
        p.setString("p0_nom", "L\xE9"
                              "a\xC3");
        p.setString("\xFF"
                    "cle",
                    "\xC3\xA9t\xE9");
    });
    HeadlessRun h = runHeadless(dir, "wait 1\n");
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump) << "the dump reads as JSON";
    const std::string fffd = "\xEF\xBF\xBD";
    EXPECT_EQ((*h.dump)["prefs"]["p0_nom"].str(), "L" + fffd + "a" + fffd);
    EXPECT_EQ((*h.dump)["prefs"][fffd + "cle"].str(), "\xC3\xA9t" + fffd);
}

} // namespace
} // namespace pavo::test
