#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace pavo {

/// The guided tutorial on "Tuto": a step machine that shows one screen per gesture and
/// waits for the child to perform it. These are its gesture hooks, which the shape
/// gestures and the orientation manager call; each does nothing outside its steps.
class _tutoManager : public Component {
    PAVO_COMPONENT(_tutoManager)
public:
    /// The step that means "off".
    static constexpr int kEteint = 99;

    std::vector<ObjectRef> tutoScreens; ///< the children "Tuto_0" … "Tuto_4", found at start
    int NombreDeScreen = 5;             ///< tutorial screens
    int delayBetweenScreens = 70;       ///< frames waited before each screen
    int step = kEteint;                 ///< current step; off until restarted
    int time = 0;                       ///< frames counted in the current step
    int formeTourne = 0;                ///< turns counted since the tutorial started
    int formeDepose = 0;                ///< releases on the sheet counted since it started
    int couleurChange = 0;              ///< colour changes counted since it started

    ObjectRef boutonCommencer;         ///< the start button shown after the intro (scene)
    bool boutonCommencerActif = false; ///< the start button's countdown runs
    int secondeAvantDeRetirerLeBoutonCommencer = 15; ///< seconds the start button stays
    bool actif = false;                              ///< the tutorial is shown and counts frames
    ObjectRef boutonPasser;                          ///< the skip button (scene)

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// The tutorial's screens are placed in world units from the origin.
    void awake() override;
    /// Finds the screens and hides them, the buttons too: the tutorial starts off.
    void start() override;
    /// Counts one frame of the engine's fixed step while shown, and moves on when a wait of
    /// the current step is over.
    void update() override;
    /// While shown: it counts frames between its screens.
    bool needsFrames() const override { return actif; }

    /// A dragged shape left the palette: steps 0 and 1 go on to 2.
    void retireFormeDuMenu();
    /// A shape was pressed: step 3 goes back to 2, step 7 back to 6.
    void commenceDrag();
    /// A tap turned a shape: steps 2 and 3 go to 4 on the first turn, else to 2.
    void tourneUneForme();
    /// A sheet shape was released: in step 5 the first release goes on to 6.
    void deposeForme();
    /// Holding a shape changed its colour: steps 6 and 7 go to 8 on the first, else to 6.
    void changeCouleur();
    /// The device turned: steps 8 and 9 go on to 10.
    void changeOrientation();

    /// After the intro or the first palette filling: shows the start button and lets it
    /// fly away `secondeAvantDeRetirerLeBoutonCommencer` seconds later.
    void demarreDecompteBouton();
    /// The countdown's end: the start button stops reacting and flies off in 1.8 s.
    void effacerBoutonCommencer();
    /// Hides the start button at once; the end of its fly-away.
    void effacerBoutonCommencer_direct();

    /// The main menu closed: shows the current step's screen and message again and
    /// resumes counting; the skip button comes back after the first screen; a living start
    /// button pops in again.
    void affiche();
    /// The menu opened or a window covers the screen: hides every screen, the message and
    /// both buttons and stops counting; the step stays.
    void cache();
    /// Starts the tutorial from its first step, counters cleared, start button gone.
    void recommenceDuDebut();
    /// Shows the skip button, 1 s after the first screen, unless the tutorial is hidden.
    void afficheBoutonPasser();
    /// The skip button: the tutorial goes off and everything of it is hidden.
    void bouton_passer();
    /// Kept for the scene's buttons that name it; the start button is shown by
    /// `demarreDecompteBouton` and `affiche`, so this does nothing.
    void afficheBoutonCommencer() {}

private:
    /// Hides tutorial screen `n`, when it exists.
    void cacheEcran(int n);
    /// Hides screen `n` and the help message: the gesture it asked for was done.
    void quitteEcran(int n);
    /// Steps 2, 4, 6 and 8 wait `delayBetweenScreens` frames, then show the next screen.
    void attendEcranSuivant();
    /// Steps 10 and 11: "well done" 70 frames after the last gesture, the menu's hint 210
    /// frames after that.
    void termine();
    SceneObject* ecran(int n) const;
    /// Shows screen `n` with the translated help message `cle`.
    void montreEcran(int n, const char* cle);
};

} // namespace pavo
