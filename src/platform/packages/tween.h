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

/// Moves a number from what it is when the tween is made to an end value. Times are in seconds. Main thread only.
template <class T>
class BRENMOOR_API Tween {
 public:
  BRENMOOR_HELD Tween(const TweenGetter<T>& get, TweenSetter<T> set, T end, float duration)
      : _set(std::move(set)), _start(get()), _end(end), _duration(duration) {}

  /// Plays a copy of the tween as it is now set up, from frame to frame. An error ends it and is logged.
  BRENMOOR_HELD Tween& Play() {
    const auto step = [tween = *this, start = std::chrono::steady_clock::now()] {
      return tween.Seek(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
    };
    FrameLoop::WaitUntil({step}).Forget();
    return *this;
  }

  /// Sets the value that belongs to that time. From the end on, also calls the callback and answers true.
  BRENMOOR_HELD bool Seek(float time) const {
    if (time < _delay) return false;
    const auto loops = static_cast<float>(_loops);
    const float progress = _duration > 0 ? std::min((time - _delay) / _duration, loops) : loops;
    const float loop = std::min(std::floor(progress), loops - 1);
    float share = progress - loop;
    if (_loopType == LoopType::BackAndForth && std::fmod(loop, 2.0F) == 1) share = 1 - share;
    if (_ease == Ease::Quadratic) share *= share;
    _set(static_cast<T>(std::lerp(_start, _end, share)));

    if (progress < loops) return false;
    if (_onComplete) _onComplete();
    return true;
  }

  BRENMOOR_HELD Tween& OnComplete(Action<> callback) {
    _onComplete = std::move(callback);
    return *this;
  }

  BRENMOOR_HELD Tween& SetDelay(float delay) {
    _delay = delay;
    return *this;
  }

  BRENMOOR_HELD Tween& SetEase(Ease ease) {
    _ease = ease;
    return *this;
  }

  /// A tween plays at least once.
  BRENMOOR_HELD Tween& SetLoops(std::int32_t loops, LoopType type = LoopType::Restart) {
    _loops = std::max(loops, 1);
    _loopType = type;
    return *this;
  }

  /// Keeps the object that the setter writes to alive while the tween plays.
  BRENMOOR_HELD Tween& SetTarget(Object target) {
    _target = std::move(target);
    return *this;
  }

 private:
  TweenSetter<T> _set;
  T _start;
  T _end;
  float _duration;
  float _delay = 0;
  Ease _ease = Ease::Unset;
  std::int32_t _loops = 1;
  LoopType _loopType = LoopType::Restart;
  Action<> _onComplete;
  Object _target;
};

}  // namespace Platform
