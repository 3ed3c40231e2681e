#include "gate/parental_gate.h"

#include <array>
#include <charconv>
#include <numeric>
#include <random>
#include <utility>

#include "frame/noms_de_la_scene.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/services.h"
#include "platform/engine/text_label.h"
#include "platform/files/scene_loader.h"
#include "shell/bouton.h"

namespace pavo {

PAVO_REGISTER(_parentalGate);

namespace {

constexpr Vec3 kPositionVisible{0, 0, 1};
constexpr Vec3 kPositionCachee{5555, 5555, 1};

} // namespace

const OpTable& _parentalGate::operations() const {
    static const OpTable t = Ops<_parentalGate>()
                                 .op("cache", &_parentalGate::cache)
                                 .op("creerBoutons", &_parentalGate::creerBoutons)
                                 .op("changeDate", &_parentalGate::changeDate)
                                 .op("bouton_valider", &_parentalGate::bouton_valider)
                                 .op("bouton_annuler", &_parentalGate::bouton_annuler)
                                 .op("remiseAZero", &_parentalGate::remiseAZero)
                                 .op("echec", &_parentalGate::echec)
                                 .op("bouton_clic_0", &_parentalGate::bouton_clic_0)
                                 .op("bouton_clic_1", &_parentalGate::bouton_clic_1)
                                 .op("bouton_clic_2", &_parentalGate::bouton_clic_2)
                                 .op("bouton_clic_3", &_parentalGate::bouton_clic_3)
                                 .op("bouton_clic_4", &_parentalGate::bouton_clic_4)
                                 .op("bouton_clic_5", &_parentalGate::bouton_clic_5)
                                 .op("bouton_clic_6", &_parentalGate::bouton_clic_6)
                                 .op("bouton_clic_7", &_parentalGate::bouton_clic_7)
                                 .op("bouton_clic_8", &_parentalGate::bouton_clic_8)
                                 .op("bouton_clic_9", &_parentalGate::bouton_clic_9)
                                 .table();
    return t;
}

void _parentalGate::fields(FieldVisitor& f) {
    f("bouton_total", bouton_total);
    f("taille_des_boutons", taille_des_boutons);
    f("marge", marge);
    f("dateMinimum", dateMinimum);
    f.state("dateMaximum", dateMaximum);
    f("date", date);
    f("messageErreur", messageErreur);
    f.state("feuille", feuille);
    f.state("parentGateOpen", parentGateOpen);
    f.state("estAfficher", estAfficher);
    f.state("fenetreParent", fenetreParent);
    f.state("gameObjectCible", gameObjectCible);
    f.state("fonctionApresOuverture", fonctionApresOuverture);
    f.state("saisie", saisie);
}

void _parentalGate::start() {
    feuille = scene().find(objets::kFeuille);
    // A fixed bound would shut out every parent born after it as the years go by: a year
    // opens the gate when its person is at least 18 this year.
    if (Calendar* calendrier = scene().services().calendar)
        dateMaximum = calendrier->year() - kAgeAdulte + 1;
    parentGateOpen = false;
    creerBoutons();
    remiseAZero();
    montreErreur(false);
}

void _parentalGate::creerBoutons() {
    SceneObject* boutons = object().findChild("Boutons");
    if (!boutons) {
        Log::warning("parental gate: no child \"Boutons\" for the digit buttons");
        return;
    }
    // Every start draws a new layout, so a child cannot learn where a year's digits sit.
    std::array<int, 10> chiffres{};
    std::iota(chiffres.begin(), chiffres.end(), 0);
    for (int k = 0; k < 10; ++k) {
        int j = std::uniform_int_distribution<int>(k, 9)(scene().random());
        std::swap(chiffres[std::size_t(k)], chiffres[std::size_t(j)]);
    }
    // Buttons take digits from the end of the list; more than ten buttons would have none.
    std::size_t restants = chiffres.size();
    for (int i = 0; i < bouton_total && restants > 0; ++i) {
        SceneObject* bouton = instantiate(scene(), "BoutonParentalGate", boutons);
        if (!bouton) return;
        placeBouton(*bouton, i, chiffres[--restants]);
    }
}

void _parentalGate::placeBouton(SceneObject& bouton, int i, int chiffre) {
    bouton.setRotation(object().rotation());
    bouton.setLocalScale({taille_des_boutons, taille_des_boutons, 0});
    int colonne = i < 5 ? i : i - 5;
    float ligne = i < 5 ? 2 : 2 - marge;
    float x = marge * float(colonne) - marge * float(bouton_total - 2) * 0.25f;
    bouton.setLocalPosition({x, ligne, -10});
    std::string d = std::to_string(chiffre);
    if (_bouton* b = bouton.getComponent<_bouton>()) {
        b->changeTexte(d, false);
        b->cible = &object();
        b->fonction = "bouton_clic_" + d;
    }
}

void _parentalGate::changeDate(int d) {
    montreErreur(false);
    if (saisie.size() >= kChiffres) return;
    saisie += std::to_string(d);
    montreSaisie();
    // Only the digit that completes the entry schedules the check: a press on a full
    // entry must not check it a second time once it has been cleared.
    if (saisie.size() == kChiffres) invoke("bouton_valider", kDelaiValidation);
}

bool _parentalGate::anneeValide() const {
    if (saisie.size() != kChiffres) return false;
    int annee = 0;
    auto [fin, err] = std::from_chars(saisie.data(), saisie.data() + saisie.size(), annee);
    if (err != std::errc() || fin != saisie.data() + saisie.size()) return false;
    return dateMinimum < annee && annee < dateMaximum;
}

void _parentalGate::bouton_valider() {
    if (!anneeValide()) {
        echec();
        return;
    }
    remiseAZero();
    parentGateOpen = true;
    cache();
}

void _parentalGate::echec() {
    remiseAZero();
    montreErreur(true);
}

void _parentalGate::bouton_annuler() {
    cache();
}

void _parentalGate::remiseAZero() {
    saisie.clear();
    montreSaisie();
}

void _parentalGate::montreSaisie() {
    if (!date) return;
    if (auto* label = date->getComponent<TextLabel>()) label->text = saisie;
}

void _parentalGate::montreErreur(bool visible) {
    if (messageErreur) messageErreur->setActive(visible);
}

void _parentalGate::affiche(SceneObject* parent, SceneObject* cible, const std::string& fonction) {
    if (parentGateOpen) {
        // Passed once in this run: the action goes straight through.
        if (cible && !fonction.empty()) scene().dispatch(*cible, fonction);
        return;
    }
    fenetreParent = parent;
    gameObjectCible = cible;
    fonctionApresOuverture = fonction;
    object().setPosition(kPositionVisible);
    if (parent) parent->setActive(false);
    if (feuille && parentEstFenetrePartager()) {
        feuille->setActive(false);
        // The share window stands on the floor above the gate: it is told by name.
        scene().offer(fenetreParent.get(), appels::kDesactiveLeClic);
    }
    estAfficher = true;
}

void _parentalGate::cache() {
    Log::info("parental gate : cache");
    // The check of a full entry waits half a second; a cancel in that time must not let it
    // open the gate afterwards. The entry it would have checked goes with it: kept, four
    // digits would take no more and the gate could never be passed.
    if (isInvoking()) {
        cancelInvoke();
        remiseAZero();
    }
    ramenerFenetre();
    // Away before the held-back operation runs: one that presses the main button (the rate
    // prompt's store link) would otherwise find the gate still shown and close it again
    // instead of bringing the shell back.
    object().setPosition(kPositionCachee);
    estAfficher = false;
    envoieOperationRetenue();
}

void _parentalGate::ramenerFenetre() {
    if (parentEstFenetrePartager()) {
        if (feuille) feuille->setActive(true);
        fenetreParent->setActive(true);
        scene().offer(fenetreParent.get(), appels::kAfficheBoutons);
    } else if (fenetreParent) {
        fenetreParent->setActive(true);
    }
}

void _parentalGate::envoieOperationRetenue() {
    if (fonctionApresOuverture.empty()) return;
    Log::info(std::string("open: ") + (parentGateOpen ? "true" : "false") +
              "/pt: " + (gameObjectCible ? gameObjectCible->name() : std::string()) +
              "/fn : " + fonctionApresOuverture);
    // Forgotten before it runs, so that whatever the operation does next starts clean.
    std::string fonction = std::exchange(fonctionApresOuverture, std::string());
    if (parentGateOpen && gameObjectCible) scene().dispatch(*gameObjectCible.get(), fonction);
}

bool _parentalGate::parentEstFenetrePartager() const {
    return fenetreParent && fenetreParent->name() == objets::kFenetrePartager;
}

} // namespace pavo
