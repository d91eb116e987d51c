#include "platform/engine/scene_object.h"

#include "platform/base/errors.h"
#include "platform/engine/engine.h"
#include "platform/services.h"

namespace Platform {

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
  auto copy = GetEngine().CreateObject(original->_name);
  copy->localPosition = keepWorldPosition ? original->WorldPosition() : original->localPosition;
  copy->rotation = original->rotation;
  copy->isActive = original->isActive;
  for (const auto& component : original->_components) copy->Attach(component->Clone());
  for (const SceneObject* child : original->_children) Copy(child, copy.get());
  // Last, or a copy placed below its original would be copied in turn.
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
  Dereference(component, "the component")._owner = this;
  _components.push_back(std::move(component));
}

}  // namespace Platform
