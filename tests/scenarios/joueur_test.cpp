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
        // A new profile starts in the language the app speaks: English here (index 1).
        HeadlessRun h =
            runHeadless(dir,
                        kOuvre + presse(ouverte(), kFenetre + "/Profil" + p) +
                            tapeDans("Nom", c.nom) + tapeDans("Mail", c.mail) + kAilleurs +
                            presse(ouverte(), kInfo + "/BoutonValider") + "wait 1\n",
                        {"--lang", "ENGLISH"});
        ASSERT_EQ(h.run.status, 0) << h.run.output;
        ASSERT_TRUE(h.dump);
        const Json& prefs = (*h.dump)["prefs"];
        EXPECT_EQ(prefs["profil"].num(), c.profil);
        EXPECT_EQ(prefs[p + "_nom"].str(), c.nom);
        EXPECT_EQ(prefs[p + "_mail"].str(), c.mail);
        EXPECT_EQ(prefs[p + "_volume"].num(), 1);
        EXPECT_EQ(prefs[p + "_langue"].num(), 1);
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

const std::string kTouches = kInfo + "/Clavier/Touches";

// Presses on the drawn keyboard's keys, named as the keyboard names them ("a", "é",
// "majuscules", "espace", "efface").
std::string touches(const Json& vue, const std::vector<std::string>& noms) {
    std::string s;
    for (const std::string& n : noms)
        s += presse(vue, kTouches + "/Touche_" + n);
    return s;
}

std::string texture(const Json& dump, const std::string& chemin) {
    return objectAt(dump, chemin)["texture"].str();
}

