#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/base/decimal.h"
#include "platform/base/errors.h"
#include "platform/base/export.h"

namespace Brenmoor::FixedPoint {

/// Makes an `Equals` take a std::any and nothing that merely converts to one, so that `Equals(1)` compares numbers.
template <class T>
concept Boxed = std::same_as<T, std::any>;

/// Makes an overload for 32-bit integers leave 0.5 to its Fix64 twin, where a plain `int` would take it and cut it.
template <class T>
concept Int32 = std::integral<T> && std::same_as<decltype(+T()), std::int32_t>;

/// A signed number with 32 fraction bits, from -2^31 to just under 2^31. Every result has the same bits on every
/// device, and peers and replays rely on those bits: a more accurate result would be a wrong one.
///
/// Operators saturate at MinValue and MaxValue; the Fast forms wrap around. Any thread may call anything.
class BRENMOOR_API Fix64 {
  static constexpr std::int64_t MAX_VALUE = std::numeric_limits<std::int64_t>::max();
  static constexpr std::int64_t MIN_VALUE = std::numeric_limits<std::int64_t>::min();
  static constexpr int NUM_BITS = 64;
  static constexpr int FRACTIONAL_PLACES = 32;
  static constexpr std::int64_t ONE = std::int64_t{1} << FRACTIONAL_PLACES;
  static constexpr std::int64_t PI_TIMES_2 = 0x6487ED511;
  static constexpr std::int64_t PI = 0x3243F6A88;
  static constexpr std::int64_t PI_OVER_2 = 0x1921FB544;
  static constexpr std::int64_t LN2 = 0xB17217F7;
  static constexpr std::int64_t LOG2MAX = 31 * ONE;
  static constexpr int LUT_SIZE = PI_OVER_2 >> 15;

 public:
  static constexpr Platform::Decimal Precision{2328306436538696289, 28};
  static const Fix64 MaxValue, MinValue, Zero, One, NegativeOne, Two, ZeroPointOne, ZeroPointFive, Sixty;
  static const Fix64 Pi, PiOver2, PiTimes2, PiInv, PiOver2Inv, Epsilon;

  /// Raw values, at even steps from 0 to pi/2 inclusive.
  static const std::array<std::int64_t, LUT_SIZE> SinLut, TanLut;

  constexpr Fix64() = default;

  /// Wraps around outside the 32-bit range.
  template <std::integral Integer>
    requires(!std::same_as<Integer, bool>)
  constexpr Fix64(Integer value) : rawValue(static_cast<std::int64_t>(value) << FRACTIONAL_PLACES) {}

  /// Truncates toward zero and saturates. NaN gives Zero. An infinity gives MinValue whatever its sign, and so does a
  /// value that scaling by 2^32 would make infinite.
  template <std::floating_point Float>
  constexpr Fix64(Float value) {
    constexpr Float Scale = ONE;
    if (value < -Scale / 2 || value > std::numeric_limits<Float>::max() / Scale) {
      rawValue = MIN_VALUE;
    } else if (value >= Scale / 2) {
      rawValue = MAX_VALUE;
    } else if (value < Scale / 2) {
      rawValue = static_cast<std::int64_t>(value * Scale);
    }
  }

  /// Truncates toward zero. Throws an OverflowError.
  explicit Fix64(Platform::Decimal value);

  static constexpr Fix64 FromRaw(std::int64_t rawValue) { return std::bit_cast<Fix64>(rawValue); }
  constexpr std::int64_t RawValue() const { return rawValue; }

  /// The floor.
  template <std::signed_integral Integer>
  constexpr explicit operator Integer() const {
    return static_cast<Integer>(rawValue >> FRACTIONAL_PLACES);
  }
  template <std::floating_point Float>
  constexpr explicit operator Float() const {
    return static_cast<Float>(rawValue) / static_cast<Float>(ONE);
  }
  explicit operator Platform::Decimal() const;

