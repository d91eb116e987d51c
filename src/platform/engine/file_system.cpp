#include "platform/engine/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <streambuf>
#include <system_error>

#include "platform/base/errors.h"

namespace Platform {
namespace {

/// In place of std::ifstream, which with libc++ takes a failed read for the end of the file.
class InputFile final : private std::streambuf, public std::istream {
 public:
  explicit InputFile(const std::string& path)
      : std::istream(this), _path(path), _descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (_descriptor < 0) Fail("open");
    exceptions(badbit);  // Lets the IoError of a read through.
  }
  ~InputFile() override { close(_descriptor); }

 private:
  std::streambuf::int_type underflow() override {
    ssize_t count = 0;
    while ((count = ::read(_descriptor, _block.data(), _block.size())) < 0) {
      if (errno != EINTR) Fail("read");
    }
    setg(_block.data(), _block.data(), _block.data() + count);
    return count > 0 ? sgetc() : std::streambuf::traits_type::eof();
  }

  [[noreturn]] void Fail(const char* action) const {
    const std::string reason = std::generic_category().message(errno);
    throw IoError(std::string("cannot ") + action + ' ' + _path + ": " + reason);
  }

  std::string _path;
  int _descriptor;
  std::array<char, 4096> _block{};
};

}  // namespace

bool FileSystem::Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::unique_ptr<std::istream> FileSystem::OpenRead(const std::string& path) {
  return std::make_unique<InputFile>(path);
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
