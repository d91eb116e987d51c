#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"

namespace Host {

/// An engine with a scene and nothing to draw. The thread that makes it is the main thread, and runs its frames. The
/// log goes to standard output and errors to standard error; the text resource NAME is the asset Resources/NAME.txt.
class DesktopEngine : public Platform::Engine {
 public:
  struct Settings {
    std::filesystem::path assets{};
    std::filesystem::path data{};
    bool isEditor = false;
  };

  explicit DesktopEngine(Settings settings) : _settings(std::move(settings)) {}

  /// Delivers the waiting messages, starts the new components and updates all that have started. False when one of
  /// these calls failed.
  bool RunFrame();

  /// Drops every object that does not survive scene changes. Not from inside a frame.
  void ChangeScene();

  std::size_t ObjectCount() const { return _scene.size(); }

  /// Set once something has asked to quit.
  std::optional<int> ExitCode() const { return _exitCode; }

  bool IsEditor() const override { return _settings.isEditor; }
  bool IsMainThread() const override { return std::this_thread::get_id() == _mainThread; }
  std::uint64_t FrameCount() const override { return _frameCount; }
  std::string DataPath() const override;
  Platform::Text LoadTextResource(std::string_view name) override;
  std::shared_ptr<Platform::SceneObject> CreateObject(std::string name) override;
  void PostMessage(std::string objectName, std::string handlerName, Platform::Text message) override;
  void Quit(int exitCode) override { _exitCode = exitCode; }
  void Log(std::string_view message) override;
  void LogException(const std::exception_ptr& error) override;

 private:
  struct Resident {
    std::shared_ptr<Platform::SceneObject> object;
    std::size_t startedComponents = 0;
  };

  struct Message {
    std::string objectName;
    std::string handlerName;
    Platform::Text text;
  };

  std::vector<Message> TakeMessages();
  void Deliver(const Message& message);

  Settings _settings;
  std::thread::id _mainThread = std::this_thread::get_id();
  std::uint64_t _frameCount = 0;
  std::vector<Resident> _scene;
  std::optional<int> _exitCode;

  std::mutex _messagesMutex;
  std::vector<Message> _messages;
  std::mutex _logMutex;
};

}  // namespace Host
