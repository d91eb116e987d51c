#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/base/errors.h"
#include "platform/base/export.h"
#include "platform/packages/object.h"

namespace Platform {

template <class Signature>
class BRENMOOR_API Delegate;

/// A function, or null: calling that is a NullReferenceError. Pass a lambda for one in braces.
///
/// Not inside a `co_await` expression, though: there GCC 12 frees the lambda's captures twice. Name the delegate first:
///
///     const Delegate<bool()> isLoaded([level] { return level->isLoaded; });
///     co_await FrameLoop::WaitUntil(isLoaded);
template <class R, class... Arguments>
class BRENMOOR_API Delegate<R(Arguments...)> {
 public:
  using Result = R;

  Delegate() = default;
  BRENMOOR_HELD Delegate(std::function<R(Arguments...)> target) : _target(std::move(target)) {}

  BRENMOOR_HELD explicit operator bool() const { return static_cast<bool>(_target); }

  BRENMOOR_HELD R operator()(Arguments... arguments) const {
    return Dereference(_target ? &_target : nullptr, "the delegate")(std::move(arguments)...);
  }

 private:
  std::function<R(Arguments...)> _target;
};

template <class... Arguments>
using Action = Delegate<void(Arguments...)>;

template <class T>
using Predicate = Delegate<bool(T)>;

template <class T>
using Comparison = Delegate<std::int32_t(T, T)>;

/// Takes the sender first.
template <class Argument>
using EventHandler = Action<Object, Argument>;

}  // namespace Platform
