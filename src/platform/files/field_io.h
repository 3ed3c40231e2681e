#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pavo {

class Component;
class JsonWriter;
class Resources;

// Fields as text, the way scene and template files write them:
//   bool "true"/"false"; int and float in decimal; Vec2 "x y"; Vec3 "x y z";
//   Color "r g b a" (0..1) or "#rrggbb" / "#rrggbbaa"; an object reference by the path or
//   name of an active object; a sound or image by its resource path; lists separated by
//   ";" (a list of Vec2 is "x y; x y; ...").

/// Sets the field `name` of `c` from `text`; sounds and images load through `resources`
/// (when null they keep only their path). Setting the observable state is refused too.
/// False, with a log line, when `c` has no such setting or the text does not read.
bool setField(Component& c, std::string_view name, std::string_view text, Resources* resources);

/// The field `name` of `c` (setting or state) written as text, or none.
std::optional<std::string> fieldText(Component& c, std::string_view name);

/// Writes every field of `c` as members of the current JSON object.
void writeFields(Component& c, JsonWriter& out);

} // namespace pavo
