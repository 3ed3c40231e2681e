#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

/// The developer's capture on the main camera's object: the Space key writes the
/// camera's view, without the palette, the help line and the windows, as a 1050 × 750 PNG
/// "save-" + yyyy-MM-dd-HHmmss + ".png" in the app's data folder. Only for a developer
/// (--developer): in a child's session Space does nothing, and while a text field has the
/// keyboard Space types a space, never a capture.
class _screenshot : public Component {
    PAVO_COMPONENT(_screenshot)
public:
    /// The picture's size in pixels.
    static constexpr int kLargeur = 1050;
    static constexpr int kHauteur = 750;

    ObjectRef menu;           ///< "Menu", found at start
    ObjectRef aide;           ///< "Aide", found at start
    ObjectRef fenetres;       ///< "Fenetres", found at start
    ObjectRef demandeur;      ///< the object that asked for the last capture, or none
    bool developpeur = false; ///< Space takes a capture (scene setting, --developer)

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Finds "Menu", "Aide" and "Fenetres".
    void start() override;
    /// The Space key takes a capture, for a developer, unless a text field is typed in.
    void update() override;

    /// Takes a capture now, for `source` (none: the key) under the name `nom` in the log;
    /// `taille` is not used. Ends with `screenshotFini`.
    void prendPhoto(int taille, const std::string& nom, SceneObject* source);
    /// Shows the palette, the help line and the windows again and says where the capture
    /// went; names the requester in the log.
    void screenshotFini();
    /// The capture's file name for the local time now.
    std::string nomDuFichier() const;

private:
    void montre(bool visible);
};

} // namespace pavo
