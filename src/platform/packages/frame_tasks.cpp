/*
 * Combines tasks either by awaiting them in turn or by letting them race for one completion
 * source. Watch hands its condition to the frame loop, so it notices a completed task only when
 * the waits are next tested.
 */
#include "platform/packages/frame_tasks.h"

#include <chrono>

namespace Platform {

FrameTask<> FrameTasks::ContinueWith(FrameTask<> task, Delegate<FrameTask<>()> next) {
  co_await task;
  co_await next();
}

FrameTask<> FrameTasks::WhenAll(std::vector<FrameTask<>> tasks) {
  // The tasks are already under way, so awaiting them in order costs no time over awaiting them
  // together.
  for (const auto& task : tasks) co_await task;
}

FrameTask<std::int32_t> FrameTasks::WhenAny(std::vector<FrameTask<>> tasks) {
  const auto first = FirstOf({tasks.begin(), tasks.end()});
  const std::int32_t index = co_await first;
  tasks[static_cast<std::size_t>(index)].Result();
  co_return index;
}

FrameTask<> FrameTasks::Watch(const TaskBase& task, TimeSpan limit, CancellationToken token) {
  if (task.IsCompleted()) return {};
  const auto isOver = [task, limit, start = std::chrono::steady_clock::now()] {
    // Subtracts rather than adding the limit to the start, which would overflow for
    // TimeSpan::max().
    return task.IsCompleted() || std::chrono::steady_clock::now() - start >= limit;
  };
  return FrameLoop::WaitUntil({isOver}, std::move(token));
}

FrameTask<std::int32_t> FrameTasks::FirstOf(const std::vector<TaskBase>& tasks) {
  if (tasks.empty()) throw ArgumentError("there are no tasks to wait for");
  const CompletionSource<std::int32_t> first;
  for (std::int32_t index = 0; const TaskBase& task : tasks) {
    // Each task reports its index, but only the first report sets the result. Later ones are
    // answered with false.
    task.OnCompleted([first, index] { first.TrySetResult(index); });
    ++index;
  }
  return first.task();
}

}  // namespace Platform
