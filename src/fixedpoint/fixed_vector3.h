#pragma once

#include "fixedpoint/fix64.h"
#include "fixedpoint/fixed_vector.h"
#include "platform/base/export.h"
#include "platform/engine/geometry.h"

namespace Brenmoor::FixedPoint {

class FixedVector2;

/// Most of its operations are in FixedVector. Whatever has two components converts to it with a z of zero.
class BRENMOOR_API FixedVector3 : public FixedVector<FixedVector3, 3> {
 public:
  Fix64 x;
  Fix64 y;
  Fix64 z;

  constexpr FixedVector3() = default;
  constexpr FixedVector3(Fix64 x, Fix64 y, Fix64 z = 0) : x(x), y(y), z(z) {}
  constexpr FixedVector3(FixedVector2 vector);
  constexpr FixedVector3(Platform::Vector3 vector) : FixedVector3(vector.x, vector.y, vector.z) {}
  constexpr FixedVector3(Platform::Vector2 vector) : FixedVector3(vector.x, vector.y) {}
  constexpr FixedVector3(Platform::Vector3Int vector) : FixedVector3(vector.x, vector.y, vector.z) {}
  constexpr FixedVector3(Platform::Vector2Int vector) : FixedVector3(vector.x, vector.y) {}

  constexpr operator Platform::Vector3() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }

  static constexpr FixedVector3 forward() { return {0, 0, 1}; }
  static constexpr FixedVector3 back() { return {0, 0, -1}; }

  constexpr void Set(Fix64 newX, Fix64 newY, Fix64 newZ) { *this = {newX, newY, newZ}; }

  static Fix64 Magnitude(FixedVector3 vector) { return vector.magnitude(); }

  static constexpr FixedVector3 Cross(FixedVector3 lhs, FixedVector3 rhs) {
    return {lhs.y * rhs.z - lhs.z * rhs.y, lhs.z * rhs.x - lhs.x * rhs.z, lhs.x * rhs.y - lhs.y * rhs.x};
  }

  /// Gives zero when the squared length of `onNormal` is less than Fix64::Epsilon.
  static constexpr FixedVector3 Project(FixedVector3 vector, FixedVector3 onNormal) {
    const Fix64 squaredLength = onNormal.sqrMagnitude();
    return squaredLength < Fix64::Epsilon ? zero() : onNormal * Dot(vector, onNormal) / squaredLength;
  }

  static constexpr FixedVector3 ProjectOnPlane(FixedVector3 vector, FixedVector3 planeNormal) {
    return vector - Project(vector, planeNormal);
  }

  /// In degrees. Opposite vectors turn neither way, and give 0.
  static Fix64 SignedAngle(FixedVector3 from, FixedVector3 to, FixedVector3 axis) {
    return Angle(from, to) * Fix64::Sign(Dot(axis, Cross(from, to)));
  }
};

}  // namespace Brenmoor::FixedPoint
