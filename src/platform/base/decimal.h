#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/errors.h"
#include "platform/base/export.h"

namespace Platform {

/// A sign and a 96-bit coefficient, divided by a power of ten from 0 to 28. A product or quotient keeps as many digits
/// as fit, rounded halves to even, and is an OverflowError when its whole part does not fit.
class BRENMOOR_API Decimal {
 public:
  static constexpr int MaxScale = 28;

  constexpr Decimal() = default;

  /// `coefficient` / 10^`scale`: Decimal(28, 2) is 0.28.
  constexpr explicit Decimal(std::signed_integral auto coefficient, int scale = 0)
      : Decimal(coefficient < 0, 0, Magnitude(coefficient), scale) {}

  /// The coefficient is `high` * 2^64 + `low`.
  constexpr Decimal(bool isNegative, std::uint32_t high, std::uint64_t low, int scale)
      : _low(low), _high(high), _scale(static_cast<std::uint8_t>(scale)), _isNegative(isNegative && (high || low)) {
    if (scale < 0 || scale > MaxScale) throw ArgumentOutOfRangeError("scale");
  }

  Decimal operator*(Decimal other) const;
  /// Throws a DivideByZeroError.
  Decimal operator/(Decimal other) const;

  std::weak_ordering operator<=>(Decimal other) const;
  bool operator==(Decimal other) const { return std::is_eq(*this <=> other); }

  /// Truncates toward zero. Throws an OverflowError.
  std::int64_t ToInt64() const;

  /// `format` is "F" and a count of fraction digits up to 99, or a pattern of '0' (a digit), '#' (a digit if it is
  /// significant) and '.'; anything else is a FormatError. Halves round away from zero, what rounds to zero has no
  /// sign, and the locale plays no part.
  std::string ToString(std::string_view format) const;

 private:
  class Wide;

  static constexpr std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  }

  std::uint64_t _low = 0;
  std::uint32_t _high = 0;
  std::uint8_t _scale = 0;
  bool _isNegative = false;
};

}  // namespace Platform
