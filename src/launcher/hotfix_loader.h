#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "platform/base/export.h"
#include "platform/module_runtime/module.h"

namespace Game {

/// Chooses between the built-in logic module and a downloaded one, and starts it. It writes no file, and deletes only
/// downloaded ones that are stale or broken. For the main thread.
class BRENMOOR_API HotfixLoader {
 public:
  static HotfixLoader& Instance();

  /// The stamp of the built-in assets, as yyMMddHHmm.
  static std::uint32_t BuildTime();
  /// The stamp in force: the downloaded one if it was accepted, else the built-in one.
  static std::uint32_t VersionTime();
  /// True once a start has found no downloaded stamp to accept.
  static bool IsNewVersion();

  /// Does nothing once a start has completed. A downloaded module that does not load is logged, deleted and replaced
  /// by the built-in one. Every other error, the entry point's included, is thrown; the next call then starts afresh.
  void Start();

 private:
  static constexpr bool UseHotfix = true;

  void LoadAssemblies();
  void LoadHotfixAssemblies();
  void CheckVersion();
  const Platform::Module& CheckAndLoadAssembly() const;
  void OnHotfixLoaded() const;

  static std::uint32_t GetBuildTime();
  static std::uint32_t GetSandboxTime(const std::string& path);
  static const Platform::Module* LoadSandboxAssembly(const std::string& path);
  static const Platform::Module& LoadBuiltinAssembly();
  static const Platform::Module& LoadAssembly(std::istream& inputStream);

  std::string _sandboxRootPath;
  const Platform::Module* frameworkAssembly = nullptr;
};

}  // namespace Game
