#include "platform/module_runtime/native_module_runtime.h"

#include <dlfcn.h>
#include <elf.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/base/errors.h"
#include "platform/module_runtime/signing_key.h"

namespace Platform {
namespace {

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

void RequireRange(std::string_view object, std::size_t offset, std::size_t size) {
  if (offset > object.size() || size > object.size() - offset) {
    throw ModuleLoadError("the module is not a complete shared object");
  }
}

template <class Header>
Header ReadHeader(std::string_view object, std::size_t offset) {
  RequireRange(object, offset, sizeof(Header));
  Header header{};
  std::memcpy(&header, object.data() + offset, sizeof header);
  return header;
}

/// Catches the two mistakes of a release that the dynamic loader handles badly: it reports an object for another
/// processor as a missing file, and dies of a bus error on one that was cut short before it was signed.
void CheckObject(std::string_view object) {
  if (!object.starts_with(ELFMAG)) throw ModuleLoadError("the module is not a shared object");
  const auto file = ReadHeader<Elf64_Ehdr>(object, 0);
  if (file.e_machine != ThisProcessor) throw ModuleLoadError("the module was built for another processor");
  for (std::size_t i = 0; i < file.e_phnum; ++i) {
    const auto segment = ReadHeader<Elf64_Phdr>(object, file.e_phoff + i * sizeof(Elf64_Phdr));
    RequireRange(object, segment.p_offset, segment.p_filesz);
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

  // Not even a module that is refused below is unloaded: its initialisers have run, and may have left pointers to it.
  const auto* module = static_cast<const Module*>(dlsym(OpenLibrary(object), "BrenmoorModule"));
  if (module == nullptr) throw ModuleLoadError("the module does not define BrenmoorModule");
  if (module->abiVersion != Module::AbiVersion) {
    throw ModuleLoadError("the module was built for ABI version " + std::to_string(module->abiVersion) +
                          ", and this shell has version " + std::to_string(Module::AbiVersion));
  }
  return *module;
}

}  // namespace Platform
