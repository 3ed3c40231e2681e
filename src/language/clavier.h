#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

/// The keyboard the app draws on the desktop, where the device has none on the screen: big
/// keys a parent can hit on a touch screen (digits, letters, the accented letters of French,
/// "@", ".", "-", "_", capitals, space, delete and done), shown while the on-screen keyboard
/// is open. Its keys are made at start under "Touches", on a pad that takes the presses
/// between them; a physical keyboard still types through the same service.
class _clavier : public Component {
    PAVO_COMPONENT(_clavier)
public:
    /// The rows of character keys (UTF-8), top to bottom, as an English keyboard has them,
    /// and as a French one does: a parent's fingers look for the letters where they know
    /// them. The accented letters stand in the two right-hand columns and in the last row,
    /// the same in both. Both hold the same characters, so a layout change only moves keys.
    static constexpr const char* kRangees[] = {"1234567890éè", "qwertyuiopêë", "asdfghjkl@àâ",
                                               "zxcvbnm.-_çœ", "îïôùûü"};
    static constexpr const char* kRangeesFrancaises[] = {"1234567890éè", "azertyuiopêë",
                                                         "qsdfghjklmàâ", "wxcvbn@.-_çœ", "îïôùûü"};
    /// Keys across the widest row; the last row starts after the capitals key.
    static constexpr int kColonnes = 12;
    static constexpr int kDebutDerniereRangee = 2;
    /// The pictures on the capitals and space keys.
    static constexpr const char* kImageMajuscules = "Divers_png/touche_majuscules";
    static constexpr const char* kImageEspace = "Divers_png/touche_espace";
    float pas = 0.88f;    ///< distance between two key centres, local units
    float taille = 0.78f; ///< a key's width and height, local units
    float tailleTexte = 0.38f;
    /// The next letter is a capital; the letter keys show capitals meanwhile.
    bool majuscules = false;

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    void start() override;
    void update() override;

    /// A character key: adds `texte` to what is typed, as a capital after the capitals key.
    void touche(const std::string& texte);
    /// The delete key.
    void efface();
    /// The done key: the typing ends, as a press elsewhere would end it.
    void fini();
    /// The capitals key: the next letter is a capital; pressed again, it is not.
    void basculeMajuscules();

    /// Whether `o` is one of the keys, the pad between them, or inside one.
    bool contient(const SceneObject* o) const;

    /// The characters of `rangee` (UTF-8), one string each.
    static std::vector<std::string> caracteres(const std::string& rangee);

private:
    /// Puts the character keys where the current language's keyboard has them.
    void disposeTouches(SceneObject& touches);
    SceneObject& creerTouche(SceneObject& parent, const std::string& nom, const std::string& texte,
                             float x, float y, float largeur);
    /// Writes each letter key's label as the capitals key says, and lights that key.
    void montreMajuscules();
    float colonne(float c) const { return pas * (c - float(kColonnes - 1) / 2); }

    std::string disposition_; ///< the language the keys are placed for
};

/// One key of `_clavier`: pressed, it hands its text (or its operation) to the keyboard.
class _toucheClavier : public Component {
    PAVO_COMPONENT(_toucheClavier)
public:
    std::string texte;     ///< the character typed, for a character key
    std::string operation; ///< "efface", "fini" or "basculeMajuscules" for the others

    void fields(FieldVisitor& f) override;
    void onPointerDown() override;
};

} // namespace pavo
