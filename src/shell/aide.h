#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/refs.h"

namespace pavo {

class Scene;
class SceneObject;

/// The help object "Aide": the message that slides in at the bottom-left corner and away
/// by itself, the yes/no dialogs and the waiting window. Reach it through `Aide`.
class _aide : public Component {
    PAVO_COMPONENT(_aide)
public:
    float timeAvantEffacement = 9;      ///< seconds a message stays
    Vec3 positionDeDepart{};            ///< world point where the message shows; set at start
    Color couleurDeBase{1, 1, 1, 1};    ///< text colour while shown
    Color couleurInvisible{1, 1, 1, 0}; ///< text colour while hidden
    float tweenSpeed = 0.3f;            ///< seconds of the slide
    ObjectRef fenetreEnCours;           ///< the dialog made last, or none
    ObjectRef fenetreAttente;           ///< the waiting window, or none

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Places the message at the view's bottom-left corner and hides it.
    void start() override;
    /// The message keeps to the screen's bottom-left corner when the window changes size.
    void onViewChanged() override;

    /// Shows `message` now and hides it `timeAvantEffacement` seconds later.
    void change(const std::string& message);
    /// Slides the message 6 units left and makes its text transparent at once.
    void cache();
    /// Makes a dialog from "FenetreValidation" under the main camera; its answers go to
    /// `cible`: `fonctionValide` for yes, `fonctionAnnule` for no or the background ("null":
    /// one button only and the background answers nothing).
    void fenetre(const std::string& message, SceneObject* cible, const std::string& fonctionValide,
                 const std::string& fonctionAnnule);
    /// Destroys the dialog made last, when it still exists.
    void detruitFenetreEnCours();
    /// Makes the waiting window from "FenetreAttente".
    void afficheAttente();
    /// Destroys the waiting window, when it exists.
    void cacheAttente();

private:
    /// Gives `bouton` a generic button that dispatches `fonction` to `cible` and then
    /// destroys the dialog.
    void creerBouton(SceneObject* bouton, SceneObject* cible, const std::string& fonction);
    SceneObject* texte() const;
    /// Sets `positionDeDepart` from the view's bottom-left corner.
    void placeDeDepart();

    bool messageAffiche = false; ///< a message is shown or coming in

    /// How far left of where it stands a message slides to hide, world units.
    static constexpr float kRetrait = 6;
};

/// The help API every part of the shell calls: each operation finds the active object
/// "Aide" and runs the same-named operation of its `_aide`; nothing happens without one.
class Aide {
public:
    /// Shows a help message (already translated) for 9 s.
    static void Affiche(Scene& scene, const std::string& message);
    /// Shows the help message of the translation key `cle` and has the voice say it.
    static void AfficheTrad(Scene& scene, const std::string& cle);
    /// Hides the help message now.
    static void Cache(Scene& scene);
    /// Opens a validation dialog; see `_aide::fenetre`.
    static void Fenetre(Scene& scene, const std::string& message, SceneObject* go,
                        const std::string& fonctionValide, const std::string& fonctionAnnule);
    /// Opens a validation dialog as `Fenetre` does and has the voice say the translation
    /// key `cleVoix` `kDelaiDeLaVoix` seconds later, for a child who cannot read it.
    static void FenetreDite(Scene& scene, const std::string& message, const std::string& cleVoix,
                            SceneObject* go, const std::string& fonctionValide,
                            const std::string& fonctionAnnule);
    /// Seconds between a spoken dialog's opening and its voice: the dialog is seen first,
    /// and the same dialog opened twice within them is said once (the voice keeps only the
    /// newest line waiting).
    static constexpr float kDelaiDeLaVoix = 0.3f;
    /// Destroys the dialog made last.
    static void detruitFenetreEnCours(Scene& scene);
    /// Shows the waiting window.
    static void AfficheAttente(Scene& scene);
    /// Removes the waiting window.
    static void CacheAttente(Scene& scene);
    /// True when `address` has exactly one "@" and, after it, a "." followed by at least
    /// one character at the end. Nothing else is checked.
    static bool adresseMailValide(const std::string& address);

private:
    static _aide* instance(Scene& scene);
};

} // namespace pavo
