#include "platform/packages/completion.h"

#include <utility>

#include "platform/engine/engine.h"
#include "platform/services.h"

namespace Platform {

bool Completion::IsCompleted() const {
  const std::scoped_lock lock(_mutex);
  return _isCompleted;
}

bool Completion::TryComplete(Object value, std::exception_ptr error) {
  // A continuation may drop the last owner, and those after it still read the outcome.
  const auto keptAlive = weak_from_this().lock();
  std::vector<std::function<void()>> continuations;
  {
    const std::scoped_lock lock(_mutex);
    if (std::exchange(_isCompleted, true)) return false;
    _value = std::move(value);
    _error = std::move(error);
    continuations.swap(_continuations);
    _completed.notify_all();
  }
  for (const auto& continuation : continuations) {
    try {
      continuation();
    } catch (...) {
      GetEngine().LogException(std::current_exception());
    }
  }
  return true;
}

bool Completion::TryContinueWith(std::function<void()> continuation) {
  const std::scoped_lock lock(_mutex);
  if (!_isCompleted) _continuations.push_back(std::move(continuation));
  return !_isCompleted;
}

Object Completion::Wait() const {
  std::unique_lock lock(_mutex);
  _completed.wait(lock, [&] { return _isCompleted; });
  if (_error) std::rethrow_exception(_error);
  return _value;
}

}  // namespace Platform
