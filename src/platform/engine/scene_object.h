#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/export.h"
#include "platform/base/text.h"

namespace Platform {

class SceneObject;

/// A piece of behaviour on a scene object, driven by the engine.
class BRENMOOR_API Component {
 public:
  virtual ~Component() = default;

  /// Called once, at the beginning of the first frame after the component was added.
  virtual void Start() {}

  /// Called in every frame from then on.
  virtual void Update() {}

  /// Runs the handler of that name, or answers false when the component has none.
  virtual bool Receive(std::string_view /*handlerName*/, const Text& /*message*/) { return false; }
};

/// A named object in the scene. It owns its components, and never drops one.
class BRENMOOR_API SceneObject {
 public:
  explicit SceneObject(std::string name) : _name(std::move(name)) {}

  const std::string& name() const { return _name; }
  const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

  bool SurvivesSceneChanges() const { return _survivesSceneChanges; }
  void KeepAcrossSceneChanges() { _survivesSceneChanges = true; }

  template <std::derived_from<Component> T, class... Arguments>
  T& AddComponent(Arguments&&... arguments) {
    const auto component = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    Attach(component);
    return *component;
  }

 private:
  void Attach(std::shared_ptr<Component> component);

  std::string _name;
  std::vector<std::shared_ptr<Component>> _components;
  bool _survivesSceneChanges = false;
};

}  // namespace Platform
