// The player profiles through the program on the shipped scene: the profile window, its
// form typed with the on-screen keyboard, and what reaches the preference store.
#include <gtest/gtest.h>

#include <sstream>

#include "support/run_program.h"

namespace pavo::test {
namespace {

const std::string kFenetre = "Fenetres/FenetreJoueur";
const std::string kInfo = kFenetre + "/InfoJoueur";
const std::string kOuvre = "wait 3\ncall Fenetres joueur\nwait 1\n";
// A press on the paper, away from every button and key: it ends the typing.
const std::string kAilleurs = "press -4.5 -4.2\nrelease\nwait 0.3\n";

// The window as it stands open, for the places of its buttons.
const Json& ouverte() {
    static const Json d = dumpOfRun(kOuvre + "wait 0.5\n");
    return d;
}

std::string tapeDans(const std::string& champ, const std::string& texte) {
    return presse(ouverte(), kInfo + "/" + champ + "/Fond") + "type \"" + texte + "\"\nframes 2\n";
}

std::string texte(const Json& dump, const std::string& chemin) {
    return fieldsOf(dump, chemin, "TextLabel")["text"].str();
}

TEST(SceneJoueur, OpeningSelectsTheFirstProfileAndStoresIt) {
    Json d = dumpOfRun(kOuvre + "call " + kFenetre + " profil2\nwait 0.5\ndump vu.json\n" +
                       "call " + kFenetre + " annuler\nwait 1\n" + kOuvre);
    ASSERT_TRUE(d.isObject());
    EXPECT_EQ(d["prefs"]["profil"].num(), 0);
    EXPECT_NEAR(objectAt(d, kFenetre)["position"][1].num(), 0, 1e-3);
    EXPECT_NEAR(objectAt(d, kFenetre + "/Profil0")["localScale"][0].num(), 4, 1e-6);
    EXPECT_NEAR(objectAt(d, kFenetre + "/Profil2")["localScale"][0].num(), 3, 1e-6);
}

// Typed names and addresses land under the chosen profile's own keys, and its button
// shows the name after a restart.
TEST(SceneJoueur, ATypedProfileIsStoredUnderItsNumberAndNamedAfterARestart) {
    struct Cas {
        int profil;
        std::string nom, mail;
    };
    for (const Cas& c : {Cas{0, "Léa", "lea@exemple.fr"}, Cas{2, "Noé", "papa.noe@maison.org"}}) {
        SCOPED_TRACE(c.profil);
        const std::string p = std::to_string(c.profil);
        TempDir dir;
        HeadlessRun h =
            runHeadless(dir, kOuvre + presse(ouverte(), kFenetre + "/Profil" + p) +
                                 tapeDans("Nom", c.nom) + tapeDans("Mail", c.mail) + kAilleurs +
                                 presse(ouverte(), kInfo + "/BoutonValider") + "wait 1\n");
        ASSERT_EQ(h.run.status, 0) << h.run.output;
        ASSERT_TRUE(h.dump);
        const Json& prefs = (*h.dump)["prefs"];
        EXPECT_EQ(prefs["profil"].num(), c.profil);
        EXPECT_EQ(prefs[p + "_nom"].str(), c.nom);
        EXPECT_EQ(prefs[p + "_mail"].str(), c.mail);
        EXPECT_EQ(prefs[p + "_volume"].num(), 1);
        EXPECT_EQ(prefs[p + "_langue"].num(), 0);
        EXPECT_FALSE(objectAt(*h.dump, kFenetre)["active"].boolean()) << "validated, closed";

        HeadlessRun encore = runHeadless(dir, "wait 3\n");
        ASSERT_TRUE(encore.dump);
        EXPECT_EQ(texte(*encore.dump, kFenetre + "/Profil" + p + "/Texte"), c.nom);
    }
}

// The dialog's text is in the app's language.
TEST(SceneJoueur, AProfileIsNotStoredWithoutAWellFormedAddress) {
    struct Langue {
        const char* nom;
        const char* message;
    };
    for (const Langue& l : {Langue{"FRENCH", "L'adresse mail n'est pas valide"},
                            Langue{"ENGLISH", "The e-mail address is not valid"}})
        for (const std::string mail : {"", "lea.exemple.fr", "lea@exemple"}) {
            SCOPED_TRACE(std::string(l.nom) + " '" + mail + "'");
            Json d = dumpOfRun(kOuvre + tapeDans("Nom", "Léa") + tapeDans("Mail", mail) +
                                   kAilleurs + presse(ouverte(), kInfo + "/BoutonValider"),
                               {"--lang", l.nom});
            ASSERT_TRUE(d.isObject());
            EXPECT_FALSE(d["prefs"].has("0_nom"));
            EXPECT_FALSE(d["prefs"].has("0_mail"));
            EXPECT_EQ(texte(d, "Main Camera/FenetreValidation/Texte"), l.message);
            EXPECT_TRUE(objectAt(d, kFenetre)["active"].boolean()) << "the form stays";
            EXPECT_EQ(texte(d, kInfo + "/Nom/Texte"), "Léa");
        }
}

// Typing ends with a press anywhere else, and the e-mail field then checks its address.
TEST(SceneJoueur, APressElsewhereEndsTheTypingAndChecksTheAddress) {
    Json pendant = dumpOfRun(kOuvre + tapeDans("Mail", "lea@exemple.fr"));
    Json apres = dumpOfRun(kOuvre + tapeDans("Mail", "lea@exemple.fr") + kAilleurs);
    ASSERT_TRUE(pendant.isObject());
    ASSERT_TRUE(apres.isObject());
    const std::string fond = kInfo + "/Mail/Fond";
    EXPECT_TRUE(fieldsOf(pendant, fond, "TextMeshInput")["inputFocused"].boolean());
    EXPECT_EQ(texte(pendant, kInfo + "/Mail/Texte"), "lea@exemple.fr") << "follows the keyboard";
    EXPECT_FALSE(fieldsOf(pendant, kInfo + "/Mail", "_mail")["estValider"].boolean());
    EXPECT_FALSE(fieldsOf(apres, fond, "TextMeshInput")["inputFocused"].boolean());
    EXPECT_TRUE(fieldsOf(apres, kInfo + "/Mail", "_mail")["estValider"].boolean());
    EXPECT_TRUE(objectAt(apres, kInfo + "/Mail/Valider")["active"].boolean());
}

// Started in the first language, which a profile never stored also shows, the form's
// language button goes to English and back.
TEST(SceneJoueur, TheLanguageButtonPressedTwiceRestoresTheLanguageAndItsIndex) {
    const std::vector<std::string> francais{"--lang", "FRENCH"};
    const std::string langue = presse(ouverte(), kInfo + "/Bouton_langue");
    Json avant = dumpOfRun(kOuvre, francais);
    Json une = dumpOfRun(kOuvre + langue, francais);
    Json deux = dumpOfRun(kOuvre + langue + langue, francais);
    ASSERT_TRUE(avant.isObject() && une.isObject() && deux.isObject());
    const std::string son = kInfo + "/Bouton_volume/Texte";
    const std::string titre = kInfo + "/Nom/Titre";
    EXPECT_EQ(texte(avant, son), "SON ACTIVÉ");
    EXPECT_EQ(une["prefs"]["0_langue"].num(), 1) << "stored at each press";
    EXPECT_EQ(texte(une, son), "SOUND ON");
    EXPECT_EQ(texte(une, titre), "Name") << "the form's labels fetch their texts anew";
    EXPECT_EQ(deux["prefs"]["0_langue"].num(), 0);
    EXPECT_EQ(texte(deux, son), texte(avant, son));
    EXPECT_EQ(texte(deux, titre), texte(avant, titre));
    EXPECT_EQ(deux["prefs"]["language"].str(), avant["prefs"]["language"].str())
        << "the app's own stored language is left alone";
}

// The sound button silences every later sound at once; the store hears of it only when
// the profile is validated.
TEST(SceneJoueur, TheSoundButtonSilencesEverySoundAndIsStoredAtValidation) {
    const std::string son = presse(ouverte(), kInfo + "/Bouton_volume");
    TempDir dir;
    const std::string coupe = (dir.path() / "coupe.json").string();
    HeadlessRun h =
        runHeadless(dir, kOuvre + son + "dump " + coupe + "\n" + tapeDans("Mail", "a@b.fr") +
                             kAilleurs + presse(ouverte(), kInfo + "/BoutonValider"));
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    Json avant = dumpAt(coupe);
    EXPECT_FALSE(avant["prefs"].has("0_volume"));
    const long frameCoupe = long(avant["frame"].num());
    int apres = 0;
    for (std::size_t i = 0; i < (*h.dump)["sounds"].size(); ++i) {
        const Json& s = (*h.dump)["sounds"][i];
        if (long(s["frame"].num()) <= frameCoupe) continue;
        ++apres;
        EXPECT_EQ(s["volume"].num(), 0) << s["clip"].str();
    }
    EXPECT_GT(apres, 0) << "the presses after the button still play their clicks";
    EXPECT_EQ((*h.dump)["prefs"]["0_volume"].num(), 0);
}

// The keyboard the app draws: its keys type into the field, delete takes the last
// character back, and done ends the typing; none of them counts as a press elsewhere.
TEST(SceneJoueur, TheDrawnKeyboardTypesDeletesAndEndsTheTyping) {
    const std::string ouvrir = kOuvre + tapeDans("Mail", "");
    Json vue = dumpOfRun(ouvrir);
    ASSERT_TRUE(vue.isObject());
    const std::string touches = kInfo + "/Clavier/Touches";
    EXPECT_TRUE(objectAt(vue, touches)["active"].boolean()) << "shown while typing";
    std::string frappe;
    for (const char* t : {"a", "@", "b", ".", "f", "r", "x"})
        frappe += presse(vue, touches + "/Touche_" + t);
    frappe += presse(vue, touches + "/Touche_efface");
    Json tape = dumpOfRun(ouvrir + frappe);
    Json fini = dumpOfRun(ouvrir + frappe + presse(vue, touches + "/Touche_fini"));
    ASSERT_TRUE(tape.isObject() && fini.isObject());
    EXPECT_EQ(texte(tape, kInfo + "/Mail/Texte"), "a@b.fr");
    EXPECT_TRUE(fieldsOf(tape, kInfo + "/Mail/Fond", "TextMeshInput")["inputFocused"].boolean());
    EXPECT_FALSE(fieldsOf(fini, kInfo + "/Mail/Fond", "TextMeshInput")["inputFocused"].boolean());
    EXPECT_FALSE(objectAt(fini, touches)["active"].boolean());
    EXPECT_EQ(texte(fini, kInfo + "/Mail/Texte"), "a@b.fr");
    EXPECT_TRUE(fieldsOf(fini, kInfo + "/Mail", "_mail")["estValider"].boolean());
}

// The drawn keyboard has the letters where the language's own keyboard has them: a French
// parent finds A beside 1's row, an English one finds Q there. Switching the language with
// the form's button moves the keys the next time the keyboard opens.
TEST(SceneJoueur, TheDrawnKeyboardFollowsTheLanguagesLayout) {
    const std::string touches = kInfo + "/Clavier/Touches/Touche_";
    auto y = [&](const Json& d, const char* c) {
        return objectAt(d, touches + c)["position"][1].num();
    };
    auto x = [&](const Json& d, const char* c) {
        return objectAt(d, touches + c)["position"][0].num();
    };
    const std::string ouvrir = kOuvre + tapeDans("Mail", "");
    const std::string langue = presse(ouverte(), kInfo + "/Bouton_langue");
    struct Cas {
        const char* nom;
        std::string script;
        std::vector<std::string> args;
        bool azerty;
    };
    const Cas cas[] = {
        {"French", ouvrir, {"--lang", "FRENCH"}, true},
        {"English", ouvrir, {"--lang", "ENGLISH"}, false},
        {"French, then the form's language button",
         kOuvre + langue + tapeDans("Mail", ""),
         {"--lang", "FRENCH"},
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Json d = dumpOfRun(c.script, c.args);
        ASSERT_TRUE(d.isObject());
        EXPECT_NEAR(y(d, "a"), y(d, c.azerty ? "z" : "s"), 1e-4);
        EXPECT_NEAR(y(d, "q"), y(d, c.azerty ? "s" : "w"), 1e-4);
        EXPECT_LT(x(d, "q"), x(d, c.azerty ? "s" : "w"));
        EXPECT_NEAR(y(d, "m"), y(d, c.azerty ? "l" : "n"), 1e-4);
        EXPECT_GT(y(d, "1"), y(d, "a"));
    }
}

// The form's tutorial button starts the tutorial again and closes the window; a closed
// window ends the typing.
TEST(SceneJoueur, TheTutorialButtonRestartsTheTutorialAndClosesTheWindow) {
    Json avant = dumpOfRun(kOuvre);
    Json d = dumpOfRun(kOuvre + tapeDans("Nom", "Léa") + presse(ouverte(), kInfo + "/Bouton_tuto"));
    ASSERT_TRUE(avant.isObject() && d.isObject());
    EXPECT_FALSE(fieldsOf(avant, "Tuto", "_tutoManager")["actif"].boolean());
    EXPECT_TRUE(fieldsOf(d, "Tuto", "_tutoManager")["actif"].boolean());
    EXPECT_EQ(fieldsOf(d, "Tuto", "_tutoManager")["step"].num(), 0);
    EXPECT_FALSE(objectAt(d, kFenetre)["active"].boolean());
    EXPECT_FALSE(d["prefs"].has("0_nom")) << "nothing is stored";
    EXPECT_FALSE(fieldsOf(d, kInfo + "/Nom/Fond", "TextMeshInput")["inputFocused"].boolean());
}

// A name and an address are for a parent: the opener on the about window's page for
// parents asks the parental gate first, and only a passed gate opens the profile window.
TEST(SceneJoueur, TheProfileWindowOpensFromTheParentsPageOnlyThroughTheGate) {
    const std::string page = "wait 3\ncall Fenetres apropos 1\nwait 0.5\n";
    const std::string bouton = "Fenetres/FenetreApropos/Pages/Page1/BoutonJoueur";
    Json vue = dumpOfRun(page);
    ASSERT_TRUE(vue.isObject());
    const std::string presseBouton = presse(vue, bouton);
    Json arrete = dumpOfRun(page + presseBouton);
    Json passe = dumpOfRun(page + presseBouton +
                           "call ParentalGate bouton_clic_1\ncall ParentalGate bouton_clic_9\n"
                           "call ParentalGate bouton_clic_8\ncall ParentalGate bouton_clic_0\n"
                           "wait 1.5\n");
    ASSERT_TRUE(arrete.isObject() && passe.isObject());
    EXPECT_TRUE(fieldsOf(arrete, "ParentalGate", "_parentalGate")["estAfficher"].boolean());
    EXPECT_FALSE(objectAt(arrete, kFenetre)["active"].boolean());
    EXPECT_FALSE(arrete["prefs"].has("profil"));
    EXPECT_TRUE(objectAt(passe, kFenetre)["active"].boolean());
    EXPECT_NEAR(objectAt(passe, kFenetre)["position"][1].num(), 0, 1e-3);
    EXPECT_EQ(passe["prefs"]["profil"].num(), 0);
}

// The privacy page tells a parent plainly where the profiles' names and addresses stay.
TEST(SceneJoueur, ThePrivacyPageSaysTheNameAndAddressStayOnTheDevice) {
    struct Cas {
        const char* langue;
        const char* phrase;
    };
    for (const Cas& c :
         {Cas{"FRENCH", "Le nom et l'adresse mail d'un profil restent sur cet appareil"},
          Cas{"ENGLISH", "name and e-mail address stay on this device"}}) {
        SCOPED_TRACE(c.langue);
        Json d = dumpOfRun("wait 3\ncall Fenetres apropos 2\nwait 0.5\n", {"--lang", c.langue});
        ASSERT_TRUE(d.isObject());
        const std::string t = texte(d, "Fenetres/FenetreApropos/Pages/Page2/Texte");
        EXPECT_NE(t.find(c.phrase), std::string::npos) << t;
    }
}

} // namespace
} // namespace pavo::test