// "Zoé" and "Jean Paul" on a touch screen: the capitals key gives one capital, the space
// key a space, the accented keys their letter; delete takes a whole "é" back, not a byte.
TEST(SceneJoueur, TheDrawnKeyboardTypesCapitalsAccentsAndSpaces) {
    const std::string ouvrir = kOuvre + tapeDans("Nom", "");
    Json vue = dumpOfRun(ouvrir);
    ASSERT_TRUE(vue.isObject());
    struct Cas {
        std::vector<std::string> frappe;
        std::string attendu;
    };
    const Cas cas[] = {
        {{"majuscules", "z", "o", "é"}, "Zoé"},
        {{"majuscules", "j", "e", "a", "n", "espace", "majuscules", "p", "a", "u", "l"},
         "Jean Paul"},
        {{"n", "o", "é", "efface", "ë", "l"}, "noël"},
        {{"majuscules", "é", "l", "œ", "ç", "à", "î", "ô", "ù", "û", "ü", "è", "ê", "â", "ï"},
         "Élœçàîôùûüèêâï"},
        {{"majuscules", "majuscules", "a"}, "a"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        Json d = dumpOfRun(ouvrir + touches(vue, c.frappe));
        ASSERT_TRUE(d.isObject());
        EXPECT_EQ(texte(d, kInfo + "/Nom/Texte"), c.attendu);
        EXPECT_TRUE(fieldsOf(d, kInfo + "/Nom/Fond", "TextMeshInput")["inputFocused"].boolean());
    }
    // While the capitals key is on, the letter keys show capitals and the key is lit.
    Json maj = dumpOfRun(ouvrir + touches(vue, {"majuscules"}));
    ASSERT_TRUE(maj.isObject());
    EXPECT_EQ(texte(maj, kTouches + "/Touche_é/Texte"), "É");
    EXPECT_EQ(texte(maj, kTouches + "/Touche_q/Texte"), "Q");
    EXPECT_EQ(texte(maj, kTouches + "/Touche_7/Texte"), "7");
    EXPECT_EQ(texture(maj, kTouches + "/Touche_majuscules/Fond"), "Divers_png/bouton_actif");
    EXPECT_EQ(texte(vue, kTouches + "/Touche_é/Texte"), "é");
}

// Every key lies within the form: inside the view, below the e-mail field and above the
// form's own buttons, none over another.
TEST(SceneJoueur, TheDrawnKeyboardFitsBetweenTheFieldsAndTheButtons) {
    Json vue = dumpOfRun(kOuvre + tapeDans("Mail", ""));
    ASSERT_TRUE(vue.isObject());
    struct Boite {
        double x0, y0, x1, y1;
    };
    auto boite = [&](const std::string& chemin) {
        const Json& o = objectAt(vue, chemin);
        std::istringstream taille(fieldsOf(vue, chemin, "BoxCollider")["size"].str());
        double w = 0, h = 0;
        taille >> w >> h;
        const double x = o["position"][0].num(), y = o["position"][1].num();
        return Boite{x - w / 2, y - h / 2, x + w / 2, y + h / 2};
    };
    const double basDuChamp = boite(kInfo + "/Mail/Fond").y0;
    const double hautDesBoutons = boite(kInfo + "/Bouton_volume").y1;
    std::vector<std::pair<std::string, Boite>> cles;
    for (const Json& o : vue["objects"].arr()) {
        const std::string& p = o["path"].str();
        if (p.rfind(kTouches + "/Touche_", 0) == 0 &&
            p.find('/', kTouches.size() + 1) == std::string::npos)
            cles.emplace_back(p, boite(p));
    }
    EXPECT_EQ(cles.size(), 10u + 26 + 14 + 4 + 4) << "digits, letters, accents, @ . - _, 4 others";
    for (const auto& [p, b] : cles) {
        SCOPED_TRACE(p);
        EXPECT_LT(b.y1, basDuChamp);
        EXPECT_GT(b.y0, hautDesBoutons);
        EXPECT_GT(b.x0, -8.89);
        EXPECT_LT(b.x1, 8.89);
        for (const auto& [q, c] : cles)
            if (q != p) {
                EXPECT_FALSE(b.x0 < c.x1 && c.x0 < b.x1 && b.y0 < c.y1 && c.y0 < b.y1) << q;
            }
    }
}

// The field being typed into shows it, and only that one; a finger landing between two
// keys types nothing and keeps the typing; a press on the paper ends it and types nothing.
TEST(SceneJoueur, TheTypedFieldIsLitWithACursorUntilAPressOutside) {
    const std::string ouvrir = kOuvre + tapeDans("Nom", "Léa");
    Json vue = dumpOfRun(ouvrir);
    ASSERT_TRUE(vue.isObject());
    // Side by side on both layouts.
    const Json& a = objectAt(vue, kTouches + "/Touche_e");
    const Json& z = objectAt(vue, kTouches + "/Touche_r");
    const std::string entre = "press " +
                              num((a["position"][0].num() + z["position"][0].num()) / 2) + " " +
                              num(a["position"][1].num()) + "\nrelease\nwait 0.3\n";
    Json rate = dumpOfRun(ouvrir + entre);
    Json fini = dumpOfRun(ouvrir + entre + kAilleurs);
    ASSERT_TRUE(rate.isObject() && fini.isObject());
    const std::string nom = kInfo + "/Nom";
    EXPECT_EQ(texture(vue, nom + "/Fond"), "Divers_png/bouton_actif");
    EXPECT_EQ(texture(vue, kInfo + "/Mail/Fond"), "Divers_png/bouton_inactif");
    EXPECT_TRUE(objectAt(vue, nom + "/Curseur")["active"].boolean());
    EXPECT_FALSE(objectAt(vue, kInfo + "/Mail/Curseur")["active"].boolean());
    // Past the end of the centred text, on its line.
    const double milieu = objectAt(vue, nom + "/Texte")["position"][0].num();
    const double curseur = objectAt(vue, nom + "/Curseur")["position"][0].num();
    EXPECT_GT(curseur, milieu + 0.2);
    EXPECT_LT(curseur, milieu + 1.0);
    Json vide = dumpOfRun(kOuvre + tapeDans("Nom", ""));
    ASSERT_TRUE(vide.isObject());
    EXPECT_NEAR(objectAt(vide, nom + "/Curseur")["position"][0].num(), milieu, 1e-3);

    EXPECT_TRUE(fieldsOf(rate, nom + "/Fond", "TextMeshInput")["inputFocused"].boolean());
    EXPECT_EQ(texte(rate, nom + "/Texte"), "Léa");
    EXPECT_FALSE(fieldsOf(fini, nom + "/Fond", "TextMeshInput")["inputFocused"].boolean());
    EXPECT_EQ(texte(fini, nom + "/Texte"), "Léa");
    EXPECT_FALSE(objectAt(fini, nom + "/Curseur")["active"].boolean());
    EXPECT_EQ(texture(fini, nom + "/Fond"), "Divers_png/bouton_inactif");
    EXPECT_FALSE(objectAt(fini, kTouches)["active"].boolean());
}

// The mark beside the address says what validation will say: a tick for an address that
// passes, the refused mark for one that does not (also after one that passed), nothing
// while it is empty.
TEST(SceneJoueur, TheAddressMarkShowsTickCrossOrNothing) {
    struct Cas {
        std::vector<std::string> adresses;
        const char* marque; // null: no mark
    };
    const Cas cas[] = {
        {{""}, nullptr},
        {{"lea.exemple.fr"}, "Menu_png/bouton_quitter"},
        {{"lea@exemple.fr"}, "Menu_png/bouton_ok"},
        {{"lea@exemple.fr", "lea@"}, "Menu_png/bouton_quitter"},
        {{"lea@", ""}, nullptr},
    };
    for (const Cas& c : cas) {
        std::string script = kOuvre, trace;
        for (const std::string& a : c.adresses) {
            // The field opens with what it holds: erase it first.
            script += tapeDans("Mail", "");
            for (int i = 0; i < 16; ++i)
                script += "erase\n";
            script += "type \"" + a + "\"\nframes 2\n" + kAilleurs;
            trace += "'" + a + "' ";
        }
        SCOPED_TRACE(trace);
        Json d = dumpOfRun(script);
        ASSERT_TRUE(d.isObject());
        const Json& mark = objectAt(d, kInfo + "/Mail/Valider");
        EXPECT_EQ(mark["active"].boolean(), c.marque != nullptr);
        if (c.marque) {
            EXPECT_EQ(mark["texture"].str(), c.marque);
        }
    }
}

// Emoji are not in the font the app ships: typed, they would draw as empty boxes in the
// field and on the profile's button. The field takes only what its font draws.
TEST(SceneJoueur, CharactersTheFontCannotDrawAreNotTaken) {
    TempDir dir;
    HeadlessRun h =
        runHeadless(dir, kOuvre + tapeDans("Nom", "Zoé 🦊") + "type \"🦊 Ana\"\nframes 2\n" +
                             tapeDans("Mail", "zoe@exemple.fr") + kAilleurs +
                             presse(ouverte(), kInfo + "/BoutonValider") + "wait 1\n");
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    EXPECT_EQ((*h.dump)["prefs"]["0_nom"].str(), "Zoé  Ana");
    EXPECT_EQ(texte(*h.dump, kFenetre + "/Profil0/Texte"), "Zoé  Ana");
}

// Sounds played after frame `depuis`, and how many of them were heard.
std::pair<int, int> sonsApres(const Json& d, long depuis) {
    int joues = 0, entendus = 0;
    for (const Json& s : d["sounds"].arr()) {
        if (long(s["frame"].num()) <= depuis) continue;
        ++joues;
        entendus += s["volume"].num() > 0;
    }
    return {joues, entendus};
}

// A profile stored with sound off and in English: choosing it, and every start after it,
// put both into effect; choosing a profile never stored brings the sound back.
TEST(SceneJoueur, AProfilesSoundAndLanguageApplyWhenChosenAndAtEachStart) {
    const std::vector<std::string> francais{"--lang", "FRENCH"};
    TempDir dir;
    const std::string reglages = kOuvre + presse(ouverte(), kFenetre + "/Profil1") +
                                 presse(ouverte(), kInfo + "/Bouton_volume") +
                                 presse(ouverte(), kInfo + "/Bouton_langue") +
                                 tapeDans("Mail", "a@b.fr") + kAilleurs +
                                 presse(ouverte(), kInfo + "/BoutonValider") + "wait 1\n";
    HeadlessRun h = runHeadless(dir, reglages, francais);
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    ASSERT_EQ((*h.dump)["prefs"]["1_volume"].num(), 0);
    ASSERT_EQ((*h.dump)["prefs"]["1_langue"].num(), 1);

    // The next start: silent and in English, though the desktop speaks French.
    const std::string menu = "wait 3\npress -8.1 -4.2\nrelease\nwait 1.5\n";
    HeadlessRun encore = runHeadless(dir, menu, francais);
    ASSERT_TRUE(encore.dump);
    auto [joues, entendus] = sonsApres(*encore.dump, 0);
    EXPECT_GT(joues, 0);
    EXPECT_EQ(entendus, 0) << "the profile's sound is off";
    EXPECT_EQ((*encore.dump)["prefs"]["lang"].str(), "EN");
    EXPECT_EQ(texte(*encore.dump, "Menu_principal/nouveau/Texte"), "NEW");
    EXPECT_EQ(texte(*encore.dump, "Menu_principal/langue/Texte"), "ENGLISH");

    // Choosing profile 0, never stored, brings the sound back; choosing 1 again stops it.
    const std::string coupe = (dir.path() / "choix0.json").string();
    HeadlessRun choix = runHeadless(dir,
                                    kOuvre + presse(ouverte(), kFenetre + "/Profil0") + "dump " +
                                        coupe + "\n" + presse(ouverte(), kFenetre + "/Profil2") +
                                        presse(ouverte(), kFenetre + "/Profil1") + "dump " +
                                        (dir.path() / "choix1.json").string() + "\n" +
                                        presse(ouverte(), kFenetre + "/Profil0"),
                                    francais);
    ASSERT_TRUE(choix.dump);
    Json zero = dumpAt(coupe), un = dumpAt(dir.path() / "choix1.json");
    ASSERT_TRUE(zero.isObject() && un.isObject());
    EXPECT_GT(sonsApres(un, long(zero["frame"].num())).second, 0) << "heard with profile 0, 2";
    auto [apres1, entendusApres1] = sonsApres(*choix.dump, long(un["frame"].num()));
    EXPECT_GT(apres1, 0);
    EXPECT_EQ(entendusApres1, 0) << "the click choosing 0 again is played with profile 1's sound";
}

// A new profile made in an English session is English; after a profile changes the
// language, the main menu's language button names the language now spoken.
TEST(SceneJoueur, ANewProfileStartsInTheCurrentLanguageAndTheMenuFollows) {
    Json anglais = dumpOfRun(kOuvre, {"--lang", "ENGLISH"});
    ASSERT_TRUE(anglais.isObject());
    EXPECT_EQ(texture(anglais, kInfo + "/Bouton_langue/Image"), "Menu_png/bouton_drapeau_ENGLISH");
    Json fr = dumpOfRun(kOuvre, {"--lang", "FRENCH"});
    ASSERT_TRUE(fr.isObject());
    EXPECT_EQ(texture(fr, kInfo + "/Bouton_langue/Image"), "Menu_png/bouton_drapeau_FRENCH");

    Json d = dumpOfRun(kOuvre + presse(ouverte(), kInfo + "/Bouton_langue") +
                           presse(ouverte(), kInfo + "/BoutonAnnuler") + "wait 1\n",
                       {"--lang", "FRENCH"});
    ASSERT_TRUE(d.isObject());
    EXPECT_EQ(texte(d, "Menu_principal/langue/Texte"), "ENGLISH");
    EXPECT_EQ(texture(d, "Menu_principal/langue/Image"), "Menu_png/bouton_drapeau_ENGLISH");
    EXPECT_EQ(texte(d, "Menu_principal/nouveau/Texte"), "NEW");
}

// A double tap on the menu's language button is one tap of a hurried hand: the language
// flips once. Two taps apart flip it twice, as before.
TEST(SceneJoueur, ADoubleTapOnTheMenusLanguageButtonFlipsOnce) {
    const std::string menu = "wait 3\npress -8.1 -4.2\nrelease\nwait 1.5\n";
    Json vue = dumpOfRun(menu, {"--lang", "ENGLISH"});
    ASSERT_TRUE(vue.isObject());
    const Json& b = objectAt(vue, "Menu_principal/langue");
    const std::string tape =
        "press " + num(b["position"][0].num()) + " " + num(b["position"][1].num()) + "\nrelease\n";
    struct Cas {
        const char* nom;
        std::string entre;
        const char* langue;
    };
    const Cas cas[] = {{"a double tap", "frames 8\n", "FRENCH"},
                       {"two taps a second apart", "wait 1\n", "ENGLISH"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Json d = dumpOfRun(menu + tape + c.entre + tape + "wait 1\n", {"--lang", "ENGLISH"});
        ASSERT_TRUE(d.isObject());
        EXPECT_EQ(d["prefs"]["language"].str(), c.langue);
        EXPECT_EQ(texte(d, "Menu_principal/langue/Texte"),
                  std::string(c.langue) == "FRENCH" ? "FRANÇAIS" : "ENGLISH");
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
