/*
 * Hashes plain values with std::hash and folds the parts of a tuple or vector together, calling
 * itself for each part so that tuples may nest.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <tuple>

#include "platform/base/export.h"
#include "platform/engine/geometry.h"

namespace Platform {

/// The standard hash, extended to tuples and to the engine's vector.
struct BRENMOOR_API Hash {
  template <class... Values>
  BRENMOOR_HELD static std::size_t Combine(const Values&... values) {
    // The factor makes order count: part hashes 1 and 2 give 1000005, but 2 and 1 give 2000007.
    // Overflow wraps.
    std::size_t hash = 0;
    ((hash = hash * 1'000'003 + Hash()(values)), ...);
    return hash;
  }

  template <class T>
  std::size_t operator()(const T& value) const {
    return std::hash<T>()(value);
  }

  template <class... Fields>
  std::size_t operator()(const std::tuple<Fields...>& tuple) const {
    return std::apply(Combine<Fields...>, tuple);
  }

  std::size_t operator()(const Vector2& vector) const { return Combine(vector.x, vector.y); }
};

}  // namespace Platform
