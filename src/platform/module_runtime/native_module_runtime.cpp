#include "platform/module_runtime/native_module_runtime.h"

#include <dlfcn.h>
#include <elf.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/base/errors.h"
#include "platform/module_runtime/signing_key.h"

namespace Platform {
namespace {

constexpr const char* TableName = "BrenmoorModule";

#if defined(__aarch64__)
constexpr Elf64_Half ThisProcessor = EM_AARCH64;
#elif defined(__x86_64__)
constexpr Elf64_Half ThisProcessor = EM_X86_64;
#else
#error "The shell runs on arm64 and x86-64"
#endif

SigningKey ReadTrustedKey(AssetReader& assets) {
  constexpr auto Asset = NativeModuleRuntime::TrustedKeyAsset;
  try {
    assets.Initialize();
    if (const auto key = SigningKey::Parse(assets.ReadAllText(Asset))) return *key;
    throw ModuleLoadError("the trusted key " + std::string(Asset) + " is not 64 hexadecimal digits");
  } catch (const IoError& error) {
    throw ModuleLoadError(std::string("there is no trusted key: ") + error.what());
  }
}

/// The shared object of an image that `key` has signed.
std::string_view Verify(std::string_view image, const unsigned char* key) {
  if (image.size() > crypto_sign_BYTES) {
    const std::string_view object = image.substr(0, image.size() - crypto_sign_BYTES);
    const auto* bytes = reinterpret_cast<const unsigned char*>(image.data());
    if (crypto_sign_verify_detached(bytes + object.size(), bytes, object.size(), key) == 0) return object;
  }
  throw ModuleLoadError("the module is not signed with the trusted key");
}

std::string_view Slice(std::string_view object, std::size_t offset, std::size_t size) {
  if (offset > object.size() || size > object.size() - offset) {
    throw ModuleLoadError("the module is not a complete shared object");
  }
  return object.substr(offset, size);
}

/// An element of the array that begins at `offset`.
template <class Record>
Record Read(std::string_view object, std::size_t offset, std::size_t index = 0) {
  const std::string_view bytes = Slice(object, offset + index * sizeof(Record), sizeof(Record));
  Record record{};
  std::memcpy(&record, bytes.data(), bytes.size());
  return record;
}

/// Catches the two mistakes of a release that the dynamic loader handles badly: it reports an object for another
/// processor as a missing file, and dies of a bus error on one that was cut short before it was signed.
void CheckObject(std::string_view object) {
  if (!object.starts_with(ELFMAG)) throw ModuleLoadError("the module is not a shared object");
  const auto file = Read<Elf64_Ehdr>(object, 0);
  if (file.e_machine != ThisProcessor) throw ModuleLoadError("the module was built for another processor");
  for (std::size_t i = 0; i < file.e_phnum; ++i) {
    const auto segment = Read<Elf64_Phdr>(object, file.e_phoff, i);
    Slice(object, segment.p_offset, segment.p_filesz);
  }
}

Elf64_Shdr Section(std::string_view object, std::size_t index) {
  return Read<Elf64_Shdr>(object, Read<Elf64_Ehdr>(object, 0).e_shoff, index);
}

Elf64_Sym FindTable(std::string_view object) {
  for (std::size_t i = 0, count = Read<Elf64_Ehdr>(object, 0).e_shnum; i < count; ++i) {
    const Elf64_Shdr symbols = Section(object, i);
    if (symbols.sh_type != SHT_DYNSYM) continue;
    const Elf64_Shdr names = Section(object, symbols.sh_link);
    for (std::size_t j = 0; j < symbols.sh_size / sizeof(Elf64_Sym); ++j) {
      const auto symbol = Read<Elf64_Sym>(object, symbols.sh_offset, j);
      const std::string_view name = Slice(object, names.sh_offset + symbol.st_name, names.sh_size - symbol.st_name);
      if (symbol.st_shndx != SHN_UNDEF && name.substr(0, name.find('\0')) == TableName) return symbol;
    }
  }
  throw ModuleLoadError("the module does not define BrenmoorModule");
}

/// Reads the version from the file, because loading would run the module's initialisers.
void CheckAbiVersion(std::string_view object) {
  const Elf64_Sym table = FindTable(object);
  const Elf64_Shdr section = Section(object, table.st_shndx);
  if (section.sh_type == SHT_NOBITS) throw ModuleLoadError("the module's BrenmoorModule is not a constant");
  const auto version = Read<std::uint32_t>(object, section.sh_offset + (table.st_value - section.sh_addr));
  if (version != Module::AbiVersion) {
    throw ModuleLoadError("the module was built for ABI version " + std::to_string(version) +
                          ", and this shell has version " + std::to_string(Module::AbiVersion));
  }
}

/// A file that exists only in memory.
class MemoryFile {
 public:
  MemoryFile() : _descriptor(memfd_create("logic-module", MFD_CLOEXEC)) {
    if (_descriptor < 0) Fail();
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile() {
    if (!_isKeptOpen) close(_descriptor);
  }

  std::string Path() const { return "/proc/self/fd/" + std::to_string(_descriptor); }
  void KeepOpen() { _isKeptOpen = true; }

  void Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) Fail();
      if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

 private:
  [[noreturn]] static void Fail() {
    throw ModuleLoadError("cannot hold the module in memory: " + std::generic_category().message(errno));
  }

  int _descriptor;
  bool _isKeptOpen = false;
};

void* OpenLibrary(std::string_view object) {
  MemoryFile file;
  file.Write(object);
  // Bound at once, so that a missing symbol fails this load and not some call in the middle of a game.
  void* library = dlopen(file.Path().c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) throw ModuleLoadError(std::string("cannot load the module: ") + dlerror());
  // The dynamic loader knows the library by its path. Were the descriptor's number used again, the next load would
  // silently answer with this module.
  file.KeepOpen();
  return library;
}

}  // namespace

NativeModuleRuntime::NativeModuleRuntime(AssetReader& assets) : _trustedKey(ReadTrustedKey(assets).bytes) {
  if (sodium_init() < 0) throw ModuleLoadError("cannot initialise libsodium");
}

const Module& NativeModuleRuntime::Load(std::string_view image) {
  const std::string_view object = Verify(image, _trustedKey.data());
  CheckObject(object);
  CheckAbiVersion(object);

  const auto* module = static_cast<const Module*>(dlsym(OpenLibrary(object), TableName));
  if (module == nullptr) throw ModuleLoadError("the module does not export BrenmoorModule");
  return *module;
}

}  // namespace Platform
