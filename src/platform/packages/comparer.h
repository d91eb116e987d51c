#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/export.h"
#include "platform/packages/hash.h"

namespace Platform {

template <class T>
class BRENMOOR_API Comparer {
 public:
  virtual ~Comparer() = default;

  /// Negative when `x` comes first, positive when `y` does.
  virtual std::int32_t Compare(T x, T y) const = 0;
};

template <class T>
class BRENMOOR_API EqualityComparer {
 public:
  BRENMOOR_HELD static EqualityComparer Default() { return {}; }

  BRENMOOR_HELD bool Equals(const T& x, const T& y) const { return x == y; }
  BRENMOOR_HELD std::size_t GetHashCode(const T& value) const { return Hash()(value); }
};

}  // namespace Platform
