/*
 * Converts scalars, vectors and boxes between pixel and world-unit measures. Fixed-point arguments
 * are divided or multiplied by one constant in Fix64, while engine boxes go through Scale, which
 * works in float and converts at the end. The box overloads rebuild a box from its scaled centre
 * and full size.
 */
#pragma once

#include <cstdint>

#include "fixedpoint/fix64.h"
#include "fixedpoint/fixed_bounds.h"
#include "fixedpoint/fixed_math.h"
#include "fixedpoint/fixed_vector3.h"
#include "platform/base/export.h"
#include "platform/engine/geometry.h"

namespace Brenmoor::FixedPoint {

/// Between pixels and world units, at 100 pixels to the unit. Each way rounds, so there and back may not be the same.
class BRENMOOR_API Fixed64Extensions {
 public:
  Fixed64Extensions() = delete;

  static constexpr Fix64 PixelToUnit(Fix64 v) { return v / PixelsPerUnit; }
  // Rounding comes before the division, so the result stands for a whole number of pixels: 149.6
  // becomes 150 and then 1.5.
  static constexpr Fix64 PixelRoundToUnit(Fix64 v) { return PixelToUnit(Round(v)); }
  static constexpr Fix64 UnitToPixel(Fix64 v) { return v * PixelsPerUnit; }
  static constexpr Fix64 Round(Fix64 v) { return Fix64::Round(v); }
  static constexpr std::int32_t RoundToInt(Fix64 v) { return FixedMath::RoundToInt(v); }
  static constexpr float PixelToUnitFloat(Fix64 v) { return FloatToUnit(static_cast<float>(v)); }

  static constexpr FixedVector3 PixelToUnit(FixedVector3 self) { return self / PixelsPerUnit; }
  static constexpr FixedVector3 PixelRoundToUnit(FixedVector3 self) { return PixelToUnit(Round(self)); }
  static constexpr FixedVector3 UnitToPixel(FixedVector3 self) { return self * PixelsPerUnit; }
  static constexpr FixedVector3 Round(FixedVector3 self) { return {Round(self.x), Round(self.y), Round(self.z)}; }

  static constexpr FixedBounds PixelToUnit(FixedBounds self) {
    // The constructor takes a full size and halves it, so size() is passed and not extents(),
    // which would shrink the box to half.
    return {PixelToUnit(self.center()), PixelToUnit(self.size())};
  }
  static constexpr FixedBounds UnitToPixel(FixedBounds self) {
    return {UnitToPixel(self.center()), UnitToPixel(self.size())};
  }

  /// The engine's bounds are scaled in single precision, and only then converted.
  static constexpr FixedBounds PixelToUnit(Platform::Bounds self) { return Scale(self, FloatToUnit); }
  // An engine box would also convert implicitly to FixedBounds. The exact parameter type makes
  // this overload win, which keeps the scaling in float.
  static constexpr FixedBounds UnitToPixel(Platform::Bounds self) { return Scale(self, FloatToPixel); }

 private:
  static constexpr Fix64 PixelsPerUnit = 100;

  static constexpr float FloatToUnit(float pixels) { return pixels / static_cast<float>(PixelsPerUnit); }
  static constexpr float FloatToPixel(float units) { return units * static_cast<float>(PixelsPerUnit); }

  static constexpr FixedBounds Scale(Platform::Bounds bounds, float (*scale)(float)) {
    const auto scaled = [scale](Platform::Vector3 v) { return FixedVector3(scale(v.x), scale(v.y), scale(v.z)); };
    return {scaled(bounds.center), scaled(bounds.size)};
  }
};

}  // namespace Brenmoor::FixedPoint
