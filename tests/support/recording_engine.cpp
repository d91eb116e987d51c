/*
 * Keeps log lines and errors in memory until a test takes them, which also empties the store. One
 * mutex guards both lists, so other threads may log while a test reads.
 */
#include "tests/support/recording_engine.h"

#include <utility>

#include "platform/base/errors.h"

namespace Testing {

std::vector<std::string> RecordingEngine::TakeLog() {
  const std::scoped_lock lock(_mutex);
  return std::exchange(_log, {});
}

std::vector<std::exception_ptr> RecordingEngine::TakeErrors() {
  const std::scoped_lock lock(_mutex);
  return std::exchange(_errors, {});
}

std::vector<std::string> RecordingEngine::TakeErrorMessages() {
  std::vector<std::string> messages;
  // `TakeErrors` takes the lock itself, so this method must not hold it: the mutex is not
  // recursive.
  for (const auto& error : TakeErrors()) messages.push_back(Platform::Describe(error));
  return messages;
}

Platform::Text RecordingEngine::LoadTextResource(std::string_view name) {
  const auto resource = textResources.find(name);
  // A missing resource gives null, not empty text.
  if (resource == textResources.end()) return std::nullopt;
  return resource->second;
}

void RecordingEngine::Log(std::string_view message) {
  const std::scoped_lock lock(_mutex);
  _log.emplace_back(message);
}

void RecordingEngine::LogException(const std::exception_ptr& error) {
  const std::scoped_lock lock(_mutex);
  _errors.push_back(error);
}

}  // namespace Testing
