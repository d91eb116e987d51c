/*
 * Keeps a list of conditions, each with the completion of the task its caller holds, and tests
 * them whenever a scene component is updated. The public functions build a condition from a clock
 * or the frame count and end up in WaitUntil, which checks the thread before it touches the list.
 * The list has no lock, so that check must stay ahead of any access.
 */
#include "platform/packages/frame_loop.h"

#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/services.h"

namespace Platform {
namespace {

class Waits final : public Component {
 public:
  struct Wait {
    Delegate<bool()> isOver;
    CancellationToken token;
    std::shared_ptr<Completion> completion;
  };

  static Waits& Instance() {
    // The reference is kept until the process ends, so the object that owns the component has to
    // outlive the scene in which the first wait began.
    static Waits& waits = []() -> Waits& {
      const auto object = GetEngine().CreateObject("FrameLoop");
      object->KeepAcrossSceneChanges();
      return object->AddComponent<Waits>();
    }();
    return waits;
  }

  void Add(Wait wait) { _waits.push_back(std::move(wait)); }

  void Update() override {
    // Taken first: a routine that goes on may begin another wait.
    for (Wait& wait : std::exchange(_waits, {})) {
      try {
        // The token comes before the condition, so a cancelled wait fails even if its condition
        // now holds.
        if (wait.token && *wait.token) throw CancelledError();
        if (wait.isOver()) {
          wait.completion->TryComplete(nullptr);
        } else {
          // Goes into the fresh list, not the one being walked, so it is tested again in the next
          // update.
          Add(wait);
        }
      } catch (...) {
        // An error ends only the wait it belongs to, and the loop goes on with the others.
        wait.completion->TryComplete(nullptr, std::current_exception());
      }
    }
  }

 private:
  std::vector<Wait> _waits;
};

void RequireMainThread() {
  if (!GetEngine().IsMainThread()) throw InvalidOperationError("the frame loop is for the main thread only");
}

template <class Duration>
Delegate<bool()> HasPassed(Duration duration) {
  // The clock starts when the condition is made, not when it is first tested. A duration of zero
  // has passed at the first test.
  return {[duration, start = std::chrono::steady_clock::now()] {
    return std::chrono::steady_clock::now() - start >= duration;
  }};
}

}  // namespace

FrameTask<> FrameLoop::WaitUntil(Delegate<bool()> condition, CancellationToken token) {
  RequireMainThread();
  const auto completion = std::make_shared<Completion>();
  Waits::Instance().Add({std::move(condition), std::move(token), completion});
  return FrameTask<>(completion);
}

FrameTask<> FrameLoop::WaitWhile(Delegate<bool()> condition) {
  return WaitUntil({[condition = std::move(condition)] { return !condition(); }});
}

FrameTask<> FrameLoop::Yield() { return Delay(0); }

FrameTask<> FrameLoop::WaitForFixedUpdate() { return Yield(); }

FrameTask<> FrameLoop::WaitForEndOfFrame() { return Yield(); }

FrameTask<> FrameLoop::NextFrame(CancellationToken token) {
  // WaitUntil checks too, but only after its arguments are built, and those already read the
  // engine's frame count.
  RequireMainThread();
  return WaitUntil({[frame = GetEngine().FrameCount()] { return GetEngine().FrameCount() > frame; }}, std::move(token));
}

FrameTask<> FrameLoop::Delay(TimeSpan delay, CancellationToken token) {
  return WaitUntil(HasPassed(delay), std::move(token));
}

FrameTask<> FrameLoop::Delay(std::int32_t milliseconds, CancellationToken token) {
  return Delay(std::chrono::milliseconds(milliseconds), std::move(token));
}

FrameTask<> FrameLoop::WaitForSeconds(float seconds) {
  return WaitUntil(HasPassed(std::chrono::duration<float>(seconds)));
}

FrameTask<> FrameLoop::WaitForSecondsRealtime(float seconds) { return WaitForSeconds(seconds); }

}  // namespace Platform
