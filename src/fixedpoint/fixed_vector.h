#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "fixedpoint/fix64.h"
#include "fixedpoint/fixed_math.h"
#include "platform/base/errors.h"
#include "platform/base/export.h"

namespace Brenmoor::FixedPoint {

/// What FixedVector2 and FixedVector3 share. `Vector` derives from this, and has the fields x, y and perhaps z.
///
/// Every Fix64 step rounds and saturates, so the grouping of each formula, and the order of its operands, is part of
/// its result.
template <class Vector, int Size>
class BRENMOOR_API FixedVector {
 public:
  static constexpr Vector zero() { return {}; }
  static constexpr Vector one() {
    return Map([] { return Fix64::One; });
  }
  static constexpr Vector up() { return {0, 1}; }
  static constexpr Vector down() { return {0, -1}; }
  static constexpr Vector left() { return {-1, 0}; }
  static constexpr Vector right() { return {1, 0}; }

  /// Throws an IndexOutOfRangeError.
  constexpr Fix64& operator[](int index) { return Self().*Component(index); }
  constexpr const Fix64 operator[](int index) const { return Self().*Component(index); }

  friend constexpr Vector operator+(Vector a, Vector b) { return Map(std::plus(), a, b); }
  friend constexpr Vector operator-(Vector a, Vector b) { return Map(std::minus(), a, b); }
  friend constexpr Vector operator-(Vector a) { return Map(std::negate(), a); }
  friend constexpr Vector operator*(Vector a, Fix64 d) {
    return Map([d](Fix64 c) { return c * d; }, a);
  }
  friend constexpr Vector operator*(Fix64 d, Vector a) { return a * d; }
  friend constexpr Vector operator/(Vector a, Fix64 d) {
    return Map([d](Fix64 c) { return c / d; }, a);
  }

  friend constexpr Vector& operator+=(Vector& a, Vector b) { return a = a + b; }
  friend constexpr Vector& operator-=(Vector& a, Vector b) { return a = a - b; }
  friend constexpr Vector& operator*=(Vector& a, Fix64 d) { return a = a * d; }
  friend constexpr Vector& operator/=(Vector& a, Fix64 d) { return a = a / d; }

  /// Whether the two are closer than Fix64::Epsilon. `Equals` and `GetHashCode` are exact.
  friend constexpr bool operator==(Vector lhs, Vector rhs) {
    // No root is needed: that of the least square above zero is already more than Epsilon.
    return SqrMagnitude(lhs - rhs) == 0;
  }

  constexpr bool Equals(Vector other) const {
    for (int i = 0; i < Size; ++i) {
      if (Self()[i] != other[i]) return false;
    }
    return true;
  }
  bool Equals(const Boxed auto& other) const {
    const auto* vector = std::any_cast<Vector>(&other);
    return vector && Equals(*vector);
  }

  constexpr std::int32_t GetHashCode() const {
    std::int32_t hash = Self().x.GetHashCode() ^ (Self().y.GetHashCode() << 2);
    if constexpr (Size == 3) hash ^= Self().z.GetHashCode() >> 2;
    return hash;
  }

  std::string ToString() const { return Join(); }
  std::string ToString(std::string_view format) const { return Join(format); }

  static constexpr Fix64 Dot(Vector lhs, Vector rhs) {
    Fix64 sum = lhs.x * rhs.x + lhs.y * rhs.y;
    if constexpr (Size == 3) sum += lhs.z * rhs.z;
    return sum;
  }

  static constexpr Fix64 SqrMagnitude(Vector vector) { return Dot(vector, vector); }
  constexpr Fix64 sqrMagnitude() const { return SqrMagnitude(Self()); }
  Fix64 magnitude() const { return Fix64::Sqrt(sqrMagnitude()); }
  static Fix64 Distance(Vector a, Vector b) { return (a - b).magnitude(); }

  /// A vector too short to have a direction gives zero.
  [[nodiscard]] static Vector Normalize(Vector value) {
    const Fix64 length = value.magnitude();
    return length > Fix64::Epsilon ? value / length : zero();
  }
  void Normalize() { Self() = normalized(); }
  Vector normalized() const { return Normalize(Self()); }

