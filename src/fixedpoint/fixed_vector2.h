#pragma once

#include "fixedpoint/fix64.h"
#include "fixedpoint/fixed_vector.h"
#include "fixedpoint/fixed_vector3.h"
#include "platform/base/export.h"
#include "platform/engine/geometry.h"

namespace Brenmoor::FixedPoint {

/// Most of its operations are in FixedVector. It converts to and from FixedVector3, so an operator between one of each
/// needs a cast to say which is meant.
class BRENMOOR_API FixedVector2 : public FixedVector<FixedVector2, 2> {
 public:
  Fix64 x;
  Fix64 y;

  constexpr FixedVector2() = default;
  constexpr FixedVector2(Fix64 x, Fix64 y) : x(x), y(y) {}
  constexpr FixedVector2(FixedVector3 vector) : FixedVector2(vector.x, vector.y) {}
  constexpr FixedVector2(Platform::Vector2 vector) : FixedVector2(vector.x, vector.y) {}

  constexpr operator Platform::Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  constexpr void Set(Fix64 newX, Fix64 newY) { *this = {newX, newY}; }

  friend constexpr FixedVector2 operator*(FixedVector2 a, FixedVector2 b) { return Scale(a, b); }
  friend constexpr FixedVector2 operator/(FixedVector2 a, FixedVector2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr FixedVector2& operator*=(FixedVector2& a, FixedVector2 b) { return a = a * b; }
  friend constexpr FixedVector2& operator/=(FixedVector2& a, FixedVector2 b) { return a = a / b; }

  /// Turned by +90 degrees.
  static constexpr FixedVector2 Perpendicular(FixedVector2 inDirection) { return {-inDirection.y, inDirection.x}; }

  /// In degrees. Opposite vectors turn neither way, and give 0.
  static Fix64 SignedAngle(FixedVector2 from, FixedVector2 to) {
    return Angle(from, to) * Fix64::Sign(from.x * to.y - from.y * to.x);
  }
};

constexpr FixedVector3::FixedVector3(FixedVector2 vector) : FixedVector3(vector.x, vector.y) {}

}  // namespace Brenmoor::FixedPoint
