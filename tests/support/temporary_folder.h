#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// A new folder, removed with all that it holds when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return _path; }
  std::filesystem::path operator/(std::string_view name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

std::string ReadFile(const std::filesystem::path& path);

/// Makes the folders above the file too.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Testing
