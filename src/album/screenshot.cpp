/*
 * Draws the scene off screen with the menu, the help and the windows hidden, and saves it as a PNG
 * named after the local time. `prendPhoto` runs the whole sequence in one call and ends in
 * `screenshotFini`, which shows the objects again and reports the folder. Those objects are found
 * once in `start`, and the early returns after hiding them also show them again.
 */
#include "album/screenshot.h"

#include <cstdio>
#include <vector>

#include "frame/noms_de_la_scene.h"
#include "platform/engine/image_io.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/services.h"
#include "shell/aide.h"

namespace pavo {

PAVO_REGISTER(_screenshot);

namespace {

std::string dossierDesDonnees(const Scene& scene) {
    const Folders* dossiers = scene.services().folders;
    return dossiers ? dossiers->persistentData() : std::string();
}

} // namespace

const OpTable& _screenshot::operations() const {
    static const OpTable t =
        Ops<_screenshot>().op("screenshotFini", &_screenshot::screenshotFini).table();
    return t;
}

void _screenshot::fields(FieldVisitor& f) {
    f("developpeur", developpeur);
    f.state("demandeur", demandeur);
}

void _screenshot::start() {
    menu = scene().find(objets::kMenu);
    aide = scene().find(objets::kAide);
    fenetres = scene().find(objets::kFenetres);
}

void _screenshot::update() {
    if (!developpeur || !scene().input().keyPressed("Space")) return;
    // The space belongs to the field; a capture would hide the windows and end the typing.
    const Keyboard* clavier = scene().services().keyboard;
    if (clavier && clavier->isOpen()) return;
    prendPhoto(1, "screenshotWithSpace", nullptr);
}

// The number is ignored and `nom` goes only to the log; `nomDuFichier` names the file. `source`
// may be null, as it is from the space key.
void _screenshot::prendPhoto(int, const std::string& nom, SceneObject* source) {
    demandeur = source;
    montre(false);
    Log::info("Began screenshot: " + nom);
    // Drawn at once, between the hide and the show: the screen never shows the sheet bare.
    // The view is square, stretched over the picture, as the captures have always been.
    std::vector<unsigned char> rgb;
    const bool dessine = scene().renderToTarget(kLargeur, kHauteur, rgb, 1);
    // The help was hidden with the rest, so it is woken alone to carry the message; menu and
    // windows wait for `montre(true)`.
    if (aide) aide->setActive(true);
    Aide::Affiche(scene(), "Patientez...");
    if (!dessine) {
        Log::warning("screenshot: nothing drawn, no capture for " + nom);
        montre(true);
        return;
    }
    const std::string chemin = dossierDesDonnees(scene()) + "/" + nomDuFichier();
    // The pixels are moved into the image, so `rgb` must not be read after this.
    if (!ImageIo::savePng(chemin, Image{kLargeur, kHauteur, 3, std::move(rgb)})) {
        montre(true);
        return;
    }
    Log::info("Took screenshot to: " + nom);
    screenshotFini();
}

void _screenshot::screenshotFini() {
    montre(true);
    Aide::Affiche(scene(), "Enregistré : " + dossierDesDonnees(scene()));
    if (demandeur) Log::info("screenshotFini : " + demandeur->name());
}

std::string _screenshot::nomDuFichier() const {
    const Calendar* calendrier = scene().services().calendar;
    const LocalTime t = calendrier ? calendrier->now() : LocalTime{};
    char nom[48];
    // Zero padding makes names sort by time: month 3, day 7 at 9:05:02 ends in
    // "-03-07-090502.png".
    std::snprintf(nom, sizeof nom, "save-%04d-%02d-%02d-%02d%02d%02d.png", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return nom;
}

// An object that `start` did not find is an empty reference and is passed over.
void _screenshot::montre(bool visible) {
    for (const ObjectRef& o : {menu, aide, fenetres})
        if (o) o->setActive(visible);
}

} // namespace pavo
