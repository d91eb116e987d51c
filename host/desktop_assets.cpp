#include "host/desktop_assets.h"

#include "platform/base/errors.h"
#include "platform/engine/file_system.h"

namespace Host {

void DesktopAssets::Initialize() { _isInitialized = true; }

std::string DesktopAssets::ReadAllBytes(std::string_view path) {
  // A folder needs no initialising, but an app's package does: what would fail on a phone fails here too.
  if (!_isInitialized) throw Platform::InvalidOperationError("the asset reader has not been initialised");
  return Platform::FileSystem().ReadAllBytes(_root / path);
}

}  // namespace Host
