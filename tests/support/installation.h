#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/module_runtime/native_module_runtime.h"
#include "tests/support/temporary_folder.h"
#include "tools/pack_module/packing.h"

namespace Testing {

/// The shared object of one of the modules in tests/modules.
inline std::string ModuleObject(const std::string& name) {
  return ReadFile(BUILD_DIR "/tests/modules/" + name + "_module.so");
}

/// The folders of an installed app. At first they hold only its trusted key and its stamp.
struct Installation {
  static constexpr const char* BuildTime = "2401011200";

  Installation() {
    WriteFile(trustedKey, keys.publicKey.ToString());
    WriteFile(builtinStamp, BuildTime);
  }

  std::string Sign(std::string_view object) const { return Packing::Sign(object, keys.privateKey); }
  std::string Pack(const std::string& moduleName) const { return Packing::Compress(Sign(ModuleObject(moduleName))); }

  const Packing::KeyPair keys = Packing::GenerateKeyPair();
  const TemporaryFolder root;
  const std::filesystem::path assets = root / "assets";
  const std::filesystem::path data = root / "data";
  const std::filesystem::path trustedKey = assets / Platform::NativeModuleRuntime::TrustedKeyAsset;
  const std::filesystem::path builtinStamp = assets / "AssetBundles/o0";
  const std::filesystem::path builtinModule = assets / "AssetBundles/assemblies/Game.Framework";
  const std::filesystem::path downloadedStamp = data / "AssetBundles/o0";
  const std::filesystem::path downloadedModule = data / "AssetBundles/assemblies/Game.Framework";
};

}  // namespace Testing
