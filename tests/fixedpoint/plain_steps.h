/*
 * Works on signed 64-bit integers with 32 fraction bits. Sums are formed in unsigned arithmetic,
 * where wrapping is defined, and the checked operations then look at the signs to decide whether
 * to saturate. The other functions build on these: Pow joins Log2 and Pow2, Sin folds its angle
 * before it reads a table, and Acos and Asin rest on Atan, while Atan2 has a formula of its own.
 * The order and the rounding of the steps are part of the result, so algebraically equal rewrites
 * can change the last bits.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fixedpoint/fix64.h"

/// The definition of Fix64's results, on raw values, step by step and with no short cut. The differential test holds
/// the library against it and the benchmark measures against it. It takes only the tables from the library, and leaves
/// arguments that are errors to its caller.
namespace PlainSteps {

using Raw = std::int64_t;
using Bits = std::uint64_t;

constexpr Raw Max = INT64_MAX;
constexpr Raw Min = INT64_MIN;
constexpr Raw One = Raw{1} << 32;
constexpr Raw Pi = 0x3243F6A88;
constexpr Raw PiOver2 = 0x1921FB544;
constexpr Raw PiTimes2 = 0x6487ED511;
constexpr Raw LargePi = 0x6487ED5110B4611A;
constexpr Raw Ln2 = 0xB17217F7;
constexpr Raw LutInterval = 562946081331096;
constexpr Raw LastIndex = 205886;

constexpr Bits ToBits(Raw x) { return static_cast<Bits>(x); }
constexpr Raw ToRaw(Bits x) { return static_cast<Raw>(x); }
constexpr bool SameSign(Raw x, Raw y) { return (x ^ y) >= 0; }
constexpr Raw Sign(Raw x) { return x < 0 ? -1 : x > 0 ? 1 : 0; }

constexpr Raw FastAdd(Raw x, Raw y) { return ToRaw(ToBits(x) + ToBits(y)); }
constexpr Raw FastSub(Raw x, Raw y) { return ToRaw(ToBits(x) - ToBits(y)); }
// Min stays Min, but its bits read as unsigned are 2^63, the right magnitude for Divide.
constexpr Raw FastAbs(Raw x) { return x < 0 ? FastSub(0, x) : x; }
constexpr Raw Negate(Raw x) { return x == Min ? Max : -x; }
constexpr Raw Abs(Raw x) { return x < 0 ? Negate(x) : x; }

constexpr Raw Add(Raw x, Raw y) {
  const Raw sum = FastAdd(x, y);
  // A sum can overflow only if both operands have the same sign, and then the wrapped sum has the
  // other one.
  if (SameSign(x, y) && !SameSign(sum, x)) return x > 0 ? Max : Min;
  return sum;
}

constexpr Raw Subtract(Raw x, Raw y) {
  const Raw difference = FastSub(x, y);
  if (!SameSign(x, y) && !SameSign(difference, x)) return x < 0 ? Min : Max;
  return difference;
}

// Clearing the fraction bits rounds down for negative numbers too: -0.5 becomes -1.
constexpr Raw Floor(Raw x) { return x & ~(One - 1); }
constexpr Raw Ceiling(Raw x) { return x == Floor(x) ? x : Add(Floor(x), One); }

constexpr Raw Round(Raw x) {
  const Raw fraction = x & (One - 1);
  const Raw integral = Floor(x);
  if (fraction < One / 2) return integral;
  if (fraction > One / 2) return Add(integral, One);
  // A tie goes to the even neighbour: 2.5 has the integral part 2 and stays there, while 3.5 moves
  // up to 4.
  return (integral & One) == 0 ? integral : Add(integral, One);
}

constexpr Raw SumOfPartialProducts(Raw x, Raw y, bool& overflow) {
  const auto add = [&overflow](Raw a, Raw b) {
    const Raw sum = FastAdd(a, b);
    // Records a carry into the sign bit. With addends of different signs that is no overflow, so
    // Multiply consults the flag only when both factors are positive or y is 0.
    overflow |= (a ^ b ^ sum) < 0;
    return sum;
  };
  const Raw xLow = x & (One - 1);
  const Raw yLow = y & (One - 1);
  // The product of the two low halves can fill 64 bits and is therefore formed unsigned. Its lower
  // 32 bits are dropped, which makes the whole product round down.
  Raw sum = add(ToRaw(ToBits(xLow) * ToBits(yLow) >> 32), xLow * (y >> 32));
  sum = add(sum, (x >> 32) * yLow);
  return add(sum, (x >> 32) * (y >> 32) << 32);
}

constexpr Raw FastMul(Raw x, Raw y) {
  bool overflow = false;
  return SumOfPartialProducts(x, y, overflow);
}

constexpr Raw Multiply(Raw x, Raw y) {
  bool overflow = false;
  const Raw sum = SumOfPartialProducts(x, y, overflow);
  if (SameSign(x, y)) {
    if (sum < 0 || (overflow && x > 0)) return Max;
  } else if (sum > 0) {
    return Min;
  }
  // The high product lost these bits when it was shifted into place, and values other than 0 and
  // -1 mean that it didn't fit. For 65536 * 65536 the sum is 0, but top is 1, so the result is
  // Max.
  const Raw top = (x >> 32) * (y >> 32) >> 32;
  if (top != 0 && top != -1) return SameSign(x, y) ? Max : Min;
  if (!SameSign(x, y)) {
    const Raw smaller = std::min(x, y);
    const Raw larger = std::max(x, y);
    // A factor below -1 times one above 1 must give less than the negative factor; a larger sum
    // has wrapped.
    if (sum > smaller && smaller < -One && larger > One) return Min;
  }
  return sum;
}

// x must not be 0, or the first loop never ends. Divide checks its remainder before it calls this.
constexpr int CountLeadingZeroes(Bits x) {
  int count = 0;
  for (; x >> 60 == 0; x <<= 4) count += 4;
  for (; x >> 63 == 0; x <<= 1) count += 1;
  return count;
}

constexpr Raw Divide(Raw x, Raw y) {
  Bits r = ToBits(FastAbs(x));
  Bits d = ToBits(FastAbs(y));
  Bits q = 0;
  // Stands for 32 fraction bits and one more that is used for rounding at the end.
  int k = 33;
  // Dropping four zero bits from the divisor replaces four shifts of the dividend. y must not be
  // 0.
  for (; (d & 0xF) == 0 && k >= 4; k -= 4) d >>= 4;
  while (r != 0 && k >= 0) {
    const int s = std::min(CountLeadingZeroes(r), k);
    r <<= s;
    k -= s;
    const Bits t = r / d;
    r %= d;
    q += t << k;
    // These bits of t would be pushed out by the shift, so the quotient is too large.
    if ((t & ~(UINT64_MAX >> k)) != 0) return SameSign(x, y) ? Max : Min;
    r <<= 1;
    k -= 1;
  }
  // Rounds the magnitude to nearest using the extra bit: 2 / 3 gives 2863311531.
  const Raw magnitude = ToRaw((q + 1) >> 1);
  return SameSign(x, y) ? magnitude : -magnitude;
}

constexpr Raw Sqrt(Raw x) {
  Bits num = ToBits(x);
  Bits result = 0;
  Bits bit = Bits{1} << 62;
  const auto pass = [&] {
    for (; bit != 0; bit >>= 2) {
      if (num >= result + bit) {
        num -= result + bit;
        result = (result >> 1) + bit;
      } else {
        result >>= 1;
      }
    }
  };
  while (bit > num) bit >>= 2;
  pass();
  // A remainder of more than 32 bits would lose its top in the shift, so this branch settles the
  // next binary place first.
  if (num > UINT32_MAX) {
    num = ((num - result) << 32) - 0x80000000;
    result = (result << 32) + 0x80000000;
  } else {
    num <<= 32;
    result <<= 32;
  }
  bit = Bits{1} << 30;
  pass();
  // What is left decides the rounding to nearest, so Sqrt(2) moves up from 6074000999 to
  // 6074001000.
  return ToRaw(num > result ? result + 1 : result);
}

constexpr Raw Log2(Raw x) {
  Raw y = 0;
  for (; x < One; x <<= 1) y -= One;
  for (; x >= 2 * One; x >>= 1) y += One;
  for (Raw b = One / 2; b != 0; b >>= 1) {
    x = FastMul(x, x);
    if (x >= 2 * One) {
      x >>= 1;
      y += b;
    }
  }
  return y;
}

constexpr Raw Ln(Raw x) { return FastMul(Log2(x), Ln2); }

constexpr Raw Pow2(Raw x) {
  if (x == 0) return One;
  const bool isNegative = x < 0;
  if (isNegative) x = Negate(x);
  if (x == One) return isNegative ? One / 2 : 2 * One;
  // 2^31 is beyond the range. A negative exponent becomes 1 / Max, which is raw 2.
  if (x >= 31 * One) return isNegative ? Divide(One, Max) : Max;
  Raw result = One;
  // Sums the power series for the fraction of x until a term rounds to 0; the whole part is
  // applied afterwards as a shift of at most 30.
  for (Raw term = One, i = One; term != 0; i += One) {
    term = Divide(FastMul(FastMul(x & (One - 1), term), Ln2), i);
    result = Add(result, term);
  }
  result <<= x >> 32;
  return isNegative ? Divide(One, result) : result;
}

constexpr Raw Pow(Raw b, Raw exp) {
  // The zero exponent must be handled before the logarithm, which has no result for a base of 0 or
  // less.
  if (b == One || exp == 0) return One;
  return b == 0 ? 0 : Pow2(Multiply(exp, Log2(b)));
}

struct ClampedAngle {
  Raw c;
  bool flipHorizontal;
  bool flipVertical;
};

constexpr ClampedAngle ClampSinValue(Raw angle) {
  Raw c = angle;
  // Reduces by ever smaller multiples of a full turn. LargePi >> 28 is exactly PiTimes2, but the
  // earlier steps carry more digits, so a large angle doesn't multiply the rounding error of
  // PiTimes2.
  for (int i = 0; i <= 28; ++i) c %= LargePi >> i;
  if (angle < 0) c += PiTimes2;
  // From half a turn on, the sine repeats with the opposite sign. PiTimes2 is one raw unit more
  // than twice Pi, so the loop below may have to subtract twice.
  const bool flipVertical = c >= Pi;
  while (c >= Pi) c -= Pi;
  const bool flipHorizontal = c >= PiOver2;
  if (flipHorizontal) c -= PiOver2;
  return {c, flipHorizontal, flipVertical};
}

inline Raw SinEntry(Raw index) { return Brenmoor::FixedPoint::Fix64::SinLut.at(static_cast<std::size_t>(index)); }
inline Raw TanEntry(Raw index) { return Brenmoor::FixedPoint::Fix64::TanLut.at(static_cast<std::size_t>(index)); }

inline Raw Sin(Raw x) {
  const auto [c, flipHorizontal, flipVertical] = ClampSinValue(x);
  const Raw position = FastMul(c, LutInterval);
  const Raw nearestIndex = Round(position);
  const Raw offset = FastSub(position, nearestIndex);
  const Raw r = nearestIndex >> 32;
  const Raw a = SinEntry(flipHorizontal ? LastIndex - r : r);
  // The neighbour lies on the side to which the offset points. In the mirrored half the table is
  // read backwards, so both the step and the sign of delta are reversed. With no offset the
  // neighbour is the entry itself and delta is 0.
  const Raw b = SinEntry(flipHorizontal ? LastIndex - r - Sign(offset) : r + Sign(offset));
  const Raw delta = FastMul(offset, FastAbs(FastSub(a, b)));
  const Raw value = a + (flipHorizontal ? -delta : delta);
  return flipVertical ? -value : value;
}

inline Raw FastSin(Raw x) {
  const auto [c, flipHorizontal, flipVertical] = ClampSinValue(x);
  // Just below PiOver2 the shift gives 205887, one past the last entry.
  const Raw index = std::min(c >> 15, LastIndex);
  const Raw value = SinEntry(flipHorizontal ? LastIndex - index : index);
  return flipVertical ? -value : value;
}

// Positive angles go back by three quarters of a turn instead of forward by one, so the sum can't
// overflow near Max.
constexpr Raw ToSineAngle(Raw x) { return x + (x > 0 ? -(Pi + PiOver2) : PiOver2); }
inline Raw Cos(Raw x) { return Sin(ToSineAngle(x)); }
inline Raw FastCos(Raw x) { return FastSin(ToSineAngle(x)); }

inline Raw Tan(Raw x) {
  Raw c = x % Pi;
  bool flip = c < 0;
  if (flip) c = -c;
  // Tangent mirrors about PiOver2 with the opposite sign, so the table need only cover a quarter
  // turn.
  if (c > PiOver2) {
    flip = !flip;
    c = PiOver2 - (c - PiOver2);
  }
  const Raw position = FastMul(c, LutInterval);
  const Raw offset = FastSub(position, Round(position));
  const Raw r = Round(position) >> 32;
  const Raw value = TanEntry(r) + FastMul(offset, FastAbs(FastSub(TanEntry(r), TanEntry(r + Sign(offset)))));
  return flip ? -value : value;
}

constexpr Raw Atan(Raw z) {
  if (z == 0) return 0;
  const bool isNegative = z < 0;
  if (isNegative) z = Negate(z);
  // Uses atan(z) = PiOver2 - atan(1 / z) to keep z at 1 or less. The ratio of successive terms
  // then stays below about one half, so the series shrinks quickly.
  const bool invert = z > One;
  if (invert) z = Divide(One, z);
  const Raw s = Multiply(z, z);
  const Raw s2 = Multiply(s, 2 * One);
  const Raw s1 = Add(s, One);
  const Raw s12 = Multiply(s1, 2 * One);
  Raw result = One;
  Raw term = One;
  Raw num = s2;
  Raw den = Multiply(s1, 3 * One);
  // The numerator grows by 2z² and the denominator by 2(1 + z²), so the ratios are 2/3, 4/5, 6/7
  // and so on, times z² / (1 + z²).
  for (int i = 2; i <= 29; ++i) {
    term = Multiply(term, Divide(num, den));
    result = Add(result, term);
    num = Add(num, s2);
    den = Add(den, s12);
    if (term == 0) break;
  }
  result = Divide(Multiply(result, z), s1);
  if (invert) result = Subtract(PiOver2, result);
  return isNegative ? Negate(result) : result;
}

constexpr Raw Acos(Raw x) {
  if (x == 0) return PiOver2;
  const Raw result = Atan(Divide(Sqrt(Subtract(One, Multiply(x, x))), x));
  // For negative x the quotient and its arctangent are negative, and adding Pi moves the result
  // into the upper half of the range. x must lie from -1 to 1, or Sqrt would receive a negative
  // number.
  return x < 0 ? Add(result, Pi) : result;
}

constexpr Raw Asin(Raw x) { return FastSub(PiOver2, Acos(x)); }

constexpr Raw Atan2(Raw y, Raw x) {
  constexpr Raw K = 1202590842;
  if (x == 0) return y > 0 ? PiOver2 : y == 0 ? 0 : -PiOver2;
  const Raw z = Divide(y, x);
  const Raw denominator = Add(One, Multiply(Multiply(K, z), z));
  // The slope is so steep that the denominator saturated, and the angle is taken as a quarter
  // turn.
  if (denominator == Max) return y < 0 ? -PiOver2 : PiOver2;
  if (Abs(z) < One) {
    const Raw atan = Divide(z, denominator);
    if (x >= 0) return atan;
    return y < 0 ? Subtract(atan, Pi) : Add(atan, Pi);
  }
  // K is 0.28 in raw form. For y = x = 1 this gives PiOver2 - 1 / 1.28, about 0.7895; for y = x =
  // -1 the slope is the same and subtracting Pi picks the right quadrant.
  const Raw atan = Subtract(PiOver2, Divide(z, Add(Multiply(z, z), K)));
  return y < 0 ? Subtract(atan, Pi) : atan;
}

}  // namespace PlainSteps
