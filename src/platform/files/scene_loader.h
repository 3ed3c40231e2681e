#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pavo {

class Scene;
class SceneObject;

/// Values given from outside (the command line) to every component that declares a
/// setting of that name, after the scene file's own values.
using FieldOverrides = std::vector<std::pair<std::string, std::string>>;

// Scene and template files are XML:
//   <Scene> <Object .../>... </Scene>        the scene, top-level objects in order
//   <Template> <Object .../> </Template>     one object tree, made by `instantiate`
//   <Object name="" active="true" layer="0" position="x y z" rotation="z" scale="x y z">
//     <TypeName field="text" .../>           a component with its settings (field_io.h)
//     <Object .../>                          children
//     <Instance template="Path" name="" position=... />   a template's tree, as a child
//   </Object>
// Components wake only once the whole tree is built, so a reference to another object
// of the same file resolves whatever the order.

/// Builds the scene file's objects at the root; false (with a log line) when `xml` is not
/// a scene. `source` names the file in log lines.
bool loadScene(Scene& scene, std::string_view xml, std::string_view source,
               const FieldOverrides& overrides = {});

/// Makes a new copy of the template at resource path `path` under `parent` (null: the
/// root), awake and active as the template says; null when the template is missing.
SceneObject* instantiate(Scene& scene, std::string_view path, SceneObject* parent = nullptr);

} // namespace pavo
