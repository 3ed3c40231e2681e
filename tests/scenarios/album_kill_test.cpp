// A save or a delete killed at each of its writes to the store: a child process writes,
// and the store's write hook ends it with SIGKILL just before its k-th statement, leaving
// the store as a kill leaves it (the journal of an unfinished transaction on disk). The
// program then starts on that folder and its album must list every earlier picture: the
// save's new picture whole or not at all, the delete's done whole or not at all.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "album/dessin_enregistrer.h"
#include "album/dessin_lu.h"
#include "platform/files/prefs.h"
#include "support/run_program.h"

namespace pavo::test {
namespace {

const char* const kCompteur = "dessinEnregistrer";

// Picture k: one shape of kind k mod 10 at a place of its own, dated the k-th of March.
std::string record(int k) {
    const std::string x = std::to_string(5000 + 100 * k);
    const std::string jj = (k < 10 ? "0" : "") + std::to_string(k);
    return std::to_string(k % 10) + "100" + x + "5100#n#t#d2403" + jj + "02453107";
}

void enregistre(const std::string& donnees, int n) {
    Prefs prefs(donnees);
    prefs.setInt(kCompteur, n);
    for (int k = 1; k <= n; ++k)
        prefs.setString("dessin_" + std::to_string(k), record(k));
}

// Runs `ecrit` on the store in a child process that the store's hook kills just before
// its statement number `tue`; true when the child was killed, false when it finished.
template <typename Ecrit> bool tueALEcriture(const std::string& donnees, int tue, Ecrit ecrit) {
    const pid_t pid = fork();
    if (pid == 0) {
        {
            Prefs prefs(donnees);
            prefs.setWriteFault([tue](int statement) {
                if (statement == tue) raise(SIGKILL);
                return false;
            });
            ecrit(prefs);
        }
        _exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The shapes parts of the album's previews after a start, newest first.
std::vector<std::string> albumApresUnDemarrage(const TempDir& dir) {
    HeadlessRun h = runHeadless(dir, "wait 3.5\ncall Fenetres album\nwait 2\n");
    EXPECT_EQ(h.run.status, 0) << h.run.output;
    std::map<int, std::string, std::greater<int>> parNumero;
    if (!h.dump) return {};
    const Json& d = *h.dump;
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind("Fenetres/FenetreOuvrir/Apercu_", 0) != 0 ||
            p.find('/', 23) != std::string::npos)
            continue;
        const Json& a = fieldsOf(d, p, "_apercu");
        parNumero[int(a["numero"].num())] = a["formesString"].str();
    }
    std::vector<std::string> out;
    for (const auto& [k, formes] : parNumero)
        out.push_back(formes);
    return out;
}

std::vector<std::string> formesDe(const std::vector<int>& numeros,
                                  const std::string& nouvelle = "") {
    std::vector<std::string> out;
    for (int k : numeros)
        out.push_back(k == 0 ? nouvelle : DessinLu::lis(record(k)).formesString);
    return out;
}

// Kills at each statement until one run finishes; the album after a kill must be `avant`
// (before the change) or `apres` (after it), each its previews' shapes, newest first.
template <typename Ecrit>
void balaieLesTues(Ecrit ecrit, const std::vector<std::string>& avant,
                   const std::vector<std::string>& apres) {
    int tues = 0;
    for (int tue = 1; tue < 50; ++tue) {
        SCOPED_TRACE("killed before statement " + std::to_string(tue));
        TempDir dir;
        const std::string donnees = (dir.path() / "data").string();
        enregistre(donnees, 5);
        const bool tuee = tueALEcriture(donnees, tue, ecrit);
        const std::vector<std::string> album = albumApresUnDemarrage(dir);
        if (tuee)
            EXPECT_TRUE(album == avant || album == apres) << album.size() << " previews";
        else
            EXPECT_EQ(album, apres) << "the change that ran to its end";
        if (!tuee) break;
        ++tues;
    }
    EXPECT_GE(tues, 2) << "each of the writes was killed";
}

TEST(SceneAlbumKill, ASaveKilledAtAnyOfItsWritesLeavesEveryEarlierPictureInTheAlbum) {
    const std::vector<FormeAEnregistrer> formes = {{"f", 2, 3, 0, 0, 1.5f, -1}};
    const char* const stamp = "24031502453199";
    const std::string nouvelle =
        DessinLu::lis(DessinEnregistrer::record("", "", stamp, formes)).formesString;
    balaieLesTues(
        [&](Prefs& prefs) {
            DessinEnregistrer::enregistreDansLesPlayerPrefs(prefs, "", "", stamp, formes);
        },
        formesDe({5, 4, 3, 2, 1}), formesDe({0, 5, 4, 3, 2, 1}, nouvelle));
}

TEST(SceneAlbumKill, ADeleteKilledAtAnyOfItsWritesLeavesTheAlbumWholeBeforeOrAfter) {
    balaieLesTues([](Prefs& prefs) { DessinEnregistrer::supprime(prefs, 2); },
                  formesDe({5, 4, 3, 2, 1}), formesDe({5, 4, 3, 1}));
}

} // namespace
} // namespace pavo::test
