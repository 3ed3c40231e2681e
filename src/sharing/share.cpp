/*
 * Shares a picture of the screen in steps that outlast one call. PostToActivity asks the parental
 * gate, refreshes the texts and requests a PNG in the cache folder; once the file is written,
 * propose hands its path to the share sheet. A missing gate, folder or sheet, or a failed write,
 * ends the chain with nothing offered.
 */
#include "sharing/share.h"

#include "frame/noms_de_la_scene.h"
#include "gate/parental_gate.h"
#include "platform/desktop/screen_png.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/services.h"
#include "sharing/partage.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(Share);

const OpTable& Share::operations() const {
    static const OpTable t = Ops<Share>().op("PostToActivity", &Share::PostToActivity).table();
    return t;
}

void Share::fields(FieldVisitor& f) {
    f.state("title", title);
    f.state("text", text);
    f.state("dernierFichier", dernierFichier);
}

void Share::start() {
    parentalGate = scene().componentOn<_parentalGate>(objets::kParentalGate);
}

bool Share::parentaleGateTest(const std::string& fonctionApresOuverture) {
    return testeLePortailParental(*this, parentalGate.get(), fonctionApresOuverture);
}

void Share::PostToActivity() {
    // A closed gate ends this call. The string names this same operation, so it must match the one
    // in operations(); run again with the gate open, the body starts from the top.
    if (!parentaleGateTest("PostToActivity")) return;
    // The language may have changed since the start: the texts are those of the moment.
    title = TradManager::GetTrad(scene(), "send_message_title");
    text = TradManager::GetTrad(scene(), "send_message_text");
    const Folders* dossiers = scene().services().folders;
    if (!dossiers) {
        Log::warning("Share: no cache folder on this device; nothing shared");
        return;
    }
    // The picture is written at the end of the frame, when this component may be gone: the Ref
    // then gives null, where a raw pointer would dangle.
    Ref<Share> moi(this);
    ecritLImagePartagee(scene(), dossiers->temporaryCache(),
                        nomDuPartage(kPrefixe, maintenant(scene())),
                        [moi](const std::optional<std::string>& fichier) {
                            if (Share* s = moi.get(); s && fichier) s->propose(*fichier);
                        });
}

void Share::propose(const std::string& fichier) {
    // Set before the sheet is looked for, so it also holds a picture that could not be offered.
    dernierFichier = fichier;
    ShareSheet* feuille = scene().services().share;
    if (!feuille) {
        Log::warning("Share: no share sheet on this device; " + fichier + " not offered");
        return;
    }
    // The answer is only logged: nothing waits for the receiving app.
    feuille->share(fichier, title, text, [](ShareOutcome resultat, const std::string& app) {
        Log::info(std::string("Share result: ") + shareOutcomeName(resultat) +
                  ", selected app: " + app);
    });
}

} // namespace pavo
