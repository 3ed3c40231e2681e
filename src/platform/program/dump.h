#pragma once

#include <functional>
#include <string>

namespace pavo {

class Scene;
class JsonWriter;

/// The scene dump as JSON: frame, time and screen size; every object (inactive ones too)
/// with its transform, picture, text and components' fields; the preference store; every
/// sound played; every log line; and, through `serviceCalls` (which writes one JSON array),
/// every call made to a device service; and, when `wallClock` is given (it writes one JSON
/// object), under "wallClock" what was measured with the real clock, kept apart so that a
/// comparison with a replay of the session can leave it out.
std::string dumpScene(Scene& scene, const std::function<void(JsonWriter&)>& serviceCalls,
                      const std::function<void(JsonWriter&)>& wallClock = nullptr);

} // namespace pavo
