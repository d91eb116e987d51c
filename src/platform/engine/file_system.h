#pragma once

#include <istream>
#include <memory>
#include <string>

#include "platform/base/export.h"
#include "platform/base/text.h"

namespace Platform {

/// The device's files. As it stands it serves any POSIX system. Failures are IoErrors that name the path.
class BRENMOOR_API FileSystem {
 public:
  virtual ~FileSystem() = default;

  /// False for anything but a regular file, and for a path that cannot be examined.
  virtual bool Exists(const std::string& path);
  virtual std::unique_ptr<std::istream> OpenRead(const std::string& path);
  virtual void Delete(const std::string& path);

  std::string ReadAllBytes(const std::string& path);
  std::string ReadAllText(const std::string& path) { return WithoutByteOrderMark(ReadAllBytes(path)); }
};

}  // namespace Platform
