/*
 * Builds one default instance of each receiving component and looks up, in the operation table
 * that instance reports, the names other code uses to call it. The names come from the shared
 * constants in the appels namespace, so a receiver that renames an operation without its constant
 * fails here. No scene is created and no operation is run: only the presence of the name is
 * checked, not its arguments or effect.
 */
#include "frame/noms_de_la_scene.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "album/enregistrer.h"
#include "album/fenetre_enregistrer.h"
#include "album/fenetre_ouvrir.h"
#include "album/feuille_en_cours.h"
#include "app/quitter.h"
#include "language/bouton_langue.h"
#include "platform/engine/component.h"
#include "platform/engine/ops.h"
#include "sharing/fenetre_apropos.h"
#include "sharing/fenetre_partager.h"
#include "tutorial/tuto_manager.h"

namespace pavo {
namespace {

// One receiver paired with one name it must answer to. The receiver is held by reference, so it
// has to outlive the table.
struct Appel {
    const Component& receveur;
    std::string_view operation;
};

// Every operation sent by name up the floors is one its receiver declares: a misspelled or
// renamed one would otherwise do nothing, without a word.
TEST(AppelsVersLeHaut, ChaqueOperationExisteChezSonReceveur) {
    const _tutoManager tuto;
    const _fenetrePartager partager;
    const _feuilleEnCours feuille;
    const _enregistrer enregistrer;
    const _fenetreApropos apropos;
    const _fenetreEnregistrer fenetreEnregistrer;
    const _fenetreOuvrir ouvrir;
    const _quitter quitter;
    const _boutonLangue langue;
    // The same constant can appear under several receivers, as kCache does for tuto and apropos,
    // because each component's table is looked up separately. A new call by name needs its own
    // pair here to be covered.
    const std::vector<Appel> appels = {
        {tuto, appels::kCommenceDrag},
        {tuto, appels::kRetireFormeDuMenu},
        {tuto, appels::kChangeCouleur},
        {tuto, appels::kTourneUneForme},
        {tuto, appels::kDeposeForme},
        {tuto, appels::kChangeOrientation},
        {tuto, appels::kDemarreDecompteBouton},
        {tuto, appels::kAffiche},
        {tuto, appels::kCache},
        {tuto, appels::kRecommenceDuDebut},
        {partager, appels::kChangeOrientation},
        {partager, appels::kDesactiveLeClic},
        {partager, appels::kAfficheBoutons},
        {feuille, appels::kRestaurer},
        {enregistrer, appels::kEnregistre},
        {apropos, appels::kOuvre},
        {apropos, appels::kCache},
        {fenetreEnregistrer, appels::kOuvre},
        {ouvrir, appels::kOuvre},
        {quitter, appels::kQuitterLeJeu},
        {langue, appels::kInitBoutonLangue},
    };
    // EXPECT rather than ASSERT lets one run report all the missing names.
    for (const Appel& a : appels)
        EXPECT_NE(a.receveur.operations().find(a.operation), nullptr)
            << a.receveur.typeName() << " has no operation " << a.operation;
}

} // namespace
} // namespace pavo
