#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/export.h"
#include "platform/base/text.h"
#include "platform/engine/component_finder.h"
#include "platform/engine/geometry.h"

namespace Platform {

/// A piece of behaviour on a scene object, driven by the engine.
class BRENMOOR_API Component : public ComponentFinder {
 public:
  /// Called once, at the beginning of the first frame after the component was added.
  virtual void Start() {}

  /// Called in every frame from then on.
  virtual void Update() {}

  /// Runs the handler of that name, or answers false when the component has none.
  virtual bool Receive(std::string_view /*handlerName*/, const Text& /*message*/) { return false; }

  /// The component for a copy of its object. Unless overridden, throws InvalidOperationError.
  virtual std::shared_ptr<Component> Clone() const;

  /// Throws NullReferenceError when the component is on no object.
  SceneObject& owner() const;

 private:
  friend SceneObject;

  const SceneObject& Origin() const final;

  SceneObject* _owner = nullptr;
};

/// A named object in the scene. It owns its components, and never drops one. It does not own its children.
class BRENMOOR_API SceneObject : public ComponentFinder {
 public:
  explicit SceneObject(std::string name) : _name(std::move(name)) {}
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  /// Each adds a copy of `original`, its components and its children to the scene, and throws ArgumentNullError when
  /// there is no original. A component that cannot be copied fails the whole copy, and nothing is added. A position
  /// given here is one in the world.
  static std::shared_ptr<SceneObject> Copy(const SceneObject* original, SceneObject* parent = nullptr,
                                           bool keepWorldPosition = false);
  static std::shared_ptr<SceneObject> Copy(const SceneObject* original, Vector3 position, Quaternion rotation,
                                           SceneObject* parent = nullptr);

  /// The offset from the parent, along the world's axes: a parent moves its children but does not turn them.
  Vector3 localPosition;
  Quaternion rotation;

  /// Lookups among children pass over an inactive object and all below it.
  bool isActive = true;

  const std::string& name() const { return _name; }
  const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

  SceneObject* parent() const { return _parent; }
  const std::vector<SceneObject*>& children() const { return _children; }
  Vector3 WorldPosition() const;

  /// Throws ArgumentError when the object would become its own ancestor.
  void SetParent(SceneObject* parent, bool keepWorldPosition = false);

  bool SurvivesSceneChanges() const { return _survivesSceneChanges; }
  void KeepAcrossSceneChanges() { _survivesSceneChanges = true; }

  template <std::derived_from<Component> T, class... Arguments>
  BRENMOOR_HELD T& AddComponent(Arguments&&... arguments) {
    const auto component = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    Attach(component);
    return *component;
  }

 private:
  class Draft;

  const SceneObject& Origin() const final { return *this; }
  void Attach(std::shared_ptr<Component> component);

  std::string _name;
  std::vector<std::shared_ptr<Component>> _components;
  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  bool _survivesSceneChanges = false;
};

}  // namespace Platform
