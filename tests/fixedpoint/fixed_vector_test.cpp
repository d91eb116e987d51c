/*
 * Checks the two- and three-component vectors side by side, since they share most of their
 * operations. Expected vectors are compared through Is, so a difference of one raw unit fails even
 * where the vectors' own == would accept it. Several cases sit where a square vanishes: a
 * component below 65536 raw units squares to less than one raw unit and is rounded to zero.
 * Functions that take a velocity by reference are checked for both the result and the velocity
 * they leave behind.
 */
#include <gtest/gtest.h>

#include <any>
#include <type_traits>
#include <utility>

#include "fixedpoint/fixed_vector2.h"
#include "fixedpoint/fixed_vector3.h"
#include "tests/fixedpoint/expectations.h"
#include "tests/support/matchers.h"

namespace {

using Brenmoor::FixedPoint::Fix64;
using V2 = Brenmoor::FixedPoint::FixedVector2;
using V3 = Brenmoor::FixedPoint::FixedVector3;
using Platform::DivideByZeroError;
using Platform::IndexOutOfRangeError;
using Testing::ExpectRows;
using Testing::Is;
using Testing::Raw;
using Testing::ThrowsExactly;

// The components must be the whole content, with no padding or further members.
static_assert(sizeof(V2) == 16 && sizeof(V3) == 24);
static_assert(!std::is_assignable_v<decltype(std::declval<const V3&>()[0]), Fix64>);

TEST(FixedVectorTest, OperatorsWorkOnEachComponent) {
  EXPECT_THAT(2 * V3(1, 2, 3) - V3::one() / 2 + -V3::back() * 0.25, Is(V3(1.5, 3.5, 5.75)));
  EXPECT_THAT(V2(1, 2) * V2(3, 4) / V2(2, -8) * 2, Is(V2(3, -2)));
  EXPECT_THAT(V3::Min({1, 5, -3}, {2, 4, -4}), Is(V3(1, 4, -4)));
  EXPECT_THAT(V2::Max({1, 5}, {2, 4}), Is(V2(2, 5)));
  // The zero y component of right() is enough to make the whole division throw.
  EXPECT_THROW(V2::one() / V2::right(), DivideByZeroError);

  V3 vector;
  vector.Set(1, 2, 3);
  vector.Scale({2, 3, 4});
  vector[2] += vector[0];
  EXPECT_THAT(vector, Is(V3(2, 6, 14)));
}

TEST(FixedVectorTest, RefusesAnIndexItLacks) {
  EXPECT_THAT([] { V2()[2] = 1; }, ThrowsExactly<IndexOutOfRangeError>("Invalid FixedVector2 index!"));
  EXPECT_THAT([] { V3()[3]; }, ThrowsExactly<IndexOutOfRangeError>("Invalid FixedVector3 index!"));
  EXPECT_THROW(V3()[-1], IndexOutOfRangeError);
}

TEST(FixedVectorTest, ConvertsBetweenSizesAndWithTheEngine) {
  const V2 flat = V3(1, 2, 3);
  EXPECT_THAT(flat, Is(V2(1, 2)));
  EXPECT_THAT(V3(flat), Is(V3(1, 2, 0)));
  EXPECT_THAT(V2(Platform::Vector2{0.5F, -2}), Is(V2(0.5, -2)));
  EXPECT_THAT(V3(Platform::Vector2{0.5F, -2}), Is(V3(0.5, -2, 0)));
  EXPECT_THAT(V3(Platform::Vector2Int{1, -2}), Is(V3(1, -2, 0)));
  // 16777217 is 2^24 + 1, which a float can't hold, so the integers must not pass through one.
  EXPECT_THAT(V3(Platform::Vector3Int{1, -2, 16777217}), Is(V3(1, -2, 16777217)));
  const Platform::Vector2 engineFlat = flat;
  EXPECT_EQ(engineFlat, (Platform::Vector2{1, 2}));
}

TEST(FixedVectorTest, OnlyTheOperatorForgivesLessThanEpsilon) {
  // The squares of 65535 raw units vanish, so that vector counts as zero. At 65536 the two squares
  // sum to 2 raw units, whose root is about 92682 and exceeds Epsilon's 42949.
  for (const Fix64 x : {Raw(1), Fix64::Epsilon, Raw(65535), Raw(65536), Raw(-65536), Fix64::MinValue}) {
    const V3 vector(x, 0, x);
    EXPECT_EQ(vector == V3::zero(), V3::Distance(vector, V3::zero()) < Fix64::Epsilon) << x.RawValue();
    EXPECT_FALSE(vector.Equals(V3(x, 0, 0)));
  }
  EXPECT_TRUE(V2::up().Equals(std::any(V2(0, 1))));
  EXPECT_FALSE(V2::up().Equals(std::any(V3::up())));
}

TEST(FixedVectorTest, HashesAndWritesEveryComponent) {
  EXPECT_EQ(V2(1, 1).GetHashCode(), 5);
  // The hash is x ^ (y << 2) ^ (z >> 2), here 1 ^ 4 ^ 16. The shift keeps the sign, which is why
  // back() gives -1 below.
  EXPECT_EQ(V3(1, 1, 64).GetHashCode(), 21);
  EXPECT_EQ(V3::back().GetHashCode(), -1);
  EXPECT_EQ(V2(0.5, -2).ToString(), "(0.5, -2)");
  EXPECT_EQ(V3(0.25, -2, 3).ToString("F1"), "(0.3, -2.0, 3.0)");
}

TEST(FixedVectorTest, NormalizesAllButTheShortest) {
  EXPECT_EQ(V3::Magnitude({2, 3, 6}), 7);
  EXPECT_THAT(V2(Fix64::Epsilon, 0).normalized(), Is(V2::zero()));
  // This is the shortest vector along an axis whose square isn't zero: 65536 squares to 1 raw
  // unit, whose root is 65536 again.
  V2 least(Raw(65536), 0);
  least.Normalize();
  EXPECT_THAT(least, Is(V2::right()));
  EXPECT_THAT(V2::ClampMagnitude({3, 4}, 5), Is(V2(3, 4)));
  // A negative limit isn't refused but turns the vector round.
  EXPECT_THAT(V2::ClampMagnitude({0, 4}, -2), Is(V2(0, -2)));
}

TEST(FixedVectorTest, DotRoundsEachProductAndAddsZLast) {
  // In the first row three products of 0.75 raw units are each cut to 0, although their sum would
  // be 2.25. In the second, x and y saturate at the maximum before z is added; another order would
  // give 2e9.
  ExpectRows({
      {V3::Dot({Raw(1), Raw(1), Raw(1)}, {0.75, 0.75, 0.75}), 0},
      {V3::Dot({2e9, 2e9, -2e9}, V3::one()), Fix64::MaxValue - 2e9},
  });
}

TEST(FixedVectorTest, CrossesProjectsAndReflects) {
  EXPECT_THAT(V3::Cross({1, 2, 3}, {4, 5, 7}), Is(V3(-1, 5, -3)));
  EXPECT_THAT(V3::Project({1, 1, 0}, {0, 3, 0}), Is(V3::up()));
  // The squared length of the target, about 0.000001, is below Epsilon, so it counts as no
  // direction at all.
  EXPECT_THAT(V3::Project({1, 1, 0}, {0.001, 0, 0}), Is(V3::zero()));
  EXPECT_THAT(V3::ProjectOnPlane({1, 1, 0}, {0, 2, 0}), Is(V3::right()));
  EXPECT_THAT(V2::Reflect({1, -1}, V2::up()), Is(V2(1, 1)));
  EXPECT_THAT(V2::Perpendicular({1, 2}), Is(V2(-2, 1)));
}

TEST(FixedVectorTest, MeasuresAnglesInDegrees) {
  // The conversion from radians to degrees loses one raw unit.
  constexpr Fix64 Right = 90 - Raw(1);
  // A zero vector has a dot product of 0 and so counts as perpendicular. Opposite vectors turn
  // neither way, so their signed angle is 0 and not 180.
  ExpectRows({
      {V2::Angle(V2::zero(), {3, 4}), Right},
      {V2::SignedAngle(V2::right(), V2::down()), -Right},
      {V2::SignedAngle(V2::right(), V2::left()), 0},
      {V3::SignedAngle(V3::right(), V3::up(), V3::forward()), Right},
      {V3::SignedAngle(V3::right(), V3::up(), V3::back()), -Right},
      // So short that, normalised, it is longer than 1.
      {V2::Angle({Raw(90000), 0}, {Raw(90000), 0}), 0},
  });
}

TEST(FixedVectorTest, MovesTowardsATarget) {
  EXPECT_THAT(V2::Lerp({1, 1}, {3, 5}, 2), Is(V2(3, 5)));
  EXPECT_THAT(V2::LerpUnclamped({1, 1}, {3, 5}, 2), Is(V2(5, 9)));
  // The raw values match those of FixedMath::LerpUnclamped for the same numbers, so the vector
  // form must round in the same way.
  EXPECT_THAT(V2::LerpUnclamped({-0.7, 0.1}, {0.2, 0.7}, 1.3), Is(V2(Raw(2018634628), Raw(3779571219))));
  EXPECT_THAT(V3::LerpUnclamped({0, 0, -2e9}, {0, 0, 2e9}, 0.5), Is(V3(0, 0, Raw(-3978248573572612097))));
  EXPECT_THAT(V2::MoveTowards({0, 0}, {3, 4}, 5), Is(V2(3, 4)));
  EXPECT_THAT(V2::MoveTowards({1, 1}, {1, 1}, -1), Is(V2(1, 1)));
  // A negative step moves away from the target. The step is 2 along (0.6, 0.8), giving (-1.2,
  // -1.6), and both components round down.
  EXPECT_THAT(V2::MoveTowards({0, 0}, {3, 4}, -2), Is(V2(Raw(-5153960756), Raw(-6871947674))));
}

TEST(FixedVectorTest, SmoothDampHasItsKnownBits) {
  V3 velocity(0.5, -0.25, 0);
  EXPECT_THAT(V3::SmoothDamp({1, 2, -1}, {4, -2, 1}, velocity, 0.3, 100, Fix64::ZeroPointOne),
              Is(V3(Raw(6274360044), Raw(6042541474), Raw(-3048809903))));
  // The velocity is an output as well as an input, and callers pass it on to their next step.
  EXPECT_THAT(velocity, Is(V3(Raw(29742297697), Raw(-39350406208), Raw(19583405894))));
}

TEST(FixedVectorTest, SmoothDampStopsAtTheTargetAndObeysItsLimits) {
  V2 velocity(100, 0);
  // A speed of 100 over one second would overshoot, so the result stops at the target and the
  // velocity is cleared. The call at the end relies on that zero velocity: with a maximum speed of
  // 0 nothing moves.
  EXPECT_THAT(V2::SmoothDamp({0, 0}, {1, 0}, velocity, 1, 1000, 1), Is(V2(1, 0)));
  EXPECT_THAT(velocity, Is(V2::zero()));
  EXPECT_THAT(V2::SmoothDamp({0, 0}, {1, 0}, velocity, /*smoothTime=*/0, /*maxSpeed=*/0, 1), Is(V2::zero()));
}

}  // namespace
