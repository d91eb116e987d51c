#include "platform/engine/scene_object.h"

#include "platform/base/errors.h"
#include "platform/engine/engine.h"
#include "platform/services.h"

namespace Platform {

/// A copy that is not in the scene yet. Nothing can be taken out of a scene, so all that can fail is done here first.
class SceneObject::Draft {
 public:
  explicit Draft(const SceneObject& original) : _original(&original) {
    for (const auto& component : original._components) {
      Dereference(_components.emplace_back(component->Clone()), "the component's copy");
    }
    for (const SceneObject* child : original._children) _children.emplace_back(*child);
  }

  std::shared_ptr<SceneObject> AddToScene() const {
    auto copy = GetEngine().CreateObject(_original->_name);
    copy->localPosition = _original->localPosition;
    copy->rotation = _original->rotation;
    copy->isActive = _original->isActive;
    for (const auto& component : _components) copy->Attach(component);
    for (const Draft& child : _children) child.AddToScene()->SetParent(copy.get());
    return copy;
  }

 private:
  const SceneObject* _original;
  std::vector<std::shared_ptr<Component>> _components;
  std::vector<Draft> _children;
};

std::shared_ptr<Component> Component::Clone() const { throw InvalidOperationError("the component cannot be copied"); }

SceneObject& Component::owner() const { return Dereference(_owner, "the component's object"); }

const SceneObject& Component::Origin() const { return owner(); }

SceneObject::~SceneObject() {
  if (_parent) std::erase(_parent->_children, this);
  for (SceneObject* child : _children) child->_parent = nullptr;
  for (const auto& component : _components) component->_owner = nullptr;
}

std::shared_ptr<SceneObject> SceneObject::Copy(const SceneObject* original, SceneObject* parent,
                                               bool keepWorldPosition) {
  if (!original) throw ArgumentNullError("original");
  auto copy = Draft(*original).AddToScene();
  if (keepWorldPosition) copy->localPosition = original->WorldPosition();
  copy->SetParent(parent, keepWorldPosition);
  return copy;
}

std::shared_ptr<SceneObject> SceneObject::Copy(const SceneObject* original, Vector3 position, Quaternion rotation,
                                               SceneObject* parent) {
  auto copy = Copy(original);
  copy->localPosition = position;
  copy->rotation = rotation;
  copy->SetParent(parent, true);
  return copy;
}

Vector3 SceneObject::WorldPosition() const {
  const Vector3 origin = _parent ? _parent->WorldPosition() : Vector3{};
  return {origin.x + localPosition.x, origin.y + localPosition.y, origin.z + localPosition.z};
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  for (const SceneObject* ancestor = parent; ancestor; ancestor = ancestor->_parent) {
    if (ancestor == this) throw ArgumentError("an object cannot be its own ancestor");
  }
  if (keepWorldPosition) {
    const Vector3 world = WorldPosition();
    const Vector3 origin = parent ? parent->WorldPosition() : Vector3{};
    localPosition = {world.x - origin.x, world.y - origin.y, world.z - origin.z};
  }
  if (_parent) std::erase(_parent->_children, this);
  _parent = parent;
  if (_parent) _parent->_children.push_back(this);
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
  component->_owner = this;
  _components.push_back(std::move(component));
}

}  // namespace Platform