  friend constexpr std::strong_ordering operator<=>(Fix64, Fix64) = default;
  constexpr int CompareTo(Fix64 other) const { return (rawValue > other.rawValue) - (rawValue < other.rawValue); }
  constexpr bool Equals(Fix64 other) const { return rawValue == other.rawValue; }
  bool Equals(const Boxed auto& other) const {
    const auto* value = std::any_cast<Fix64>(&other);
    return value && Equals(*value);
  }
  constexpr std::int32_t GetHashCode() const { return static_cast<std::int32_t>(rawValue ^ (rawValue >> 32)); }

  /// See Platform::Decimal::ToString for the formats.
  std::string ToString(std::string_view format) const;
  std::string ToString() const;

  static constexpr int Sign(Fix64 value) { return value.CompareTo(0); }
  static constexpr Fix64 Abs(Fix64 value) { return value.rawValue == MIN_VALUE ? MaxValue : FastAbs(value); }
  static constexpr Fix64 FastAbs(Fix64 value) { return value.NegatedIf(value.rawValue < 0); }
  static constexpr Fix64 Floor(Fix64 value) { return FromBits(value.Bits() - value.Fraction()); }
  static constexpr Fix64 Ceiling(Fix64 value) { return value.Fraction() == 0 ? value : Floor(value) + 1; }

  /// Halves go to the even neighbour.
  static constexpr Fix64 Round(Fix64 value) {
    const std::uint64_t odd = (value.Bits() >> FRACTIONAL_PLACES) & 1;
    return Floor(value) + (value.Fraction() + odd + (ONE / 2 - 1)) / ONE;
  }

  friend constexpr Fix64 operator+(Fix64 x, Fix64 y) {
    const Fix64 sum = FastAdd(x, y);
    const bool overflows = ((x.rawValue ^ sum.rawValue) & (y.rawValue ^ sum.rawValue)) < 0;
    return overflows ? Limit(x.rawValue < 0) : sum;
  }

  friend constexpr Fix64 operator-(Fix64 x, Fix64 y) {
    const Fix64 difference = FastSub(x, y);
    const bool overflows = ((x.rawValue ^ y.rawValue) & (x.rawValue ^ difference.rawValue)) < 0;
    return overflows ? Limit(x.rawValue < 0) : difference;
  }

  friend constexpr Fix64 operator-(Fix64 x) { return 0 - x; }

  /// Rounds toward negative infinity.
  friend constexpr Fix64 operator*(Fix64 x, Fix64 y) {
    // If neither step overflows, the sum is the exact product, with its right sign, and the product of the whole parts
    // is within 2^32. That leaves none of CheckedMul's checks anything to find.
    std::int64_t product = 0;
    if (__builtin_mul_overflow(x.rawValue >> FRACTIONAL_PLACES, y.rawValue, &product) ||
        __builtin_add_overflow(product, FastMul(FromBits(x.Fraction()), y).rawValue, &product)) [[unlikely]] {
      return CheckedMul(x, y);
    }
    return FromRaw(product);
  }

  /// Rounds to nearest, halves away from zero. Throws a DivideByZeroError.
  friend constexpr Fix64 operator/(Fix64 x, Fix64 y) { return Divide(x, y); }

  /// Has the sign of `x`. A zero divisor gives `x`.
  friend constexpr Fix64 operator%(Fix64 x, Fix64 y) { return FastMod(x, y); }

  constexpr Fix64& operator+=(Fix64 y) { return *this = *this + y; }
  constexpr Fix64& operator-=(Fix64 y) { return *this = *this - y; }
  constexpr Fix64& operator*=(Fix64 y) { return *this = *this * y; }
  constexpr Fix64& operator/=(Fix64 y) { return *this = *this / y; }
  constexpr Fix64& operator%=(Fix64 y) { return *this = *this % y; }

