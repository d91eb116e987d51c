#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "host/desktop_assets.h"
#include "host/desktop_engine.h"
#include "host/jvm.h"
#include "launcher/launcher.h"
#include "platform/engine/file_system.h"
#include "platform/module_runtime/native_module_runtime.h"
#include "platform/services.h"

namespace {

using Host::DesktopEngine;

constexpr std::chrono::microseconds FrameTime(1'000'000 / 60);

std::filesystem::path LibraryFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "../lib"; }

/// What is wrong with it, if anything. An empty path would put the downloads at the root of the file system.
std::string CheckDataFolder(const std::string& path) {
  const bool isFile = std::filesystem::exists(path) && !std::filesystem::is_directory(path);
  return path.empty() || isFile ? "Not a folder: '" + path + "'" : "";
}

std::shared_ptr<DesktopEngine> InstallServices(const DesktopEngine::Settings& settings) {
  const auto engine = std::make_shared<DesktopEngine>(settings);
  const auto assets = std::make_shared<Host::DesktopAssets>(settings.assets);
  Platform::Install({
      .engine = engine,
      .assets = assets,
      .files = std::make_shared<Platform::FileSystem>(),
      .modules = std::make_shared<Platform::NativeModuleRuntime>(*assets),
      .java = Host::StartJava({.jars = {LibraryFolder() / Host::StandInsJar}}),
  });
  return engine;
}

int Play(DesktopEngine& engine, std::optional<int> framesLeft) {
  // The first frame holds the launcher's start and nothing else.
  engine.CreateObject("Launcher")->AddComponent<Game::Launcher>();
  if (!engine.RunFrame()) {
    std::cerr << "player: the game did not start\n";
    return EXIT_FAILURE;
  }

  // With only the launcher in the scene, no later frame could do anything.
  const auto hasNextFrame = [&] { return framesLeft ? --*framesLeft > 0 : engine.ObjectCount() > 1; };
  while (!engine.ExitCode() && hasNextFrame()) {
    std::this_thread::sleep_for(FrameTime);
    engine.RunFrame();
  }
  return engine.ExitCode().value_or(EXIT_SUCCESS);
}

}  // namespace

int main(int argc, char** argv) try {
  DesktopEngine::Settings settings;
  std::optional<int> frames;

  CLI::App app("Starts a game's logic module on the desktop, as the app would on a phone.", "player");
  app.footer(
      "It runs until the module quits, and exits with the module's code, or with 1 if the start fails.\n"
      "Without --frames, a module that puts nothing in the scene ends after one frame.");
  app.add_option("--assets", settings.assets, "The built-in assets")->required()->check(CLI::ExistingDirectory);
  app.add_option("--data", settings.data, "The writable data folder, where updates lie; it need not exist")
      ->required()
      ->check(CheckDataFolder);
  app.add_option("--frames", frames, "Stop after this many frames")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()));
  app.add_flag("--editor", settings.isEditor, "Act as the editor: look for updates in ./Sandbox");
  CLI11_PARSE(app, argc, argv);

  return Play(*InstallServices(settings), frames);
} catch (const std::exception& error) {
  std::cerr << "player: " << error.what() << '\n';
  return EXIT_FAILURE;
}
