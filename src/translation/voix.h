#pragma once

#include <string>

#include "platform/engine/component.h"

namespace pavo {

class Scene;

/// The voice that says aloud, in the current language, a drawing's name or a help message,
/// for a child who cannot read. One voice speaks at a time, so names asked for together do
/// not talk over each other: a voice asked for while another speaks waits for it, and only
/// the newest one waiting is kept. The clips are "Sons/Voix/<language>/<key>"; a parent can
/// turn the voices off alone (the preference "voix"), and the master volume silences them
/// with every other sound.
class _voix : public Component {
    PAVO_COMPONENT(_voix)
public:
    std::string dossier = "Sons/Voix"; ///< resource folder of the clips, one folder a language

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;

    /// Says the text of `cle` `delai` seconds from now, or after the voice speaking then.
    void dit(const std::string& cle, float delai);
    /// Whether the voices are on: the preference "voix", on when never set.
    bool actives() const;
    /// Turns the voices on or off and stores it; off also drops the voice waiting.
    void active(bool oui);
    /// The parents' switch: voices off when on, on when off.
    void bascule();
    /// Says the voice waiting, once its moment has come and no voice speaks; called when due.
    void parle();

private:
    /// Calls `parle` when the voice waiting may start: a delayed call is a due time that a
    /// window sleeping while nothing moves wakes for, where a wait read from the clock each
    /// frame would be slept through.
    void prevoitLaVoix();

    std::string enAttente_;  ///< the key waiting to be said, or empty
    double momentVoulu_ = 0; ///< clock time before which the waiting voice does not start
    double finDeLaVoix_ = 0; ///< clock time the voice speaking ends
};

/// The parents' switch of the voices, on the about window's page for parents: its "Image"
/// and "Texte" children show whether the voices are on, and a press on it turns them over
/// (its `_bouton` sends "bascule" to "Voix").
class _boutonVoix : public Component {
    PAVO_COMPONENT(_boutonVoix)
public:
    void update() override;

private:
    int montre_ = -1;           ///< what the children show: 1 on, 0 off, -1 not yet shown
    std::string langueMontree_; ///< the language of the text shown
};

/// The voice API the rest of the system calls; nothing happens in a scene without "Voix".
struct Voix {
    static constexpr const char* kPreference = "voix";
    static void dit(Scene& scene, const std::string& cle, float delai = 0);
};

} // namespace pavo
