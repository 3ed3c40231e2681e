// The sheet in progress against a kill at any moment: the program is killed (SIGKILL) over
// and over while a script changes the sheet, and what the store holds afterwards must read
// back whole and be one of the states the sheet went through; now and then the program is
// started again on it and must put exactly that sheet back.
//
// The count of kills and their moments come from a seed: PAVO_KILLS and PAVO_KILL_SEED
// change them (tools/sheet_kill.sh runs a long version by hand).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "album/dessin_lu.h"
#include "platform/files/prefs.h"
#include "support/run_program.h"

namespace pavo::test {
namespace {

// A sanitised program starts several times slower: fewer kills keep the run under a minute.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kTuesParDefaut = 16;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kTuesParDefaut = 16;
#else
constexpr int kTuesParDefaut = 72;
#endif
#else
constexpr int kTuesParDefaut = 72;
#endif
constexpr int kChaines = 4;          // programs killed side by side, each in its own folder
constexpr int kRelectureSurN = 3;    // one kill in three is followed by a start on its sheet
constexpr double kTolerance = 0.051; // world units a shape may be nudged by its neighbours
const char* const kCle = "feuilleEnCours";

int envInt(const char* nom, int defaut) {
    const char* v = std::getenv(nom);
    return v && *v ? std::atoi(v) : defaut;
}

// Each step ends with the release that settles one change of the sheet; between steps the
// palette comes back (after a shape left it) or nothing happens. Positions for seed 1 on a
// 16:9 screen.
std::vector<std::string> etapes() {
    return {
        "wait 3.5\n" + glisse(-8.14, -2.38, -4, 2.5),   // a circle, high up
        "wait 2\n" + glisse(-8.14, -2.06, 0, -2.5),     // a pear, low down
        "frames 5\npress -4 2.5\nrelease\n",            // the circle turns
        "frames 5\npress 0 -2.5\nframes 40\nrelease\n", // the pear held: a new colour
        "wait 2\n" + glisse(-8.14, -2.30, 4, 1.5),      // a triangle, high up
        "frames 5\npress 4 1.5\nrelease\n",             // the triangle turns
        "frames 5\npress 4 1.5\nrelease\n",             // and again, within the second
        "frames 5\n" + glisse(-4, 2.5, -2, 0.8),        // the circle moves
        "frames 20\n" + glisse(0, -2.5, -8.4, -2.5),    // the pear thrown at the edge
        "frames 5\npress -2 0.8\nrelease\n",            // the circle turns again
        "wait 1.5\n",
    };
}

// A state of the sheet: its shapes in the order the sheet holds them.
struct Forme {
    int forme = 0, couleur = 0, tour = 0;
    double x = 0, y = 0;
};
using Etat = std::vector<Forme>;

bool memeEtat(const Etat& a, const Etat& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].forme != b[i].forme || a[i].couleur != b[i].couleur || a[i].tour != b[i].tour ||
            std::abs(a[i].x - b[i].x) > kTolerance || std::abs(a[i].y - b[i].y) > kTolerance)
            return false;
    return true;
}

std::string texte(const Etat& e) {
    std::ostringstream s;
    for (const Forme& f : e)
        s << "[" << f.forme << " " << f.couleur << " " << f.tour << " " << f.x << " " << f.y << "]";
    return e.empty() ? "(empty)" : s.str();
}

// The sheet as the dump shows it, shapes being thrown away left out.
Etat etatDuDump(const Json& d) {
    Etat e;
    const std::string parent = "Feuille/Formes/";
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind(parent, 0) != 0 || p.find('/', parent.size()) != std::string::npos) continue;
        const Json& f = fieldsOf(d, p, "_forme");
        if (!f.isObject() || f["dansLaPoubelle"].boolean() || !o["active"].boolean()) continue;
        e.push_back({int(f["formeInt"].num()), int(f["couleurInt"].num()),
                     int(f["rotationInt"].num()), o["localPosition"][0].num(),
                     o["localPosition"][1].num()});
    }
    return e;
}

// The kept sheet read back as the program reads it; a record that does not read back whole
// (a block cut or unreadable, a tag missing) is an error.
Etat etatGarde(const std::string& record, std::string& erreur) {
    Etat e;
    if (record.empty()) return e;
    const DessinLu lu = DessinLu::lis(record);
    if (record.find("#n#t#d") == std::string::npos || lu.nom != "" || lu.titre != "" ||
        lu.formesString.size() != lu.formes.size() * BlocForme::kLongueur)
        erreur = "a kept sheet that does not read back: " + record;
    for (const BlocForme& b : lu.formes)
        e.push_back({b.formeInt, b.couleurInt, b.rotationInt, b.x, b.y});
    return e;
}

const std::vector<std::string> kArguments = {"--skip-intro", "--size", "320x180"};

// The states the script takes the sheet through, from a run that is not killed: the empty
// sheet, then the sheet after each step.
struct Reference {
    std::vector<Etat> etats;
    double secondes = 0; ///< how long the whole run took, wall time
};

