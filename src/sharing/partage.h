#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/local_time.h"

namespace pavo {

class Component;
class Scene;
class _parentalGate;

// What the two ways of sharing a picture (`_envoyer`, `Share`) have in common.

/// The name of a shared picture: `prefixe` + the time as "yyyy-MM-dd-HHmmss" (24-hour
/// clock) + ".png". Two shares within one second have the same name: the later one
/// overwrites the earlier file.
std::string nomDuPartage(std::string_view prefixe, const LocalTime& heure);

/// The device's local time now; 2000-01-01 00:00:00, with a log line, without a calendar.
LocalTime maintenant(const Scene& scene);

/// At the end of this frame, writes the picture to share as the PNG `nom` in `dossier`: the
/// screen as drawn then, but without what stands over the picture (the share window, the
/// hat or back button, the viewfinder), as the photo shows it. `fini` gets the absolute
/// path written, or none.
void ecritLImagePartagee(Scene& scene, const std::string& dossier, const std::string& nom,
                         std::function<void(const std::optional<std::string>& fichier)> fini);

/// The gate test before a share. Open gate: logs "_envoyer : pg open" and answers true.
/// Closed: logs "_envoyer : pg close", puts the share window's strip at its hidden place
/// at once, shows the gate over that window with `demandeur`'s object as the target of
/// `fonctionApresOuverture`, and answers false. Without a gate nothing is shared: false.
bool testeLePortailParental(Component& demandeur, _parentalGate* portail,
                            const std::string& fonctionApresOuverture);

} // namespace pavo
