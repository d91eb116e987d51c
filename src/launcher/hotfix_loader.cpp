/*
 * Picks which logic module to run by comparing two stamps, then loads it and calls its entry
 * point. The built-in stamp is read from the assets, the downloaded one from under the writable
 * root. A downloaded stamp at least as high as the built-in one lets the downloaded container be
 * tried first; otherwise that container is deleted and the built-in one is loaded. CheckVersion
 * has to run first, since it sets the root path and the flag that the later steps read.
 */
#include "launcher/hotfix_loader.h"

#include <exception>
#include <sstream>

#include "launcher/build_stamp.h"
#include "launcher/module_container.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/engine/asset_reader.h"
#include "platform/engine/engine.h"
#include "platform/engine/file_system.h"
#include "platform/module_runtime/module_runtime.h"
#include "platform/services.h"

namespace Game {
namespace {

using Platform::GetAssets;
using Platform::GetEngine;
using Platform::GetFiles;

constexpr const char* AssemblyNameFramework = "Game.Framework";
constexpr const char* VersionTimeFile = "o0";
constexpr const char* BundlesFolderName = "AssetBundles";
constexpr const char* AssembliesFolderName = "AssetBundles/assemblies";

// A stamp file longer than this reads as 0.
constexpr std::streamsize MaxStampSize = 4096;

// The two files lie at the same paths in the built-in assets and under the writable root.
std::string StampPath() { return std::string(BundlesFolderName) + '/' + VersionTimeFile; }
std::string ContainerPath() { return std::string(AssembliesFolderName) + '/' + AssemblyNameFramework; }

std::uint32_t buildTime = 0;
std::uint32_t versionTime = 0;
bool isNewVersion = false;
bool initialized = false;

}  // namespace

HotfixLoader& HotfixLoader::Instance() {
  // Never deleted, so the reference stays good while other statics are destroyed at exit.
  static auto& instance = *new HotfixLoader;
  return instance;
}

std::uint32_t HotfixLoader::BuildTime() { return buildTime; }
std::uint32_t HotfixLoader::VersionTime() { return versionTime; }
bool HotfixLoader::IsNewVersion() { return isNewVersion; }

void HotfixLoader::Start() {
  if (initialized) return;
  GetAssets().Initialize();
  LoadAssemblies();
}

void HotfixLoader::LoadAssemblies() {
  static_assert(UseHotfix, "The editor too goes through the stamps and the container: there is no other road");
  LoadHotfixAssemblies();
}

void HotfixLoader::LoadHotfixAssemblies() {
  CheckVersion();
  frameworkAssembly = &CheckAndLoadAssembly();
  OnHotfixLoaded();
}

void HotfixLoader::CheckVersion() {
  buildTime = GetBuildTime();
  _sandboxRootPath = GetEngine().IsEditor() ? "Sandbox" : GetEngine().DataPath();

  const std::string path = _sandboxRootPath + '/' + StampPath();
  if (GetFiles().Exists(path)) {
    // Equal stamps keep the download. With 200 built in, a downloaded 200 or 250 is accepted,
    // while 150 falls through to the deletion below.
    if (const std::uint32_t sandboxTime = GetSandboxTime(path); sandboxTime >= buildTime) {
      versionTime = sandboxTime;
      return;
    }
    GetFiles().Delete(path);
  }
  isNewVersion = true;
  versionTime = buildTime;
}

const Platform::Module& HotfixLoader::CheckAndLoadAssembly() const {
  const std::string path = _sandboxRootPath + '/' + ContainerPath();
  if (GetFiles().Exists(path)) {
    // With a new version the container is stale and goes unopened. A null result means that it did
    // not load; its stream is closed by then, and it is deleted as well.
    if (const auto* downloaded = isNewVersion ? nullptr : LoadSandboxAssembly(path)) return *downloaded;
    GetFiles().Delete(path);
  }
  return LoadBuiltinAssembly();
}

// The flag is set last, so an entry point that throws leaves it false and the next Start repeats
// the whole load.
void HotfixLoader::OnHotfixLoaded() const {
  if (const auto* type = frameworkAssembly->FindType("Game.GameFramework")) {
    if (const auto* method = type->FindMethod("Start")) method->Invoke();
  }
  initialized = true;
}

std::uint32_t HotfixLoader::GetBuildTime() { return ParseTime(GetAssets().ReadAllText(StampPath())); }

std::uint32_t HotfixLoader::GetSandboxTime(const std::string& path) {
  const auto file = GetFiles().OpenRead(path);
  std::string bytes(MaxStampSize, '\0');
  bytes.resize(static_cast<std::size_t>(file->read(bytes.data(), MaxStampSize).gcount()));
  // A file of exactly 4096 bytes is still parsed; one more byte makes it too long. The test for a
  // bad stream comes afterwards, so it covers this peek too.
  const bool isTooLong = file->peek() != std::istream::traits_type::eof();
  if (file->bad()) throw Platform::IoError("cannot read " + path);
  return isTooLong ? 0 : ParseTime(Platform::WithoutByteOrderMark(bytes));
}

const Platform::Module* HotfixLoader::LoadSandboxAssembly(const std::string& path) {
  try {
    return &LoadAssembly(*GetFiles().OpenRead(path));
  } catch (...) {
    GetEngine().LogException(std::current_exception());
    return nullptr;
  }
}

const Platform::Module& HotfixLoader::LoadBuiltinAssembly() {
  std::istringstream container(GetAssets().ReadAllBytes(ContainerPath()));
  return LoadAssembly(container);
}

const Platform::Module& HotfixLoader::LoadAssembly(std::istream& inputStream) {
  return Platform::GetModules().Load(UnpackContainer(inputStream));
}

}  // namespace Game
