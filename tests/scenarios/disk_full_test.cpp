// A picture saved on a disk that refuses it, through the shipped scene: the share strip
// shows the parent a small crossed-out disk whose press, behind the gate, explains; the
// album does not list the picture the disk never got; and what stayed in memory reaches
// the file at the next save or at quit once the disk takes writes again. The store's disk
// is filled with the script's "store full"; the photos' folder by a file where it should be.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/files/prefs.h"
#include "support/run_program.h"
#include "support/traductions.h"

namespace pavo::test {
namespace {

const double kHatX = -7.9, kHatY = -4.2; // the main button, as the scene places it
const char* const kAvertissement = "Fenetres/FenetrePartager/Boutons/Bouton_non_enregistre";

// Each run starts from the same folder: the pictures given and nothing else (a store kept
// from run to run would count launches, and every fourth opens the rating page).
struct Disque {
    TempDir dir;
    std::vector<std::string> dessins;
    bool photosPleines = false;
    std::string donnees() const { return (dir.path() / "data").string(); }
    Json run(const std::string& script) {
        std::filesystem::remove_all(dir.path() / "data");
        {
            Prefs prefs(donnees());
            prefs.setInt("dessinEnregistrer", int(dessins.size()));
            for (std::size_t k = 0; k < dessins.size(); ++k)
                prefs.setString("dessin_" + std::to_string(k + 1), dessins[k]);
        }
        if (photosPleines) dir.write("data/Pictures", "a file where the folder should be");
        HeadlessRun h = runHeadless(dir, script);
        EXPECT_EQ(h.run.status, 0) << h.run.output;
        return h.dump ? *h.dump : Json();
    }
    // A shape dragged onto the sheet, then the menu's photo; the strip is up after it.
    std::string dessineEtPhotographie(const std::string& avant, double x) {
        const auto [fx, fy] = formeDuBas(run(avant));
        return avant + glisse(fx, fy, x, 2) + "wait 2\n" + tap(kHatX, kHatY) + "wait 1\n" +
               tap(kHatX, kHatY + 1.7 * 2) + "wait 3\n";
    }
};

bool enVue(const Json& d) {
    return objectAt(d, kAvertissement)["localPosition"][0].num() < 100;
}

int apercus(const Json& d) {
    int n = 0;
    for (const Json& o : d["objects"].arr()) {
        const std::string& p = o["path"].str();
        n += p.rfind("Fenetres/FenetreOuvrir/Apercu_", 0) == 0 &&
             p.find('/', 23) == std::string::npos;
    }
    return n;
}

// The store's disk full during a save: the warning shows, its press asks for the gate and,
// once passed, says why; the album lists only the two pictures on the disk. The disk freed,
// the next save writes both pictures and the warning goes.
TEST(SceneDiskFull, AStoreThatRefusesTheSaveWarnsTheParentAndTheNextSaveWritesItAll) {
    Disque d;
    d.dessins = {"010050005000#n#t#d24031502453107", "120050005000#n#t#d24031602453107"};
    const std::string plein = d.dessineEtPhotographie("wait 3.5\nstore full\n", -4);
    const Json strip = d.run(plein);
    ASSERT_TRUE(objectAt(strip, "Fenetres/FenetrePartager")["active"].boolean());
    EXPECT_TRUE(enVue(strip)) << "the warning is on the strip";
    EXPECT_TRUE(fieldsOf(strip, kAvertissement, "_avertissementDisque")["dessinPerdu"].boolean());
    EXPECT_LT(objectAt(strip, kAvertissement)["scale"][0].num(), 0.6) << "small";

    // Its press goes to the gate first; the gate passed, the message tells the parent.
    const std::string appuye = plein + presse(strip, kAvertissement);
    const Json portail = d.run(appuye);
    EXPECT_TRUE(fieldsOf(portail, "ParentalGate", "_parentalGate")["estAfficher"].boolean());
    EXPECT_NE(objectAt(portail, "Aide/Texte")["text"].str(),
              traduction("ENGLISH", "dessin_non_enregistre"));
    std::string annee;
    for (char c : std::string("1985"))
        annee += std::string("call ParentalGate bouton_clic_") + c + "\n";
    const Json explique = d.run(appuye + annee + "wait 1.5\n");
    EXPECT_EQ(objectAt(explique, "Aide/Texte")["text"].str(),
              traduction("ENGLISH", "dessin_non_enregistre"));

    // The album shows the two pictures the disk holds, not the lost one.
    const Json album =
        d.run(plein + presse(strip, "Fenetres/FenetrePartager/Boutons/Bouton_album") + "wait 1\n");
    EXPECT_EQ(apercus(album), 2);

    // Freed, the next save writes the lost picture with its own, and the warning goes.
    const std::string libre =
        d.dessineEtPhotographie(plein + "store free\n" + tap(0, 4.5) + "wait 1\n", 3);
    const Json apres = d.run(libre);
    EXPECT_FALSE(enVue(apres));
    {
        Prefs prefs(d.donnees(), Prefs::Access::ReadOnly);
        EXPECT_EQ(prefs.getInt("dessinEnregistrer"), 4);
        EXPECT_FALSE(prefs.getString("dessin_3").empty());
        EXPECT_FALSE(prefs.getString("dessin_4").empty());
    }
}

// Freed before the program quits, the disk gets what stayed in memory as it quits.
TEST(SceneDiskFull, WhatStayedInMemoryIsWrittenAtQuit) {
    Disque d;
    d.run(d.dessineEtPhotographie("wait 3.5\nstore full\n", -4) + "store free\n");
    Prefs prefs(d.donnees(), Prefs::Access::ReadOnly);
    EXPECT_EQ(prefs.getInt("dessinEnregistrer"), 1);
    EXPECT_FALSE(prefs.getString("dessin_1").empty());
}

// A photo the pictures folder cannot take warns the same way; its record is kept and the
// album lists it. A save that loses nothing leaves the warning out of sight.
TEST(SceneDiskFull, APhotoThatCannotBeWrittenWarnsTooAndItsRecordIsKept) {
    for (bool photoPerdue : {true, false}) {
        SCOPED_TRACE(photoPerdue ? "photo lost" : "all kept");
        Disque d;
        d.photosPleines = photoPerdue;
        const Json strip = d.run(d.dessineEtPhotographie("wait 3.5\n", -4));
        EXPECT_EQ(enVue(strip), photoPerdue);
        EXPECT_EQ(strip["prefs"]["dessinEnregistrer"].num(), 1);
        Prefs prefs(d.donnees(), Prefs::Access::ReadOnly);
        EXPECT_FALSE(prefs.getString("dessin_1").empty());
    }
}

} // namespace
} // namespace pavo::test
