#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"
#include "shell/garde_des_fenetres.h"

namespace pavo {

class TextLabel;

/// The parental gate on "ParentalGate": it covers the window that asked for it with ten
/// digit buttons in a shuffled order and an entry of four digits. A birth year strictly
/// between `dateMinimum` and `dateMaximum` opens it for the rest of the run, and the
/// held-back operation is then sent to its caller at once. The object stays in the scene
/// and is moved into view (0, 0, 1) or out of it (5555, 5555, 1).
class _parentalGate : public GardeDesFenetres {
    PAVO_COMPONENT(_parentalGate)
public:
    /// Seconds between the fourth digit and the check.
    static constexpr float kDelaiValidation = 0.5f;
    /// Number of digits of the entry.
    static constexpr std::size_t kChiffres = 4;
    /// Age in years that the birth year must show this year.
    static constexpr int kAgeAdulte = 18;

    int bouton_total = 10;              ///< number of digit buttons
    float taille_des_boutons = 0.9f;    ///< local scale of a digit button
    float marge = 1.1f;                 ///< local units between two buttons and two rows
    int dateMinimum = 1938;             ///< lower bound of the year, excluded
    int dateMaximum = 2002;             ///< upper bound, excluded: this year − 17, set at start
    ObjectRef date;                     ///< object whose text label shows the entry; scene
    ObjectRef messageErreur;            ///< shown after a wrong entry; scene
    ObjectRef feuille;                  ///< the sheet "Feuille", found at start
    bool parentGateOpen = false;        ///< passed in this run; never cleared till the app ends
    bool estAfficher = false;           ///< the gate is on screen
    ObjectRef fenetreParent;            ///< the window under the gate
    ObjectRef gameObjectCible;          ///< receives the held-back operation
    std::string fonctionApresOuverture; ///< held-back operation; empty: none
    std::string saisie;                 ///< the digits typed so far, as `date` shows them

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Finds the sheet, sets `dateMaximum` from the device's year, makes the digit buttons,
    /// clears the entry and hides the error.
    void start() override;

    /// Shows the gate over `parent` (deactivated meanwhile); once passed, `fonction` is
    /// sent to `cible`. When the gate is already open, sends it at once and shows nothing.
    void affiche(SceneObject* parent, SceneObject* cible, const std::string& fonction);
    /// Takes the gate away and brings the window back; sends the held-back operation when
    /// the gate is open. Also the cancel path: a check still waiting is dropped with its
    /// entry.
    void cache() override;
    /// Whether the gate is on screen (`estAfficher`).
    bool estAffichee() const override { return estAfficher; }
    /// Makes `bouton_total` buttons from the template "BoutonParentalGate" under "Boutons",
    /// each with one digit of a fresh shuffle drawn from the scene's random generator.
    void creerBoutons();
    /// A digit press: appends `d` to an entry of fewer than four digits; the fourth one
    /// schedules `bouton_valider` `kDelaiValidation` seconds later.
    void changeDate(int d);
    /// Checks the entry: a year strictly between the bounds opens the gate, anything else
    /// is `echec`.
    void bouton_valider();
    /// Cancel: `cache` without opening.
    void bouton_annuler();
    /// Clears the entry and its label.
    void remiseAZero();
    /// A wrong entry: clears it and shows `messageErreur`.
    void echec();

    void bouton_clic_0() { changeDate(0); } ///< digit button 0
    void bouton_clic_1() { changeDate(1); } ///< digit button 1
    void bouton_clic_2() { changeDate(2); } ///< digit button 2
    void bouton_clic_3() { changeDate(3); } ///< digit button 3
    void bouton_clic_4() { changeDate(4); } ///< digit button 4
    void bouton_clic_5() { changeDate(5); } ///< digit button 5
    void bouton_clic_6() { changeDate(6); } ///< digit button 6
    void bouton_clic_7() { changeDate(7); } ///< digit button 7
    void bouton_clic_8() { changeDate(8); } ///< digit button 8
    void bouton_clic_9() { changeDate(9); } ///< digit button 9

private:
    bool anneeValide() const;
    void montreSaisie();
    void montreErreur(bool visible);
    void placeBouton(SceneObject& bouton, int i, int chiffre);
    bool parentEstFenetrePartager() const;
    void ramenerFenetre();
    void envoieOperationRetenue();
};

} // namespace pavo
