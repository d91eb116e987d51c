#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/base/export.h"
#include "platform/packages/delegate.h"
#include "platform/packages/task.h"

namespace Platform {

using TimeSpan = std::chrono::nanoseconds;

/// Cancels a wait once its flag is set. The default token has none, and never cancels.
using CancellationToken = std::shared_ptr<const std::atomic<bool>>;

/// Waits that are looked at once in every frame, from a scene object that the first of them creates. A cancelled wait
/// fails with CancelledError. On any thread but the main one, such as the one on which a routine goes on after
/// TaskPool::Delay, each function throws InvalidOperationError.
///
/// The engine has one update phase and no time scale, so every wait ends in that phase and measures real time.
class BRENMOOR_API FrameLoop {
 public:
  /// An error of the condition is the task's.
  static FrameTask<> WaitUntil(Delegate<bool()> condition, CancellationToken token = {});
  static FrameTask<> WaitWhile(Delegate<bool()> condition);

  /// Ends when the waits are next looked at, which may be in this frame.
  static FrameTask<> Yield();
  static FrameTask<> WaitForFixedUpdate();
  static FrameTask<> WaitForEndOfFrame();

  /// Ends in the next frame, wherever in this one it begins.
  static FrameTask<> NextFrame(CancellationToken token = {});

  static FrameTask<> Delay(TimeSpan delay, CancellationToken token = {});
  static FrameTask<> Delay(std::int32_t milliseconds, CancellationToken token = {});
  static FrameTask<> WaitForSeconds(float seconds);
  static FrameTask<> WaitForSecondsRealtime(float seconds);
};

}  // namespace Platform
