#include "platform/engine/scene_object.h"

namespace Platform {

void SceneObject::Attach(std::shared_ptr<Component> component) { _components.push_back(std::move(component)); }

}  // namespace Platform
