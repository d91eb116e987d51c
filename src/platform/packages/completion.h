#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/base/export.h"
#include "platform/packages/object.h"

namespace Platform {

/// The outcome that a task shares with whatever produces it: a value or an error, set once. Any thread.
class BRENMOOR_API Completion : public std::enable_shared_from_this<Completion> {
 public:
  bool IsCompleted() const;

  /// Sets the outcome and runs the continuations on this thread; an error that leaves one goes to the engine's log.
  /// False when there already was an outcome.
  bool TryComplete(Object value, std::exception_ptr error = nullptr);

  /// False, and the continuation is dropped, when there already is an outcome.
  bool TryContinueWith(std::function<void()> continuation);

  /// Blocks until there is an outcome, and throws it if it is an error.
  Object Wait() const;

 private:
  mutable std::mutex _mutex;
  mutable std::condition_variable _completed;
  bool _isCompleted = false;
  Object _value;
  std::exception_ptr _error;
  std::vector<std::function<void()>> _continuations;
};

}  // namespace Platform
