#pragma once

#include <chrono>
#include <utility>

#include "platform/base/export.h"
#include "platform/packages/delegate.h"
#include "platform/packages/task.h"

namespace Platform {

/// A few threads, started as work arrives and none before, and as many more as it takes while jobs block on one
/// another. They never hold up the end of the process: work that is still waiting then is not done. Any thread.
class BRENMOOR_API TaskPool {
 public:
  /// Completes on a pool thread, no sooner than after `delay`.
  static Task<> Delay(std::chrono::milliseconds delay);

  /// Calls `routine` on a pool thread. The task completes as the routine's own does.
  template <class T>
  BRENMOOR_HELD static Task<T> Run(Delegate<Task<T>()> routine) {
    co_await Hop();
    co_return co_await routine();
  }

 private:
  /// Always suspends, which a task would not if the pool were quick to complete it.
  struct Hop : std::suspend_always {
    void await_suspend(std::coroutine_handle<> routine) const;
  };
};

}  // namespace Platform
