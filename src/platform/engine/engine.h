#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/export.h"
#include "platform/base/text.h"
#include "platform/engine/scene_object.h"

namespace Platform {

/// The game engine. It owns the scene and the frame loop, and calls every hook and handler on its main thread; an
/// error that leaves one is logged and ends only that call. Members are for the main thread unless they say otherwise.
class BRENMOOR_API Engine {
 public:
  virtual ~Engine();

  virtual bool IsEditor() const = 0;

  /// Any thread.
  virtual bool IsMainThread() const = 0;

  /// How many frames have begun. It is the same in every hook and handler of one frame.
  virtual std::uint64_t FrameCount() const = 0;

  /// The app's writable data folder, with no trailing separator.
  virtual std::string DataPath() const = 0;

  /// Null when the app has no text resource of that name.
  virtual Text LoadTextResource(std::string_view name) = 0;

  /// Adds an empty object to the scene, which keeps it until the scene changes.
  virtual std::shared_ptr<SceneObject> CreateObject(std::string name) = 0;

  /// Any thread. Messages are delivered later, on the main thread, in the order in which they were posted.
  virtual void PostMessage(std::string objectName, std::string handlerName, Text message) = 0;

  /// Ends the frame loop after the current frame.
  virtual void Quit(int exitCode) = 0;

  /// Any thread.
  virtual void Log(std::string_view message) = 0;
  virtual void LogException(const std::exception_ptr& error) = 0;
};

}  // namespace Platform
