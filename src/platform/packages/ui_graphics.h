#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/base/export.h"
#include "platform/engine/geometry.h"
#include "platform/engine/scene_object.h"

namespace Platform {

class BRENMOOR_API IMeshFactory {
 public:
  virtual ~IMeshFactory();

  /// The corners of a shape that fills `size`.
  virtual std::vector<Vector2> Outline(Vector2 size) const = 0;
};

class BRENMOOR_API RectangleMesh final : public IMeshFactory {
 public:
  std::vector<Vector2> Outline(Vector2 size) const override;
};

/// The shape of one element of the user interface.
class BRENMOOR_API UiGraphics {
 public:
  explicit UiGraphics(std::weak_ptr<SceneObject> owner) : _owner(std::move(owner)) {}

  std::shared_ptr<SceneObject> owner() const { return _owner.lock(); }

  /// The mesh factory. A new one takes its place if it is not a T.
  template <class T>
  BRENMOOR_HELD std::shared_ptr<T> GetMeshFactory() {
    auto factory = std::dynamic_pointer_cast<T>(_meshFactory);
    if (!factory) _meshFactory = factory = std::make_shared<T>();
    return factory;
  }

 private:
  std::weak_ptr<SceneObject> _owner;
  std::shared_ptr<IMeshFactory> _meshFactory;
};

}  // namespace Platform
