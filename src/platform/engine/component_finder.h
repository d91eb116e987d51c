#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/base/export.h"

namespace Platform {

class Component;
class SceneObject;

/// The lookups that a scene object offers, and a component on behalf of its object. Each begins at that object. A
/// search for `void` matches every component, and one that finds nothing answers null.
class BRENMOOR_API ComponentFinder {
 public:
  virtual ~ComponentFinder();

  template <class T>
  BRENMOOR_HELD std::shared_ptr<T> GetComponent() const {
    return First<T>(Scope::Self);
  }

  template <class T>
  BRENMOOR_HELD std::shared_ptr<T> GetComponentInParent() const {
    return First<T>(Scope::Parents);
  }

  template <class T>
  BRENMOOR_HELD std::shared_ptr<T> GetComponentInChildren() const {
    return First<T>(Scope::ActiveChildren);
  }

  template <class T>
  BRENMOOR_HELD std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return All<T>(includeInactive ? Scope::Children : Scope::ActiveChildren);
  }

 private:
  enum class Scope { Self, Parents, ActiveChildren, Children };

  virtual const SceneObject& Origin() const = 0;

  std::vector<std::shared_ptr<Component>> ComponentsIn(Scope scope) const;

  template <class T>
  std::vector<std::shared_ptr<T>> All(Scope scope) const {
    std::vector<std::shared_ptr<T>> matches;
    for (const auto& component : ComponentsIn(scope)) {
      if (auto match = std::dynamic_pointer_cast<T>(component)) matches.push_back(std::move(match));
    }
    return matches;
  }

  template <class T>
  std::shared_ptr<T> First(Scope scope) const {
    const auto matches = All<T>(scope);
    return matches.empty() ? nullptr : matches.front();
  }
};

}  // namespace Platform
