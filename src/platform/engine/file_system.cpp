#include "platform/engine/file_system.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/base/errors.h"

namespace Platform {

bool FileSystem::Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::unique_ptr<std::istream> FileSystem::OpenRead(const std::string& path) {
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*file) throw IoError("cannot open " + path + ": " + std::generic_category().message(errno));
  return file;
}

void FileSystem::Delete(const std::string& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  if (error) throw IoError("cannot delete " + path + ": " + error.message());
}

std::string FileSystem::ReadAllBytes(const std::string& path) {
  const auto file = OpenRead(path);
  std::string bytes;
  std::array<char, 16384> block{};
  while (*file) {
    file->read(block.data(), std::ssize(block));
    bytes.append(block.data(), static_cast<std::size_t>(file->gcount()));
  }
  if (file->bad()) throw IoError("cannot read " + path);
  return bytes;
}

}  // namespace Platform