  static constexpr Fix64 FastAdd(Fix64 x, Fix64 y) { return FromBits(x.Bits() + y.Bits()); }
  static constexpr Fix64 FastSub(Fix64 x, Fix64 y) { return FromBits(x.Bits() - y.Bits()); }

  static constexpr Fix64 FastMul(Fix64 x, Fix64 y) {
    // Modulo 2^64, the two partial products of x's whole part are one product with all of y.
    return FromBits((x.Fraction() * y.Fraction() >> FRACTIONAL_PLACES) + x.Fraction() * y.Whole() +
                    x.Whole() * y.Bits());
  }

  static constexpr Fix64 FastMod(Fix64 x, Fix64 y) {
    // What arm64 answers in the two cases where other processors trap.
    if (y.rawValue == 0) return x;
    if (y.rawValue == -1) return 0;
    return FromRaw(x.rawValue % y.rawValue);
  }

  /// Throws an ArgumentOutOfRangeError below zero.
  static Fix64 Sqrt(Fix64 x);
  /// Both throw an ArgumentOutOfRangeError unless `x` is positive.
  static Fix64 Log2(Fix64 x);
  static Fix64 Ln(Fix64 x);
  static Fix64 Pow2(Fix64 x);
  /// Unless `exp` is zero, a negative `b` throws as Log2 does. Zero to a negative power is a DivideByZeroError.
  static Fix64 Pow(Fix64 b, Fix64 exp);

  /// Angles are in radians. The Fast forms do not interpolate between the table's entries.
  static Fix64 Sin(Fix64 x);
  static Fix64 FastSin(Fix64 x);
  static Fix64 Cos(Fix64 x);
  static Fix64 FastCos(Fix64 x);
  /// Far off within a table step, about 0.00001, of a pole.
  static Fix64 Tan(Fix64 x);
  /// Both throw an ArgumentOutOfRangeError outside [-1, 1].
  static Fix64 Asin(Fix64 value);
  static Fix64 Acos(Fix64 x);
  static Fix64 Atan(Fix64 z);
  /// Off by up to 0.005.
  static Fix64 Atan2(Fix64 y, Fix64 x);

 private:
  static const Fix64 Log2Max, Ln2, LutInterval;

  // Unsigned, so that arithmetic on them wraps.
  static constexpr Fix64 FromBits(std::uint64_t bits) { return FromRaw(static_cast<std::int64_t>(bits)); }
  constexpr std::uint64_t Bits() const { return static_cast<std::uint64_t>(rawValue); }
  constexpr std::uint64_t Whole() const { return static_cast<std::uint64_t>(rawValue >> FRACTIONAL_PLACES); }
  constexpr std::uint64_t Fraction() const { return Bits() % ONE; }

  static constexpr Fix64 Limit(bool isNegative) { return FromRaw(isNegative ? MIN_VALUE : MAX_VALUE); }

  /// Has no branch, because a sign is a coin toss to the processor's predictor.
  constexpr Fix64 NegatedIf(bool condition) const {
    const std::uint64_t mask = 0 - std::uint64_t{condition};
    return FromBits((Bits() ^ mask) - mask);
  }

  /// Sets `overflow` on a carry into the sign bit, and never clears it.
  static constexpr std::uint64_t AddOverflowHelper(std::uint64_t x, std::uint64_t y, bool& overflow) {
    const std::uint64_t sum = x + y;
    overflow |= FromBits(x ^ y ^ sum) < 0;
    return sum;
  }

