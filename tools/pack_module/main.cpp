#include <elf.h>
#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "tools/pack_module/packing.h"

namespace {

namespace fs = std::filesystem;

/// Begins a private key's file, so that neither half of a pair can be taken for the other.
constexpr std::string_view PrivateMark = "private:";

constexpr mode_t OwnerOnly = 0600;
constexpr mode_t Anyone = 0666;

std::system_error FileError(const std::string& action, const fs::path& path) {
  return {errno, std::generic_category(), "cannot " + action + ' ' + path.string()};
}

/// Not through a file stream, which with libc++ takes a failed read for the end of the file.
std::string ReadFile(const fs::path& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) throw FileError("read", path);
  std::string bytes;
  std::array<char, 16384> block{};
  while (!std::feof(file.get())) {
    const std::size_t count = std::fread(block.data(), 1, block.size(), file.get());
    if (std::ferror(file.get())) throw FileError("read", path);
    bytes.append(block.data(), count);
  }
  return bytes;
}

/// The file has its permissions from its first moment, and is gone again if it cannot be written whole.
void WriteNewFile(const fs::path& path, std::string_view bytes, mode_t permissions) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
  if (descriptor < 0) throw FileError("create", path);
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0) break;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (close(descriptor) != 0 || !bytes.empty()) {
    const std::system_error error = FileError("write", path);
    fs::remove(path);
    throw std::system_error(error);
  }
}

Platform::SigningKey ReadPrivateKey(const fs::path& path) {
  const std::string text = ReadFile(path);
  if (text.starts_with(PrivateMark)) {
    if (const auto key = Platform::SigningKey::Parse(text.substr(PrivateMark.size()))) return *key;
  }
  throw std::runtime_error(path.string() + " is not a private key from `pack-module keygen`");
}

void Keygen(const fs::path& privateKey, const fs::path& publicKey) {
  const Packing::KeyPair pair = Packing::GenerateKeyPair();
  WriteNewFile(privateKey, std::string(PrivateMark) + pair.privateKey.ToString() + '\n', OwnerOnly);
  try {
    WriteNewFile(publicKey, pair.publicKey.ToString() + '\n', Anyone);
  } catch (...) {
    fs::remove(privateKey);
    throw;
  }
}

void Pack(const fs::path& privateKey, const fs::path& module, fs::path output) {
  // Its folders may not exist yet, and until they do "new/../game.key" would not be found to be the key.
  output = fs::weakly_canonical(fs::absolute(output).parent_path()) / output.filename();
  for (const fs::path& input : {privateKey, module}) {
    if (fs::exists(output) && fs::equivalent(output, input)) {
      throw std::runtime_error("the output would replace the input " + input.string());
    }
  }

  const Platform::SigningKey key = ReadPrivateKey(privateKey);
  const std::string object = ReadFile(module);
  if (!object.starts_with(ELFMAG)) throw std::runtime_error(module.string() + " is not a shared object");

  // Renamed into place, so that a failure leaves the previous container as it was.
  const fs::path draft = output.string() + ".tmp" + std::to_string(getpid());
  WriteNewFile(draft, Packing::Compress(Packing::Sign(object, key)), Anyone);
  std::error_code error;
  fs::rename(draft, output, error);
  if (error) {
    fs::remove(draft);
    throw std::system_error(error, "cannot write " + output.string());
  }
}

}  // namespace

int main(int argc, char** argv) try {
  std::string privateKey;
  std::string publicKey;
  std::string module;
  std::string output;

  CLI::App app("Makes signing keys and module containers.", "pack-module");
  app.require_subcommand(1);

  auto* keygen = app.add_subcommand("keygen", "Make a key pair. An existing file is never overwritten");
  keygen->add_option("--private-key", privateKey, "File for the key that signs; only its owner can read it")
      ->required();
  keygen->add_option("--public-key", publicKey, "File for the key that the app trusts")->required();
  keygen->callback([&] { Keygen(privateKey, publicKey); });

  auto* pack = app.add_subcommand("pack", "Sign a logic module and write its container");
  pack->add_option("--private-key", privateKey, "The key that signs")->required()->check(CLI::ExistingFile);
  pack->add_option("--module", module, "The module's shared object")->required()->check(CLI::ExistingFile);
  pack->add_option("--output", output, "File for the container")->required();
  pack->callback([&] { Pack(privateKey, module, output); });

  CLI11_PARSE(app, argc, argv);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "pack-module: " << error.what() << '\n';
  return EXIT_FAILURE;
}
