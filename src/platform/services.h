#pragma once

#include <memory>

#include "platform/base/export.h"

namespace Platform {

class AssetReader;
class Engine;
class FileSystem;
class JavaRuntime;
class ModuleRuntime;

/// All that the shell asks of its surroundings.
struct Services {
  std::shared_ptr<Engine> engine{};
  std::shared_ptr<AssetReader> assets{};
  std::shared_ptr<FileSystem> files{};
  std::shared_ptr<ModuleRuntime> modules{};
  std::shared_ptr<JavaRuntime> java{};
};

/// Call once, before anything uses the shell. The services are never destroyed, so that a thread that is still at
/// work while the process exits finds them alive.
BRENMOOR_API void Install(Services services);

/// Each throws InvalidOperationError when that service is not installed.
BRENMOOR_API Engine& GetEngine();
BRENMOOR_API AssetReader& GetAssets();
BRENMOOR_API FileSystem& GetFiles();
BRENMOOR_API ModuleRuntime& GetModules();
BRENMOOR_API JavaRuntime& GetJava();

}  // namespace Platform
