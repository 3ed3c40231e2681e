#pragma once

#include <string>
#include <vector>

namespace pavo {

class Scene;

/// Puts a player's profile into effect: its sound (the device-wide volume of the app) and
/// its language (the translation table and everything that shows it at once: the main menu,
/// its language button and the about window). A parent's setting that changed nothing
/// would be a broken promise.
class ProfilJoueur {
public:
    /// Applies profile `profil` as stored: its sound, on when never stored; its language,
    /// the current one staying when it has none.
    static void applique(Scene& scene, int profil);
    /// The profile chosen last, when one was ever chosen (at start, and once a profile is
    /// validated).
    static void appliqueLeChoisi(Scene& scene);
    /// The app speaks `langue` (a language name) everywhere at once, and starts in it next
    /// time.
    static void changeLangue(Scene& scene, const std::string& langue);
    /// The profiles' languages, in the order their stored index counts them (0 FRENCH).
    static const std::vector<std::string>& langues();
    /// The index of `langue` among the profiles' languages, or -1.
    static int indexDe(const std::string& langue);
};

} // namespace pavo
