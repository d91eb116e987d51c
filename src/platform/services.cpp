#include "platform/services.h"

#include <string>
#include <utility>

#include "platform/base/errors.h"
#include "platform/engine/asset_reader.h"
#include "platform/engine/engine.h"
#include "platform/module_runtime/module_runtime.h"

namespace Platform {
namespace {

Services& Installed() {
  static auto& services = *new Services;
  return services;
}

template <class Service>
Service& Require(const std::shared_ptr<Service>& service, const char* name) {
  if (!service) throw InvalidOperationError(std::string("no ") + name + " is installed: see Platform::Install");
  return *service;
}

}  // namespace

AssetReader::~AssetReader() = default;
Engine::~Engine() = default;
ModuleRuntime::~ModuleRuntime() = default;

void Install(Services services) { Installed() = std::move(services); }

Engine& GetEngine() { return Require(Installed().engine, "engine"); }
AssetReader& GetAssets() { return Require(Installed().assets, "asset reader"); }
FileSystem& GetFiles() { return Require(Installed().files, "file system"); }
ModuleRuntime& GetModules() { return Require(Installed().modules, "module runtime"); }
JavaRuntime& GetJava() { return Require(Installed().java, "Java runtime"); }

}  // namespace Platform
