#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/export.h"
#include "platform/packages/delegate.h"
#include "platform/packages/frame_loop.h"
#include "platform/packages/object.h"
#include "platform/packages/task.h"

namespace Platform {

/// A task that is made when it is first asked for, and shared from then on.
template <class T>
class BRENMOOR_API AsyncLazy {
 public:
  BRENMOOR_HELD explicit AsyncLazy(std::function<FrameTask<T>()> start) : _start(std::move(start)) {}

  BRENMOOR_HELD FrameTask<T> GetAwaiter() {
    if (!_task) _task = _start();
    return *_task;
  }

 private:
  std::function<FrameTask<T>()> _start;
  std::optional<FrameTask<T>> _task;
};

/// The producing end of a task. Each setter answers false when the task already has an outcome.
template <class T>
class BRENMOOR_API CompletionSource {
 public:
  BRENMOOR_HELD CompletionSource() : _completion(std::make_shared<Completion>()) {}

  BRENMOOR_HELD FrameTask<T> task() const { return FrameTask<T>(_completion); }

  BRENMOOR_HELD bool TrySetResult(T value) const {
    return _completion->TryComplete(std::make_shared<T>(std::move(value)));
  }

 private:
  std::shared_ptr<Completion> _completion;
};

/// Operations on frame tasks, for the main thread. Whatever goes wrong is the error of the task that is answered.
class BRENMOOR_API FrameTasks {
 public:
  template <class T>
  BRENMOOR_HELD static FrameTask<T> FromResult(T value) {
    co_return value;
  }

  /// Answers whether the time ran out, and otherwise the value.
  template <class T>
  BRENMOOR_HELD static FrameTask<std::tuple<bool, T>> TimeoutWithoutException(FrameTask<T> task, TimeSpan limit) {
    co_await Watch(task, limit, nullptr);
    co_return task.IsCompleted() ? std::tuple<bool, T>(false, task.Result()) : std::tuple<bool, T>(true, T());
  }

  template <class T>
  BRENMOOR_HELD static FrameTask<T> Timeout(FrameTask<T> task, TimeSpan limit) {
    co_await Watch(task, limit, nullptr);
    if (!task.IsCompleted()) throw TimeoutError();
    co_return task.Result();
  }

  /// Cancels the waiting, not the task.
  template <class T>
  BRENMOOR_HELD static FrameTask<T> AttachExternalCancellation(FrameTask<T> task, CancellationToken token) {
    co_await Watch(task, TimeSpan::max(), std::move(token));
    co_return task.Result();
  }

  template <class T>
  BRENMOOR_HELD static AsyncLazy<T> ToAsyncLazy(const FrameTask<T>& task) {
    return AsyncLazy<T>([task] { return task; });
  }

  template <class T>
  BRENMOOR_HELD static Task<T> AsTask(FrameTask<T> task) {
    co_return co_await task;
  }

  /// Without `onMainThread`, whatever awaits the answer goes on in the thread that completed `task`.
  template <class T>
  BRENMOOR_HELD static FrameTask<T> AsFrameTask(Task<T> task, bool onMainThread) {
    if (onMainThread) co_await Watch(task, TimeSpan::max(), nullptr);
    co_return co_await task;
  }

  template <class T>
  BRENMOOR_HELD static FrameTask<> ContinueWith(FrameTask<T> task, Delegate<FrameTask<>(T)> next) {
    T value = co_await task;
    co_await next(std::move(value));
  }

  static FrameTask<> ContinueWith(FrameTask<> task, Delegate<FrameTask<>()> next);

  /// The values in the order of the tasks, or the first error in that order.
  template <class T>
  BRENMOOR_HELD static FrameTask<std::vector<T>> WhenAll(Array<FrameTask<T>> tasks) {
    std::vector<T> values;
    for (const auto& task : Dereference(tasks, "the list of tasks")) values.push_back(co_await task);
    co_return values;
  }

  static FrameTask<> WhenAll(std::vector<FrameTask<>> tasks);

  /// The index of the first task to complete, and its value. No tasks at all are an ArgumentError.
  template <class T>
  BRENMOOR_HELD static FrameTask<std::tuple<std::int32_t, T>> WhenAny(Array<FrameTask<T>> tasks) {
    const auto& list = Dereference(tasks, "the list of tasks");
    const auto first = FirstOf({list.begin(), list.end()});
    const std::int32_t index = co_await first;
    co_return std::tuple<std::int32_t, T>(index, list[static_cast<std::size_t>(index)].Result());
  }

  static FrameTask<std::int32_t> WhenAny(std::vector<FrameTask<>> tasks);

 private:
  /// Ends when the task has completed or the time has run out.
  static FrameTask<> Watch(const TaskBase& task, TimeSpan limit, CancellationToken token);
  static FrameTask<std::int32_t> FirstOf(const std::vector<TaskBase>& tasks);
};

}  // namespace Platform
