#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/errors.h"
#include "platform/base/export.h"
#include "platform/packages/completion.h"
#include "platform/packages/task.h"

namespace Platform {

/// An async routine written out by hand, where a coroutine would have the compiler do it.
class BRENMOOR_API IAsyncStateMachine {
 public:
  virtual ~IAsyncStateMachine();

  virtual void MoveNext() = 0;
  virtual void SetStateMachine(const std::shared_ptr<IAsyncStateMachine>& machine) = 0;
};

/// Drives a state machine and completes what its routine returns. The first outcome stands.
class BRENMOOR_API AsyncBuilderBase {
 public:
  template <class Machine>
  BRENMOOR_HELD static void Start(const std::shared_ptr<Machine>& machine) {
    Dereference(machine, "the state machine").MoveNext();
  }

  /// Keeps the machine, and advances it when the awaiter has completed.
  template <class Awaiter, class Machine>
  BRENMOOR_HELD static void AwaitUnsafeOnCompleted(const Awaiter& awaiter, const std::shared_ptr<Machine>& machine) {
    awaiter.OnCompleted([machine] { Start(machine); });
  }

 protected:
  template <class Routine, class... Result>
  BRENMOOR_HELD void Succeed(Result... value) const {
    if constexpr (std::is_void_v<typename Routine::Value>) {
      static_assert(sizeof...(Result) == 0, "the routine has no value");
      _completion->TryComplete(nullptr);
    } else {
      _completion->TryComplete(std::make_shared<typename Routine::Value>(std::move(value)...));
    }
  }

  std::shared_ptr<Completion> _completion = std::make_shared<Completion>();
};

/// `Routine` is a task or Unwatched.
template <class Routine>
class BRENMOOR_API AsyncBuilder : public AsyncBuilderBase {
 public:
  BRENMOOR_HELD static AsyncBuilder Create() { return AsyncBuilder(); }

  BRENMOOR_HELD Routine task() const { return _routine; }

  BRENMOOR_HELD void SetException(const std::exception_ptr& error) const {
    if (!error) throw ArgumentNullError("error");
    _completion->TryComplete(nullptr, error);
  }

  /// Takes the routine's value, or nothing if it has none.
  template <class... Result>
  void SetResult(Result... value) const {
    Succeed<Routine>(std::move(value)...);
  }

 private:
  Routine _routine{_completion};
};

}  // namespace Platform
