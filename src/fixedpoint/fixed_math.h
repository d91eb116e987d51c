/*
 * Offers stateless scalar functions over Fix64, with integer and array forms of some.
 * Interpolation and angles are built in layers: Repeat wraps a value, PingPong and DeltaAngle work
 * on the wrapped value, and LerpAngle on DeltaAngle's result. Roots, powers, logarithms and
 * trigonometry forward to Fix64, which sets their domains and errors.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "fixedpoint/fix64.h"
#include "platform/base/errors.h"
#include "platform/base/export.h"

namespace Brenmoor::FixedPoint {

/// Scalar helpers. They saturate, round and throw as the Fix64 operations they are made of.
class BRENMOOR_API FixedMath {
  template <class Number>
  using Array = std::optional<std::span<const Number>>;

 public:
  FixedMath() = delete;

  static constexpr Fix64 Deg2Rad = Fix64::Pi / 180;
  static constexpr Fix64 Rad2Deg = 180 / Fix64::Pi;

  static constexpr Fix64 Min(Fix64 a, Fix64 b) { return a < b ? a : b; }
  static constexpr Fix64 Max(Fix64 a, Fix64 b) { return a > b ? a : b; }
  static constexpr std::int32_t Min(Int32 auto a, Int32 auto b) { return std::min<std::int32_t>(a, b); }
  static constexpr std::int32_t Max(Int32 auto a, Int32 auto b) { return std::max<std::int32_t>(a, b); }

  /// An empty array gives zero; a missing one is a NullReferenceError.
  static constexpr Fix64 Min(Array<Fix64> values) { return First(values, std::less()); }
  static constexpr Fix64 Max(Array<Fix64> values) { return First(values, std::greater()); }
  static constexpr std::int32_t Min(Array<std::int32_t> values) { return First(values, std::less()); }
  static constexpr std::int32_t Max(Array<std::int32_t> values) { return First(values, std::greater()); }

  /// Where the bounds cross, `min` is tested first.
  static constexpr Fix64 Clamp(Fix64 value, Fix64 min, Fix64 max) { return value < min ? min : Min(value, max); }
  static constexpr Fix64 Clamp01(Fix64 value) { return Clamp(value, 0, 1); }

  static constexpr Fix64 Lerp(Fix64 a, Fix64 b, Fix64 t) { return LerpUnclamped(a, b, Clamp01(t)); }
  static constexpr Fix64 LerpUnclamped(Fix64 a, Fix64 b, Fix64 t) { return a + (b - a) * t; }
  // Equal ends would divide by zero, so they give zero. The ends may be in falling order: from 20
  // to 10, 15 gives -5 / -10, which is 0.5.
  static constexpr Fix64 InverseLerp(Fix64 a, Fix64 b, Fix64 value) {
    return a == b ? Fix64::Zero : Clamp01((value - a) / (b - a));
  }

  /// For both, a zero `length` is a DivideByZeroError.
  static constexpr Fix64 Repeat(Fix64 t, Fix64 length) { return Clamp(t - Floor(t / length) * length, 0, length); }
  // Folds a wrap of twice the length at its middle: for length 3 and t = 4, 3 - |4 - 3| is 2.
  static constexpr Fix64 PingPong(Fix64 t, Fix64 length) { return length - Abs(Repeat(t, length * 2) - length); }

  /// Both are in degrees and go the shorter way round; half a turn is +180.
  static constexpr Fix64 DeltaAngle(Fix64 current, Fix64 target) {
    // From 350 to 10 the difference of -340 wraps to 20. From 10 to 350 it is 340, and the next
    // line makes it -20.
    const Fix64 delta = Repeat(target - current, 360);
    return delta > 180 ? delta - 360 : delta;
  }
  // The result is not wrapped: from 350 to 10, t = 1 gives 370.
  static constexpr Fix64 LerpAngle(Fix64 a, Fix64 b, Fix64 t) { return a + DeltaAngle(a, b) * Clamp01(t); }

  static constexpr int Sign(Fix64 value) { return Fix64::Sign(value); }
  static constexpr Fix64 Abs(Fix64 value) { return Fix64::Abs(value); }
  /// The most negative integer stays as it is.
  static constexpr std::int32_t Abs(Int32 auto value) {
    // Negated in 64 bits, as 2^31 does not fit in 32 and overflow there would be undefined.
    return static_cast<std::int32_t>(value < 0 ? -std::int64_t{value} : value);
  }

  static constexpr Fix64 Floor(Fix64 value) { return Fix64::Floor(value); }
  static constexpr Fix64 Ceiling(Fix64 value) { return Fix64::Ceiling(value); }
  static constexpr Fix64 Round(Fix64 value) { return Fix64::Round(value); }
  static constexpr std::int32_t FloorToInt(Fix64 f) { return static_cast<std::int32_t>(f); }
  static constexpr std::int32_t CeilToInt(Fix64 f) { return static_cast<std::int32_t>(Ceiling(f)); }
  static constexpr std::int32_t RoundToInt(Fix64 f) { return static_cast<std::int32_t>(Round(f)); }

  static Fix64 Sqrt(Fix64 number) { return Fix64::Sqrt(number); }
  // A negative base throws unless the exponent is zero, even for other whole exponents, as the
  // power goes through Log2.
  static Fix64 Pow(Fix64 f, Fix64 p) { return Fix64::Pow(f, p); }
  static Fix64 Log(Fix64 f) { return Fix64::Ln(f); }
  static Fix64 Log2(Fix64 f) { return Fix64::Log2(f); }

  static Fix64 Sin(Fix64 value) { return Fix64::Sin(value); }
  static Fix64 Cos(Fix64 value) { return Fix64::Cos(value); }
  static Fix64 Tan(Fix64 value) { return Fix64::Tan(value); }
  static Fix64 Asin(Fix64 value) { return Fix64::Asin(value); }
  static Fix64 Acos(Fix64 value) { return Fix64::Acos(value); }
  static Fix64 Atan(Fix64 value) { return Fix64::Atan(value); }
  // Uses a short formula, not Atan's series, so the two differ a little: Atan2(1, 1) gives about
  // 0.7895 and Atan(1) about 0.7854.
  static Fix64 Atan2(Fix64 y, Fix64 x) { return Fix64::Atan2(y, x); }

 private:
  // Finds the element that comes first in `order`, so std::greater yields the largest. The empty
  // test must stay ahead of std::ranges::min, which is undefined for an empty range.
  template <class Number, class Order>
  static constexpr Number First(Array<Number> values, Order order) {
    const std::span<const Number> numbers = Platform::Dereference(values, "values");
    return numbers.empty() ? Number() : std::ranges::min(numbers, order);
  }
};

}  // namespace Brenmoor::FixedPoint
