#pragma once

#include "platform/component.h"

namespace pavo {

/// The guided tutorial on "Tuto": a step machine that shows one screen per gesture and
/// waits for the child to perform it. These are its gesture hooks, which the shape
/// gestures and the orientation manager call; each does nothing outside its steps.
class _tutoManager : public Component {
    PAVO_COMPONENT(_tutoManager)
public:
    /// The step that means "off".
    static constexpr int kEteint = 99;

    int NombreDeScreen = 5; ///< tutorial screens, children "Tuto_0" … "Tuto_4"
    int step = kEteint;     ///< current step; off until restarted
    int time = 0;           ///< frames counted in the current step
    int formeTourne = 0;    ///< turns counted since the tutorial started
    int formeDepose = 0;    ///< releases on the sheet counted since it started
    int couleurChange = 0;  ///< colour changes counted since it started

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;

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

private:
    /// Hides tutorial screen `n` (the child "Tuto_" + n), when it exists.
    void cacheEcran(int n);
};

} // namespace pavo