  static Vector ClampMagnitude(Vector vector, Fix64 maxLength) {
    return vector.sqrMagnitude() <= maxLength * maxLength ? vector : Normalize(vector) * maxLength;
  }

  [[nodiscard]] static constexpr Vector Scale(Vector a, Vector b) { return Map(std::multiplies(), a, b); }
  constexpr void Scale(Vector scale) { Self() = Scale(Self(), scale); }

  static constexpr Vector Min(Vector lhs, Vector rhs) {
    return Map([](Fix64 a, Fix64 b) { return FixedMath::Min(a, b); }, lhs, rhs);
  }
  static constexpr Vector Max(Vector lhs, Vector rhs) {
    return Map([](Fix64 a, Fix64 b) { return FixedMath::Max(a, b); }, lhs, rhs);
  }

  static constexpr Vector Reflect(Vector inDirection, Vector inNormal) {
    return inNormal * (-2 * Dot(inNormal, inDirection)) + inDirection;
  }

  /// In degrees. The zero vector is at a right angle to everything.
  static Fix64 Angle(Vector from, Vector to) {
    return Fix64::Acos(FixedMath::Clamp(Dot(Normalize(from), Normalize(to)), -1, 1)) * FixedMath::Rad2Deg;
  }

  static constexpr Vector Lerp(Vector a, Vector b, Fix64 t) { return LerpUnclamped(a, b, FixedMath::Clamp01(t)); }
  static constexpr Vector LerpUnclamped(Vector a, Vector b, Fix64 t) { return a + (b - a) * t; }

  static Vector MoveTowards(Vector current, Vector target, Fix64 maxDistanceDelta) {
    const Vector difference = target - current;
    const Fix64 distance = difference.magnitude();
    if (maxDistanceDelta >= distance || distance == 0) return target;
    return current + difference / distance * maxDistanceDelta;
  }

  /// One step of a critically damped spring, which stops at `target` rather than pass it. A `deltaTime` that is not
  /// positive can be a DivideByZeroError.
  static Vector SmoothDamp(Vector current, Vector target, Vector& currentVelocity, Fix64 smoothTime, Fix64 maxSpeed,
                           Fix64 deltaTime) {
    const Fix64 time = FixedMath::Max(0.0001F, smoothTime);
    const Fix64 omega = 2 / time;
    const Fix64 s = omega * deltaTime;
    const Fix64 decay = 1 / (1 + s + 0.48 * s * s + 0.2345 * s * s * s);

    const Vector change = ClampMagnitude(current - target, maxSpeed * time);
    const Vector step = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - step * omega) * decay;
    const Vector output = current - change + (change + step) * decay;
    if (Dot(target - current, output - target) <= 0) return output;

    currentVelocity = zero() / deltaTime;
    return target;
  }

 private:
  friend Vector;

  constexpr FixedVector() = default;

  constexpr Vector& Self() { return static_cast<Vector&>(*this); }
  constexpr const Vector& Self() const { return static_cast<const Vector&>(*this); }

  /// Applies `operation` to the x components of `vectors`, then to their y components, and so on.
  static constexpr Vector Map(auto operation, auto... vectors) {
    if constexpr (Size == 3) {
      return {operation(vectors.x...), operation(vectors.y...), operation(vectors.z...)};
    } else {
      return {operation(vectors.x...), operation(vectors.y...)};
    }
  }

  static constexpr Fix64 Vector::* Component(int index) {
    if (index == 0) return &Vector::x;
    if (index == 1) return &Vector::y;
    if constexpr (Size == 3) {
      if (index == 2) return &Vector::z;
    }
    throw Platform::IndexOutOfRangeError(Size == 3 ? "Invalid FixedVector3 index!" : "Invalid FixedVector2 index!");
  }

  std::string Join(auto... format) const {
    std::string text = "(";
    for (int i = 0; i < Size; ++i) text += Self()[i].ToString(format...) + (i + 1 < Size ? ", " : ")");
    return text;
  }
};

}  // namespace Brenmoor::FixedPoint
