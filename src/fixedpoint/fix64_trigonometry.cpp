#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "fixedpoint/fix64.h"

namespace Brenmoor::FixedPoint {
namespace {

constexpr std::size_t LastIndex = std::tuple_size_v<decltype(Fix64::SinLut)> - 1;

/// The index of the same angle counted from the table's other end, if `condition` holds.
constexpr std::size_t MirroredIf(bool condition, std::size_t index) {
  const std::size_t mask = 0 - std::size_t{condition};
  return (index ^ mask) + (mask & (LastIndex + 1));
}

/// The angle whose sine is the cosine of `x`. A quarter turn on or three back, whichever leads toward zero and so
/// cannot overflow.
constexpr Fix64 ToSineAngle(Fix64 x) {
  return Fix64::FromRaw(x.RawValue() + Fix64::PiOver2.RawValue() * (1 - 4 * std::int64_t{x > 0}));
}

}  // namespace

// Sin and Tan interpolate from the entry below this position, which is never a table's last. Going from the nearest
// entry gives the same bits: from the one above, the offset is less by exactly 1, and so its product by exactly the
// step.
constexpr Fix64 Fix64::TablePosition(Fix64 angle) { return FastMul(LutInterval, angle); }

constexpr std::int64_t Fix64::ClampSinValue(std::int64_t angle, bool& flipHorizontal, bool& flipVertical) {
  // Remainders by 2^29 pi, by half of that, and so on down to 2 pi, lose less than one by 2 pi would. A modulus above
  // the angle leaves it as it is, so the chain starts at the first that is no longer than the angle, if it starts at
  // all.
  constexpr std::int64_t LargePi = 0x6487ED5110B4611A;
  std::int64_t reduced = angle;
  if (const std::uint64_t magnitude = FastAbs(FromRaw(angle)).Bits(); magnitude >= PI_TIMES_2) {
    for (int i = std::max(std::countl_zero(magnitude) - 1, 0); i <= 28; ++i) reduced %= LargePi >> i;
  }
  const auto turn = static_cast<std::uint64_t>(reduced + (PI_TIMES_2 & (angle >> (NUM_BITS - 1))));

  // PI is exactly twice PI_OVER_2, so one division does for taking off both. PI_TIMES_2 reaches into a fifth quadrant.
  const std::uint64_t quadrant = turn / PI_OVER_2;
  flipHorizontal = quadrant % 2 == 1;
  flipVertical = quadrant >= 2;
  return static_cast<std::int64_t>(turn % PI_OVER_2);
}

Fix64 Fix64::Sin(Fix64 x) {
  bool flipHorizontal = false;
  bool flipVertical = false;
  const Fix64 position = TablePosition(FromRaw(ClampSinValue(x.rawValue, flipHorizontal, flipVertical)));
  const std::int64_t from = SinLut[MirroredIf(flipHorizontal, position.Whole())];
  const std::int64_t to = SinLut[MirroredIf(flipHorizontal, position.Whole() + 1)];

  // A step has 16 bits, so one product holds it all. Its size rounds down, which on the falling side is rounding up.
  const std::uint64_t product = position.Fraction() * static_cast<std::uint64_t>(to - from);
  const std::int64_t delta =
      FromBits(product + std::uint64_t{flipHorizontal} * (ONE - 1)).rawValue >> FRACTIONAL_PLACES;
  return FromRaw(from + delta).NegatedIf(flipVertical);
}

Fix64 Fix64::FastSin(Fix64 x) {
  bool flipHorizontal = false;
  bool flipVertical = false;
  const std::int64_t angle = ClampSinValue(x.rawValue, flipHorizontal, flipVertical);
  // The last angles of a quadrant would land one past the table.
  const std::size_t index = std::min(static_cast<std::size_t>(angle >> 15), LastIndex);
  return FromRaw(SinLut[MirroredIf(flipHorizontal, index)]).NegatedIf(flipVertical);
}

Fix64 Fix64::Cos(Fix64 x) { return Sin(ToSineAngle(x)); }

Fix64 Fix64::FastCos(Fix64 x) { return FastSin(ToSineAngle(x)); }

Fix64 Fix64::Tan(Fix64 x) {
  const Fix64 reduced = x % Pi;
  const Fix64 angle = FastAbs(reduced);
  const bool isPastPole = angle > PiOver2;
  const Fix64 position = TablePosition(isPastPole ? Pi - angle : angle);
  const Fix64 from = FromRaw(TanLut[position.Whole()]);
  const Fix64 to = FromRaw(TanLut[position.Whole() + 1]);
  return (from + FastMul(FromBits(position.Fraction()), to - from)).NegatedIf((reduced < 0) != isPastPole);
}

Fix64 Fix64::Asin(Fix64 value) { return FastSub(PiOver2, Acos(value)); }

Fix64 Fix64::Acos(Fix64 x) {
  if (x < -1 || x > 1) throw Platform::ArgumentOutOfRangeError("x");
  if (x == 0) return PiOver2;
  const Fix64 angle = Atan(Sqrt(1 - x * x) / x);
  return x < 0 ? angle + Pi : angle;
}

// Euler's series, which converges quickly up to 1; beyond that, the complement of the reciprocal's angle.
Fix64 Fix64::Atan(Fix64 z) {
  const bool isSteep = Abs(z) > 1;
  const Fix64 slope = isSteep ? 1 / Abs(z) : Abs(z);
  const Fix64 square = slope * slope;
  const Fix64 numeratorStep = square * 2;
  const Fix64 denominatorStep = (square + 1) * 2;

  Fix64 numerator = numeratorStep;
  Fix64 denominator = (square + 1) * 3;
  Fix64 sum = One;
  Fix64 term = One;
  for (int i = 2; i < 30 && term != 0; ++i) {
    term *= numerator / denominator;
    sum += term;
    numerator += numeratorStep;
    denominator += denominatorStep;
  }
  const Fix64 angle = sum * slope / (square + 1);
  return (isSteep ? PiOver2 - angle : angle).NegatedIf(z < 0);
}

Fix64 Fix64::Atan2(Fix64 y, Fix64 x) {
  constexpr Fix64 K = 0.28;
  if (x == 0) return PiOver2 * Sign(y);

  const Fix64 z = y / x;
  const Fix64 denominator = 1 + K * z * z;
  if (denominator == MaxValue) return PiOver2.NegatedIf(y < 0);
  if (Abs(z) < 1) {
    const Fix64 angle = z / denominator;
    return x < 0 ? angle + Pi.NegatedIf(y < 0) : angle;
  }
  const Fix64 angle = PiOver2 - z / (z * z + K);
  return y < 0 ? angle - Pi : angle;
}

}  // namespace Brenmoor::FixedPoint
