#pragma once

#include <memory>
#include <string>

#include "platform/base/export.h"

namespace Platform {

/// Data that belongs to no scene.
class BRENMOOR_API AssetObject {
 public:
  virtual ~AssetObject();

  template <class T>
  BRENMOOR_HELD static std::shared_ptr<T> Create() {
    return std::make_shared<T>();
  }

  std::string name;
};

}  // namespace Platform
