#pragma once

#include <string_view>

#include "platform/base/export.h"
#include "platform/module_runtime/module.h"

namespace Platform {

/// Turns bytes into running code.
class BRENMOOR_API ModuleRuntime {
 public:
  virtual ~ModuleRuntime();

  /// Every call loads a module of its own, which stays until the process ends. Throws ModuleLoadError when the bytes
  /// are not a valid module.
  virtual const Module& Load(std::string_view image) = 0;
};

}  // namespace Platform