  // These checks are not quite "the exact product does not fit", and it is their verdict that peers share. They stay
  // out of line, so that the usual product is a few instructions.
  [[gnu::noinline]] static constexpr Fix64 CheckedMul(Fix64 x, Fix64 y) {
    const std::uint64_t wholes = x.Whole() * y.Whole();
    bool overflow = false;
    std::uint64_t sum = x.Fraction() * y.Fraction() >> FRACTIONAL_PLACES;
    for (const std::uint64_t part : {x.Fraction() * y.Whole(), x.Whole() * y.Fraction(), wholes << FRACTIONAL_PLACES}) {
      sum = AddOverflowHelper(sum, part, overflow);
    }
    const Fix64 product = FromBits(sum);

    const bool isNegative = (x.rawValue ^ y.rawValue) < 0;
    const auto carry = static_cast<std::int64_t>(FromBits(wholes));
    if (carry != 0 && carry != -1) return Limit(isNegative);
    if (!isNegative) return product < 0 || (overflow && x > 0) ? MaxValue : product;
    const auto [smaller, larger] = std::minmax(x, y);
    return product > 0 || (product > smaller && smaller < -1 && larger > 1) ? MinValue : product;
  }

  static constexpr Fix64 Divide(Fix64 x, Fix64 y);
  static constexpr Fix64 TablePosition(Fix64 angle);
  static constexpr std::int64_t ClampSinValue(std::int64_t angle, bool& flipHorizontal, bool& flipVertical);

  std::int64_t rawValue = 0;
};

// Long division, as many bits at a time as the remainder has room for, to one bit more than the result.
constexpr Fix64 Fix64::Divide(Fix64 x, Fix64 y) {
  if (y.rawValue == 0) throw Platform::DivideByZeroError();
  const bool isNegative = (x.rawValue ^ y.rawValue) < 0;
  std::uint64_t remainder = FastAbs(x).Bits();
  std::uint64_t divisor = FastAbs(y).Bits();

  // The quotient is exact however its bits are grouped, so it overflows just when |x| >= 2^31 * |y|.
  if (remainder >> (NUM_BITS - FRACTIONAL_PLACES - 1) >= divisor) return Limit(isNegative);

  // A divisor's trailing zeros are quotient bits that need no dividing.
  const int zeros = std::min(std::countr_zero(divisor), FRACTIONAL_PLACES);
  divisor >>= zeros;
  std::uint64_t quotient = 0;
  int bitsLeft = FRACTIONAL_PLACES + 1 - zeros;
  do {
    const int shift = std::min(std::countl_zero(remainder | 1), bitsLeft);
    remainder <<= shift;
    quotient = (quotient << shift) + remainder / divisor;
    remainder %= divisor;
    bitsLeft -= shift;
  } while (bitsLeft > 0);
  return FromBits((quotient + 1) >> 1).NegatedIf(isNegative);
}

inline constexpr Fix64 Fix64::MaxValue = FromRaw(MAX_VALUE);
inline constexpr Fix64 Fix64::MinValue = FromRaw(MIN_VALUE);
inline constexpr Fix64 Fix64::Zero = 0;
inline constexpr Fix64 Fix64::One = 1;
inline constexpr Fix64 Fix64::NegativeOne = -1;
inline constexpr Fix64 Fix64::Two = 2;
inline constexpr Fix64 Fix64::ZeroPointOne = FromRaw(0x1999999A);
inline constexpr Fix64 Fix64::ZeroPointFive = 0.5;
inline constexpr Fix64 Fix64::Sixty = 60;
inline constexpr Fix64 Fix64::Pi = FromRaw(PI);
inline constexpr Fix64 Fix64::PiOver2 = FromRaw(PI_OVER_2);
inline constexpr Fix64 Fix64::PiTimes2 = FromRaw(PI_TIMES_2);
inline constexpr Fix64 Fix64::PiInv = FromRaw(0x517CC1B7);
inline constexpr Fix64 Fix64::PiOver2Inv = FromRaw(0xA2F9836E);
inline constexpr Fix64 Fix64::Epsilon = 0.00001;
inline constexpr Fix64 Fix64::Log2Max = FromRaw(LOG2MAX);
inline constexpr Fix64 Fix64::Ln2 = FromRaw(LN2);
inline constexpr Fix64 Fix64::LutInterval = (LUT_SIZE - 1) / PiOver2;

}  // namespace Brenmoor::FixedPoint
