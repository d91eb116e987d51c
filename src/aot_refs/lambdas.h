#pragma once

#include "platform/packages/delegate.h"

namespace AotRefs {

/// The targets of the families' delegates. Each delegate is built on first use and never destroyed.
class Lambdas {
 public:
  /// Answers the default value of its result, if it has one, whatever it is given.
  template <class Delegate>
  static const Delegate& Default() {
    static const auto& delegate = *new Delegate([](const auto&...) { return typename Delegate::Result(); });
    return delegate;
  }

  template <class Delegate>
  static const Delegate& True() {
    static const auto& delegate = *new Delegate([](const auto&...) { return true; });
    return delegate;
  }

  /// Answers its argument.
  template <class T>
  static const Platform::Delegate<T(T)>& Same() {
    static const auto& delegate = *new Platform::Delegate<T(T)>([](T value) { return value; });
    return delegate;
  }

  /// Builds each delegate over its default target.
  template <class... Delegates>
  static void Bind() {
    (Default<Delegates>(), ...);
  }
};

}  // namespace AotRefs
