#pragma once

#include <array>
#include <string_view>

#include "platform/base/export.h"
#include "platform/engine/asset_reader.h"
#include "platform/module_runtime/module_runtime.h"

namespace Platform {

/// Loads native shared objects from memory. An image is the object followed by its Ed25519 signature, which is checked
/// before a byte reaches the dynamic loader.
class BRENMOOR_API NativeModuleRuntime final : public ModuleRuntime {
 public:
  /// The built-in asset that holds the trusted public key.
  static constexpr std::string_view TrustedKeyAsset = "module_signing.pub";

  /// Throws ModuleLoadError when that key is missing or malformed. It does so here, before any start, so that a
  /// faulty app is never taken for a faulty download.
  explicit NativeModuleRuntime(AssetReader& assets);

  const Module& Load(std::string_view image) override;

 private:
  std::array<unsigned char, 32> _trustedKey;
};

}  // namespace Platform
