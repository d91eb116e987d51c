#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/asset_reader.h"

namespace Host {

/// Built-in assets that lie in a folder.
class DesktopAssets final : public Platform::AssetReader {
 public:
  explicit DesktopAssets(std::filesystem::path root) : _root(std::move(root)) {}

  void Initialize() override;
  std::string ReadAllBytes(std::string_view path) override;

 private:
  std::filesystem::path _root;
  bool _isInitialized = false;
};

}  // namespace Host
