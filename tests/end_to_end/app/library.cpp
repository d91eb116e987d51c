// Stands for an app's own library: it is linked to the shell, installs the services and starts a launcher.

#include <memory>

#include "host/desktop_assets.h"
#include "host/desktop_engine.h"
#include "launcher/launcher.h"
#include "platform/engine/file_system.h"
#include "platform/module_runtime/native_module_runtime.h"
#include "platform/services.h"

extern "C" BRENMOOR_API bool Run(const char* assetsFolder, const char* dataFolder) {
  const auto engine = std::make_shared<Host::DesktopEngine>(Host::DesktopEngine::Settings{.data = dataFolder});
  const auto assets = std::make_shared<Host::DesktopAssets>(assetsFolder);
  Platform::Install({engine, assets, std::make_shared<Platform::FileSystem>(),
                     std::make_shared<Platform::NativeModuleRuntime>(*assets)});
  engine->CreateObject("Launcher")->AddComponent<Game::Launcher>();
  return engine->RunFrame();
}
