#pragma once

#include <string>

#include "platform/component.h"
#include "platform/refs.h"

namespace pavo {

/// The keyboard the app draws on the desktop, where the device has none on the screen: big
/// keys a parent can hit on a touch screen (digits, letters, "@", ".", "-", "_", delete and
/// done), shown while the on-screen keyboard is open. Its keys are made at start under
/// "Touches"; a physical keyboard still types through the same service.
class _clavier : public Component {
    PAVO_COMPONENT(_clavier)
public:
    /// The rows of character keys, top to bottom, as an English keyboard has them, and as
    /// a French one does: a parent's fingers look for the letters where they know them. Both
    /// hold the same forty characters, so a layout change only moves keys.
    static constexpr const char* kRangees[] = {"1234567890", "qwertyuiop", "asdfghjkl@",
                                               "zxcvbnm.-_"};
    static constexpr const char* kRangeesFrancaises[] = {"1234567890", "azertyuiop", "qsdfghjklm",
                                                         "wxcvbn@.-_"};
    float pas = 1.05f;    ///< distance between two key centres, local units
    float taille = 0.92f; ///< a key's width and height, local units
    float tailleTexte = 0.42f;

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    void start() override;
    void update() override;

    /// A character key: adds `texte` to what is typed.
    void touche(const std::string& texte);
    /// The delete key.
    void efface();
    /// The done key: the typing ends, as a press elsewhere would end it.
    void fini();

    /// Whether `o` is one of the keys (or inside one).
    bool contient(const SceneObject* o) const;

private:
    /// Puts the character keys where the current language's keyboard has them.
    void disposeTouches(SceneObject& touches);
    void creerTouche(SceneObject& parent, const std::string& nom, const std::string& texte,
                     const std::string& cle, float x, float y, float largeur);

    std::string disposition_; ///< the language the keys are placed for
};

/// One key of `_clavier`: pressed, it hands its text (or its operation) to the keyboard.
class _toucheClavier : public Component {
    PAVO_COMPONENT(_toucheClavier)
public:
    std::string texte;     ///< the character typed, for a character key
    std::string operation; ///< "efface" or "fini" for the two others

    void fields(FieldVisitor& f) override;
    void onPointerDown() override;
};

} // namespace pavo
