/*
 * An optional value that converts to and from std::any. A full box holds the bare T, not a
 * Nullable, so other code can read it as a T.
 */
#pragma once

#include <any>
#include <optional>
#include <utility>

#include "platform/base/errors.h"
#include "platform/base/export.h"

namespace Platform {

template <class T>
class BRENMOOR_API Nullable {
 public:
  Nullable() = default;
  BRENMOOR_HELD explicit Nullable(T value) : _value(std::move(value)) {}

  /// An empty box is null. Throws InvalidCastError for one that holds another type.
  BRENMOOR_HELD static Nullable Unbox(const std::any& box) {
    if (!box.has_value()) return {};
    // The pointer form answers null on a mismatch instead of throwing. Types must match exactly: a
    // boxed int is no long.
    if (const T* value = std::any_cast<T>(&box)) return Nullable(*value);
    throw InvalidCastError();
  }

  BRENMOOR_HELD std::any Box() const { return _value ? std::any(*_value) : std::any(); }

  BRENMOOR_HELD bool HasValue() const { return _value.has_value(); }

  // The reference points into this object and must not outlive it.
  BRENMOOR_HELD const T& Value() const {
    if (!_value) throw InvalidOperationError("the nullable has no value");
    return *_value;
  }

 private:
  std::optional<T> _value;
};

}  // namespace Platform