Reference reference(const std::vector<std::string>& pas) {
    TempDir dir;
    std::string script;
    for (std::size_t i = 0; i < pas.size(); ++i)
        script += pas[i] + "dump " +
                  (dir.path() / ("etat" + std::to_string(i) + ".json")).string() + "\n";
    const auto debut = std::chrono::steady_clock::now();
    HeadlessRun h = runHeadless(dir, script, kArguments);
    Reference r;
    r.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    EXPECT_EQ(h.run.status, 0) << h.run.output;
    r.etats.push_back({});
    for (std::size_t i = 0; i < pas.size(); ++i)
        r.etats.push_back(etatDuDump(dumpAt(dir.path() / ("etat" + std::to_string(i) + ".json"))));
    return r;
}

// One folder's programs killed one after the other.
struct Chaine {
    std::vector<std::string> erreurs;
    std::set<std::size_t> etatsVus; ///< which reference states the kills left
    int relectures = 0;
};

void tueEtRelit(Chaine& c, const std::string& script, const Reference& ref, int tues,
                unsigned graine) {
    TempDir dir;
    const std::string donnees = (dir.path() / "data").string();
    const std::string chemin = dir.write("tue.txt", script).string();
    std::vector<std::string> args = {"--headless", "--data-dir", donnees, "--seed",
                                     "1",          "--script",   chemin};
    args.insert(args.end(), kArguments.begin(), kArguments.end());
    std::mt19937 hasard(graine);
    std::uniform_real_distribution<double> moment(0, ref.secondes);
    for (int k = 0; k < tues; ++k) {
        const double apres = moment(hasard);
        const bool relire = hasard() % kRelectureSurN == 0;
        {
            RunningProgram p(args, dir);
            const auto fin =
                std::chrono::steady_clock::now() + std::chrono::duration<double>(apres);
            while (!p.ended() && std::chrono::steady_clock::now() < fin)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            p.kill();
        }
        const std::string quand = "kill " + std::to_string(k) + " after " + std::to_string(apres) +
                                  " s (seed " + std::to_string(graine) + "): ";
        std::string erreur;
        Etat garde;
        {
            Prefs prefs(donnees);
            garde = etatGarde(prefs.getString(kCle), erreur);
        }
        if (!erreur.empty()) c.erreurs.push_back(quand + erreur);
        std::size_t trouve = ref.etats.size();
        for (std::size_t i = 0; i < ref.etats.size() && trouve == ref.etats.size(); ++i)
            if (memeEtat(garde, ref.etats[i])) trouve = i;
        if (trouve == ref.etats.size())
            c.erreurs.push_back(quand + "kept a sheet the script never showed: " + texte(garde));
        else
            c.etatsVus.insert(trouve);
        if (relire) {
            // Started again, the program puts back exactly what is kept.
            ++c.relectures;
            HeadlessRun h = runHeadless(dir, "wait 1.2\n", kArguments);
            const Etat revenu = h.dump ? etatDuDump(*h.dump) : Etat{};
            if (h.run.status != 0 || !memeEtat(revenu, garde))
                c.erreurs.push_back(quand + "started again, showed " + texte(revenu) +
                                    " for the kept " + texte(garde));
        }
        // The next run starts from an empty sheet and a first start, as the reference did.
        Prefs prefs(donnees);
        prefs.deleteKey(kCle);
        prefs.deleteKey("nombreDePartie");
    }
}

TEST(SceneFeuilleEnCoursKill, AKillAtAnyMomentKeepsOneOfTheStatesTheSheetWentThrough) {
    const std::vector<std::string> pas = etapes();
    const Reference ref = reference(pas);
    ASSERT_EQ(ref.etats.size(), pas.size() + 1);
    // The steps really change the sheet: each state differs from the one before it.
    for (std::size_t i = 1; i + 1 < ref.etats.size(); ++i)
        EXPECT_FALSE(memeEtat(ref.etats[i], ref.etats[i - 1]))
            << "step " << i << " left " << texte(ref.etats[i]);
    EXPECT_EQ(ref.etats[5].size(), 3u) << texte(ref.etats[5]);
    EXPECT_EQ(ref.etats[9].size(), 2u) << "the pear was thrown: " << texte(ref.etats[9]);

    std::string script;
    for (const std::string& p : pas)
        script += p;
    const int tues = envInt("PAVO_KILLS", kTuesParDefaut);
    const unsigned graine = unsigned(envInt("PAVO_KILL_SEED", 18));
    std::vector<Chaine> chaines(kChaines);
    std::vector<std::thread> fils;
    for (int i = 0; i < kChaines; ++i)
        fils.emplace_back(tueEtRelit, std::ref(chaines[std::size_t(i)]), std::cref(script),
                          std::cref(ref), tues / kChaines + (i < tues % kChaines),
                          graine * kChaines + unsigned(i));
    for (std::thread& f : fils)
        f.join();
    std::set<std::size_t> vus;
    int relectures = 0;
    for (const Chaine& c : chaines) {
        for (const std::string& e : c.erreurs)
            ADD_FAILURE() << e;
        vus.insert(c.etatsVus.begin(), c.etatsVus.end());
        relectures += c.relectures;
    }
    // Kills spread over the whole run leave states from its start, middle and end.
    EXPECT_GE(vus.size(), std::min<std::size_t>(4, std::size_t(tues) / 6))
        << "the kills left too few different sheets";
    EXPECT_GT(relectures, 0);
    std::cout << tues << " kills (seed " << graine << "): " << vus.size() << " of "
              << ref.etats.size() << " sheets seen kept, " << relectures
              << " starts on a kept sheet\n";
}

} // namespace
} // namespace pavo::test
