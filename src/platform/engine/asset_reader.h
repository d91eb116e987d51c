#pragma once

#include <string>
#include <string_view>

#include "platform/base/export.h"
#include "platform/base/text.h"

namespace Platform {

/// The read-only files that ship inside the app, by their path from the asset root.
class BRENMOOR_API AssetReader {
 public:
  virtual ~AssetReader();

  /// Comes before the first read, and may come again.
  virtual void Initialize() = 0;

  /// Throws IoError when there is no such asset.
  virtual std::string ReadAllBytes(std::string_view path) = 0;

  std::string ReadAllText(std::string_view path) { return WithoutByteOrderMark(ReadAllBytes(path)); }
};

}  // namespace Platform
