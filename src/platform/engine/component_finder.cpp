#include "platform/engine/component_finder.h"

#include "platform/engine/scene_object.h"

namespace Platform {

ComponentFinder::~ComponentFinder() = default;

std::vector<std::shared_ptr<Component>> ComponentFinder::ComponentsIn(Scope scope) const {
  const SceneObject& origin = Origin();
  auto components = origin.components();
  const auto include = [&](const SceneObject& relative) {
    const auto more = relative.ComponentsIn(scope);
    components.insert(components.end(), more.begin(), more.end());
  };

  if (scope == Scope::Parents) {
    if (origin.parent()) include(*origin.parent());
  } else if (scope != Scope::Self) {
    for (const SceneObject* child : origin.children()) {
      if (child->isActive || scope == Scope::Children) include(*child);
    }
  }
  return components;
}

}  // namespace Platform
