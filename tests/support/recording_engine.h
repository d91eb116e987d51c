#pragma once

#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/desktop_engine.h"

namespace Testing {

/// The desktop engine, with its log and its text resources in memory.
class RecordingEngine final : public Host::DesktopEngine {
 public:
  explicit RecordingEngine(Settings settings = {}) : DesktopEngine(std::move(settings)) {}

  std::map<std::string, std::string, std::less<>> textResources;

  /// What has been logged since the last call. Any thread.
  std::vector<std::string> TakeLog();
  std::vector<std::exception_ptr> TakeErrors();
  std::vector<std::string> TakeErrorMessages();

  Platform::Text LoadTextResource(std::string_view name) override;
  void Log(std::string_view message) override;
  void LogException(const std::exception_ptr& error) override;

 private:
  std::mutex _mutex;
  std::vector<std::string> _log;
  std::vector<std::exception_ptr> _errors;
};

}  // namespace Testing
