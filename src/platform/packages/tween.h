#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/base/export.h"
#include "platform/packages/delegate.h"
#include "platform/packages/frame_loop.h"
#include "platform/packages/object.h"

namespace Platform {

template <class T>
using TweenGetter = Delegate<T()>;

template <class T>
using TweenSetter = Action<T>;

/// An unset ease is linear.
enum class Ease { Unset, Quadratic };

enum class LoopType { Restart, BackAndForth };

/// Moves a number from what it is when the tween is made to an end value. Times are in seconds. It is a shared
/// reference: a copy is the same tween. Main thread only.
template <class T>
class BRENMOOR_API Tween {
 public:
  BRENMOOR_HELD Tween(const TweenGetter<T>& get, TweenSetter<T> set, T end, float duration)
      : _state(std::make_shared<State>(State{std::move(set), get(), end, duration})) {}

  /// Plays from frame to frame, and heeds what is set meanwhile. An error ends it and is logged.
  BRENMOOR_HELD Tween& Play() {
    const auto step = [tween = *this, start = std::chrono::steady_clock::now()] {
      return tween.Seek(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
    };
    FrameLoop::WaitUntil({step}).Forget();
    return *this;
  }

  /// Sets the value that belongs to that time. From the end on, also calls the callback and answers true.
  BRENMOOR_HELD bool Seek(float time) const {
    const State& state = *_state;
    if (time < state.delay) return false;
    const auto loops = static_cast<float>(state.loops);
    const float progress = state.duration > 0 ? std::min((time - state.delay) / state.duration, loops) : loops;
    const float loop = std::min(std::floor(progress), loops - 1);
    float share = progress - loop;
    if (state.loopType == LoopType::BackAndForth && std::fmod(loop, 2.0F) == 1) share = 1 - share;
    if (state.ease == Ease::Quadratic) share *= share;
    state.set(static_cast<T>(std::lerp(state.start, state.end, share)));

    if (progress < loops) return false;
    if (const auto callback = state.onComplete; callback && *callback) (*callback)();
    return true;
  }

  BRENMOOR_HELD Tween& OnComplete(Action<> callback) {
    _state->onComplete = std::make_shared<Action<>>(std::move(callback));
    return *this;
  }

  BRENMOOR_HELD Tween& SetDelay(float delay) {
    _state->delay = delay;
    return *this;
  }

  BRENMOOR_HELD Tween& SetEase(Ease ease) {
    _state->ease = ease;
    return *this;
  }

  /// A tween plays at least once.
  BRENMOOR_HELD Tween& SetLoops(std::int32_t loops, LoopType type = LoopType::Restart) {
    _state->loops = std::max(loops, 1);
    _state->loopType = type;
    return *this;
  }

  /// Keeps the object that the setter writes to alive while the tween plays.
  BRENMOOR_HELD Tween& SetTarget(Object target) {
    _state->target = std::move(target);
    return *this;
  }

 private:
  struct State {
    TweenSetter<T> set;
    T start;
    T end;
    float duration;
    float delay = 0;
    Ease ease = Ease::Unset;
    std::int32_t loops = 1;
    LoopType loopType = LoopType::Restart;
    /// Shared with the call that runs it, because it may set another in its place.
    std::shared_ptr<Action<>> onComplete{};
    Object target{};
  };

  std::shared_ptr<State> _state;
};

}  // namespace Platform
