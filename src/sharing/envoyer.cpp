#include "sharing/envoyer.h"

#include "frame/noms_de_la_scene.h"
#include "gate/parental_gate.h"
#include "platform/desktop/screen_png.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/email_address.h"
#include "platform/files/prefs.h"
#include "sharing/partage.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(_envoyer);

const OpTable& _envoyer::operations() const {
    static const OpTable t = Ops<_envoyer>()
                                 .op("partager", &_envoyer::partager)
                                 .op("ShareAndroid", &_envoyer::ShareAndroid)
                                 .op("OnFinishedPostToService", &_envoyer::OnFinishedPostToService)
                                 .table();
    return t;
}

void _envoyer::fields(FieldVisitor& f) {
    f.state("title", title);
    f.state("text", text);
    f.state("menu", menu);
    f.state("fenetres", fenetres);
    f.state("dernierFichier", dernierFichier);
}

void _envoyer::start() {
    title = TradManager::GetTrad(scene(), "send_message_title");
    text = TradManager::GetTrad(scene(), "send_message_text");
    menu = scene().find(objets::kMenu);
    fenetres = scene().find(objets::kFenetres);
    parentalGate = scene().componentOn<_parentalGate>(objets::kParentalGate);
}

void _envoyer::partager() {
    // The string has to match the operation name in the table above, because the gate holds the
    // call back by name.
    if (!parentaleGateTest("partager")) return;
    ShareAndroid();
}

bool _envoyer::parentaleGateTest(const std::string& fonctionApresOuverture) {
    return testeLePortailParental(*this, parentalGate.get(), fonctionApresOuverture);
}

void _envoyer::ShareAndroid() {
    // The step that sends tests the gate itself: a name reaches it from a script, a button
    // or a message as well as from `partager`, and none of them may send without a pass.
    if (!parentaleGateTest("ShareAndroid")) return;
    const Folders* dossiers = scene().services().folders;
    if (!dossiers) {
        Log::warning("_envoyer: no data folder on this device; nothing shared");
        OnFinishedPostToService();
        return;
    }
    Ref<_envoyer> moi(this);
    // Drawn once the frame is over, so that the picture is a whole frame.
    ecritLImagePartagee(scene(), dossiers->persistentData(),
                        nomDuPartage(kPrefixe, maintenant(scene())),
                        [moi](const std::optional<std::string>& fichier) {
                            _envoyer* e = moi.get();
                            if (!e) return;
                            if (fichier) e->envoie(*fichier);
                            e->OnFinishedPostToService();
                        });
}

void _envoyer::envoie(const std::string& fichier) {
    dernierFichier = fichier;
    AndroidBridge* android = scene().services().android;
    if (android && android->available()) {
        android->startActivity(intentionDEnvoi(fichier, text, title));
        return;
    }
    // A desktop has no intent to start: the envelope opens its e-mail program instead, so
    // that the parent who passed the gate meets a letter to send, not a dead button.
    ShareSheet* bureau = scene().services().share;
    if (!bureau) {
        Log::warning("_envoyer: no e-mail program on this device; " + fichier + " written");
        return;
    }
    bureau->email(fichier, title, text, adresseDuJoueur(),
                  [](ShareOutcome r, const std::string& app) {
                      Log::info(std::string("Mail result: ") + shareOutcomeName(r) +
                                ", selected app: " + app);
                  });
}

// The players' keys are the store's own format (profile number + "_mail"), read here without
// the profiles' window, which stands a floor above sharing.
std::string _envoyer::adresseDuJoueur() const {
    const Prefs& prefs = scene().prefs();
    const std::string adresse =
        prefs.getString(std::to_string(prefs.getInt("profil", 0)) + "_mail");
    if (adresse.empty() || isPlainEmailAddress(adresse)) return adresse;
    // The form's check is looser than what a composer may safely be given.
    Log::info("_envoyer: the player's address is not a plain one; the mail goes unaddressed");
    return {};
}

void _envoyer::OnFinishedPostToService() {
    if (fenetres) fenetres->setActive(true);
    if (menu) menu->setActive(true);
}

Intent _envoyer::intentionDEnvoi(const std::string& fichier, const std::string& texte,
                                 const std::string& sujet) {
    return {Intent::kActionSend,
            kType,
            {{Intent::kExtraStream, "file://" + fichier},
             {Intent::kExtraText, texte},
             {Intent::kExtraSubject, sujet}}};
}

} // namespace pavo
