#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "fixedpoint/fix64.h"
#include "fixedpoint/fixed_math.h"
#include "fixedpoint/fixed_vector3.h"
#include "platform/base/export.h"
#include "platform/engine/geometry.h"

namespace Brenmoor::FixedPoint {

/// An axis-aligned box, held as its centre and half-sizes. Its faces belong to it. Nothing keeps its size positive.
class BRENMOOR_API FixedBounds {
 public:
  constexpr FixedBounds() = default;
  constexpr FixedBounds(FixedVector3 center, FixedVector3 size) : _center(center), _extents(Half(size)) {}
  constexpr FixedBounds(Platform::Bounds bounds) : FixedBounds(bounds.center, bounds.size) {}

  constexpr operator Platform::Bounds() const { return {_center, size()}; }

  /// Const, so that a write to the copy does not compile: the setters are below.
  constexpr const FixedVector3 center() const { return _center; }
  constexpr const FixedVector3 extents() const { return _extents; }
  constexpr const FixedVector3 size() const { return _extents * Fix64::Two; }
  constexpr const FixedVector3 min() const { return _center - _extents; }
  constexpr const FixedVector3 max() const { return _center + _extents; }

  constexpr void center(FixedVector3 value) { _center = value; }
  constexpr void extents(FixedVector3 value) { _extents = value; }
  constexpr void size(FixedVector3 value) { _extents = Half(value); }
  constexpr void min(FixedVector3 value) { SetMinMax(value, max()); }
  constexpr void max(FixedVector3 value) { SetMinMax(min(), value); }

  constexpr void SetMinMax(FixedVector3 pMin, FixedVector3 pMax) {
    _extents = Half(pMax - pMin);
    _center = pMin + _extents;
  }

  constexpr void Encapsulate(FixedVector3 point) {
    SetMinMax(FixedVector3::Min(min(), point), FixedVector3::Max(max(), point));
  }
  constexpr void Encapsulate(FixedBounds bounds) {
    Encapsulate(bounds.min());
    Encapsulate(bounds.max());
  }

  /// Adds to the size.
  constexpr void Expand(Fix64 amount) { Expand({amount, amount, amount}); }
  constexpr void Expand(FixedVector3 amount) { _extents += Half(amount); }

  constexpr bool Intersects(FixedBounds bounds) const {
    return IsAtMost(min(), bounds.max()) && IsAtMost(bounds.min(), max());
  }
  constexpr bool Contains(FixedVector3 point) const { return IsAtMost(min(), point) && IsAtMost(point, max()); }
  constexpr bool Contains(FixedBounds other) const {
    return IsAtMost(min(), other.min()) && IsAtMost(other.max(), max());
  }

  /// Clamps x and y, and leaves z alone.
  constexpr FixedVector3 ClosestPoint(FixedVector3 point) const {
    return {FixedMath::Clamp(point.x, min().x, max().x), FixedMath::Clamp(point.y, min().y, max().y), point.z};
  }

  /// The offset that moves `other` inside this box on x, and on y if asked. If it is too wide, the low side wins.
  constexpr FixedVector3 GetDistPoint(FixedBounds other, bool checkY) const {
    const FixedVector3 low = min() - other.min();
    const FixedVector3 high = max() - other.max();
    const auto offset = [&](int axis) { return low[axis] > 0 ? low[axis] : FixedMath::Min(high[axis], 0); };
    return {offset(0), checkY ? offset(1) : Fix64::Zero};
  }

  /// As tolerant as the vectors' operator. `Equals` and `GetHashCode` are exact.
  friend constexpr bool operator==(FixedBounds, FixedBounds) = default;

  constexpr bool Equals(FixedBounds other) const {
    return _center.Equals(other._center) && _extents.Equals(other._extents);
  }
  bool Equals(const Boxed auto& other) const {
    const auto* bounds = std::any_cast<FixedBounds>(&other);
    return bounds && Equals(*bounds);
  }
  constexpr std::int32_t GetHashCode() const { return _center.GetHashCode() ^ (_extents.GetHashCode() << 2); }

  std::string ToString() const { return Describe(); }
  std::string ToString(std::string_view format) const { return Describe(format); }

 private:
  static constexpr FixedVector3 Half(FixedVector3 vector) { return vector * Fix64::ZeroPointFive; }
  static constexpr bool IsAtMost(FixedVector3 a, FixedVector3 b) { return a.x <= b.x && a.y <= b.y && a.z <= b.z; }

  std::string Describe(auto... format) const {
    return "Center: " + _center.ToString(format...) + ", Extents: " + _extents.ToString(format...);
  }

  FixedVector3 _center;
  FixedVector3 _extents;
};

}  // namespace Brenmoor::FixedPoint
