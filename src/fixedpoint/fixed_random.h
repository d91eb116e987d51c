#pragma once

#include <cstdint>
#include <random>

#include "fixedpoint/fix64.h"
#include "fixedpoint/fixed_vector2.h"
#include "fixedpoint/fixed_vector3.h"
#include "platform/base/export.h"

namespace Brenmoor::FixedPoint {

/// The Mersenne Twister MT19937: one seed, one sequence, on every device. For one thread at a time. It cannot be
/// copied, for a copy would repeat the original's draws.
///
/// Give each draw a statement of its own, or put them in braces: compilers differ on the order of a call's arguments.
class BRENMOOR_API FixedRandom {
 public:
  /// Without a seed, these two take one from the local time.
  FixedRandom();
  void Initialize();

  explicit FixedRandom(std::int32_t seed);
  void Initialize(std::int32_t seed);
  void InitBySeed(std::uint32_t seed);

  FixedRandom(FixedRandom&&) = default;
  FixedRandom& operator=(FixedRandom&&) = default;

  /// From 0 to 2^31 - 1.
  std::int32_t Next();
  /// In [0, 1).
  Fix64 NextFix64();

  /// Despite their names, points of the unit square and cube: each component is a draw in [0, 1).
  FixedVector2 InsideUnitCircle();
  FixedVector3 InsideUnitSphere();

  /// From the lower bound, whichever that is, up to but without the upper. Equal bounds, and bounds that are 2^31 or
  /// more apart, give the lower one and draw nothing.
  std::int32_t Range(Int32 auto minValue, Int32 auto maxValue) { return IntegerRange(minValue, maxValue); }
  /// From the lower bound, whichever that is, up to but without the upper. Always draws once.
  Fix64 Range(Fix64 minValue, Fix64 maxValue);

 private:
  std::int32_t IntegerRange(std::int32_t minValue, std::int32_t maxValue);

  // The language fixes this engine's every output. It does not fix those of its distributions, so none is used.
  std::mt19937 _twister;
};

}  // namespace Brenmoor::FixedPoint
