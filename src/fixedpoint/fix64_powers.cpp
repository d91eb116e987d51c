#include <bit>
#include <cstdint>

#include "fixedpoint/fix64.h"

namespace Brenmoor::FixedPoint {
namespace {

/// The root of `raw` * 2^32, within a unit or two. `raw` is not zero.
std::uint64_t EstimateRoot(std::uint64_t raw) {
  const int halfShift = std::countl_zero(raw | 1) / 2;
  const std::uint64_t square = raw << (2 * halfShift);

  // A straight line is within 3% of the root from 2^62 to 2^64, and each of Newton's steps doubles the good bits.
  std::uint64_t root = 1'473'900'000 + (square >> 48) * 44'977;
  root = (root + square / root) / 2;
  root = (root + square / root) / 2;

  // The last step divides only the small excess, which leaves room for 16 bits more.
  const std::uint64_t excess = (root + 1) * (root + 1) - square;
  root = ((root + 1) << 16) - (excess << 15) / (root + 1);
  return (root + (std::uint64_t{1} << halfShift) / 2) >> halfShift;
}

/// Walks `root` to the integer nearest the root of a square, of which the low 64 bits are enough: the square of a good
/// estimate has the same upper ones.
std::uint64_t NearestRoot(std::uint64_t square, std::uint64_t root) {
  while (static_cast<std::int64_t>(square - root * (root + 1)) > 0) ++root;
  while (static_cast<std::int64_t>(square - root * (root - 1)) <= 0) --root;
  return root;
}

}  // namespace

// The result is defined by the bit-by-bit method, in two passes of 64 bits. That method gives the nearest root, so any
// exact route does, with one exception: where its first pass leaves a remainder of more than 32 bits, which takes a raw
// value of 2^62, it goes on with a square that is a quarter of a raw unit short.
Fix64 Fix64::Sqrt(Fix64 x) {
  if (x < 0) throw Platform::ArgumentOutOfRangeError("x", "Negative value passed to Sqrt");
  if (x == 0) return Zero;

  const std::uint64_t raw = x.Bits();
  const std::uint64_t square = raw << FRACTIONAL_PLACES;
  const std::uint64_t root = NearestRoot(square, EstimateRoot(raw));
  if (raw >> 62 == 0) return FromBits(root);

  std::uint64_t firstPass = root >> (FRACTIONAL_PLACES / 2);
  if (firstPass * firstPass > raw) --firstPass;
  return FromBits(raw - firstPass * firstPass < ONE ? root : NearestRoot(square - ONE / 4, root));
}

Fix64 Fix64::Log2(Fix64 x) {
  if (x <= 0) throw Platform::ArgumentOutOfRangeError("x", "Non-positive value passed to Ln");

  // One shift into [1, 2) drops the same bits as halving again and again.
  const int zeros = std::countl_zero(x.Bits() | 1);
  std::uint64_t z = x.Bits() << zeros >> (NUM_BITS - FRACTIONAL_PLACES - 1);
  std::int64_t log = NUM_BITS - FRACTIONAL_PLACES - 1 - zeros;

  // Each squaring yields a bit: whether it reached 2. As z is 1 + f, its square is 1 + 2f + f^2, and only f^2 rounds.
  for (int i = 0; i < FRACTIONAL_PLACES; ++i) {
    const std::uint64_t f = z % ONE;
    z += f + (f * f >> FRACTIONAL_PLACES);
    const std::uint64_t bit = z >> (FRACTIONAL_PLACES + 1);
    z >>= bit;
    log = 2 * log + static_cast<std::int64_t>(bit);
  }
  return FromRaw(log);
}

Fix64 Fix64::Ln(Fix64 x) { return FastMul(Log2(x), Ln2); }

Fix64 Fix64::Pow2(Fix64 x) {
  const Fix64 exponent = Abs(x);
  Fix64 power = MaxValue;
  if (exponent < Log2Max) {
    // The series of e^(f ln 2) for the fraction. It is exactly One for a whole exponent, which so needs no case.
    const Fix64 fraction = FromBits(exponent.Fraction());
    Fix64 sum = One;
    Fix64 term = One;
    for (int i = 1; term != 0; ++i) {
      term = FastMul(FastMul(fraction, term), Ln2) / i;
      sum += term;
    }
    power = FromBits(sum.Bits() << exponent.Whole());
  }
  return x < 0 ? One / power : power;
}

Fix64 Fix64::Pow(Fix64 b, Fix64 exp) {
  if (b == 1 || exp == 0) return One;
  if (b != 0) return Pow2(exp * Log2(b));
  if (exp < 0) throw Platform::DivideByZeroError();
  return Zero;
}

}  // namespace Brenmoor::FixedPoint
