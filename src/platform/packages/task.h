#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/errors.h"
#include "platform/base/export.h"
#include "platform/packages/completion.h"
#include "platform/packages/object.h"

namespace Platform {

/// What a routine waits for: the task pool, on whose threads it goes on, or the engine's frames.
enum class BRENMOOR_API Driver { Pool, Frames };

/// What every task can do, whatever its value. A task is a shared reference, and its own awaiter.
class BRENMOOR_API TaskBase {
 public:
  /// A task that has completed with the default value.
  TaskBase();
  explicit TaskBase(std::shared_ptr<Completion> completion) : _completion(std::move(completion)) {}

  bool IsCompleted() const { return _completion->IsCompleted(); }

  /// Runs `continuation` on the thread that completes the task, or at once if that has happened.
  void OnCompleted(const std::function<void()>& continuation) const;

  /// Lets the task run unwatched: should it fail, the error goes to the engine's log.
  void Forget() const;

  bool await_ready() const { return IsCompleted(); }
  bool await_suspend(std::coroutine_handle<> routine) const { return _completion->TryContinueWith(routine); }

 protected:
  Object Wait() const { return _completion->Wait(); }

 private:
  std::shared_ptr<Completion> _completion;
};

/// Makes a coroutine of a function that returns `Routine`. It runs at once, up to its first wait.
template <class Routine>
class PromiseBase {
 public:
  Routine get_return_object() const { return Routine(_completion); }
  std::suspend_never initial_suspend() const { return {}; }
  void unhandled_exception() { _error = std::current_exception(); }

  // Only here, so that the routine's locals are gone before anything that waits for it goes on.
  std::suspend_never final_suspend() noexcept {
    _completion->TryComplete(std::move(_value), std::move(_error));
    return {};
  }

 protected:
  Object _value;

 private:
  std::shared_ptr<Completion> _completion = std::make_shared<Completion>();
  std::exception_ptr _error;
};

template <class Routine, class Value>
struct Promise : PromiseBase<Routine> {
  void return_value(Value value) { this->_value = std::make_shared<Value>(std::move(value)); }
};

template <class Routine>
struct Promise<Routine, void> : PromiseBase<Routine> {
  void return_void() const {}
};

template <class T, Driver DrivenBy>
class BRENMOOR_API BasicTask : public TaskBase {
 public:
  using Value = T;
  using promise_type = Promise<BasicTask, T>;
  using TaskBase::TaskBase;

  /// The value, or throws the task's error. It blocks for a pool task. A frame task that has not completed throws
  /// InvalidOperationError, because blocking would stop the frames that it waits for.
  BRENMOOR_HELD T Result() const {
    if (DrivenBy == Driver::Frames && !IsCompleted()) throw InvalidOperationError("the task has not completed");
    const Object value = Wait();
    if constexpr (!std::is_void_v<T>) return value ? *static_cast<const T*>(value.get()) : T();
  }

  BRENMOOR_HELD T await_resume() const { return Result(); }
};

/// What a routine returns that nobody can wait for. Its error goes to the engine's log.
template <Driver DrivenBy>
struct BRENMOOR_API Unwatched {
  using Value = void;
  using promise_type = Promise<Unwatched, void>;

  Unwatched() = default;
  explicit Unwatched(std::shared_ptr<Completion> completion) { TaskBase(std::move(completion)).Forget(); }
};

template <class T = void>
using Task = BasicTask<T, Driver::Pool>;
using AsyncVoid = Unwatched<Driver::Pool>;

template <class T = void>
using FrameTask = BasicTask<T, Driver::Frames>;
using FireAndForget = Unwatched<Driver::Frames>;

}  // namespace Platform
