/*
 * Checks FixedBounds, a box held as a centre and extents that are half its size. Most tests start
 * from the constant Box, which spans (-1, -2, -3) to (1, 2, 3), and work on a copy where they
 * change it. Results are compared through Is because the box's own == accepts small differences.
 */
#include "fixedpoint/fixed_bounds.h"

#include <gtest/gtest.h>

#include <any>
#include <utility>

#include "tests/fixedpoint/expectations.h"

namespace {

using namespace Brenmoor::FixedPoint;
using Testing::Is;
using Testing::Raw;

constexpr FixedBounds Box({0, 0, 0}, {2, 4, 6});

// True if a write to the returned object compiles, by assignment, through a member or through an
// index. Such a write to a temporary would leave the box unchanged without a word from the
// compiler.
template <class Result>
concept TakesALostWrite = requires { std::declval<Result>() = FixedVector3(); } ||
                          requires { std::declval<Result>().x += 1; } || requires { std::declval<Result>()[0] = 1; };
// Shows that the concept can be satisfied, without which the negated checks below would prove
// nothing.
static_assert(TakesALostWrite<FixedVector3>);
static_assert(!TakesALostWrite<decltype(Box.center())> && !TakesALostWrite<decltype(Box.extents())>);
static_assert(!TakesALostWrite<decltype(Box.min())> && !TakesALostWrite<decltype(Box.max())>);
static_assert(!TakesALostWrite<decltype(Box.size())>);

TEST(FixedBoundsTest, SettingOneCornerKeepsTheOther) {
  FixedBounds box = Box;
  box.min({0, 0, 0});
  EXPECT_THAT(box, Is(FixedBounds({0.5, 1, 1.5}, {1, 2, 3})));
  box.max({4, 4, 4});
  EXPECT_THAT(box, Is(FixedBounds({2, 2, 2}, {4, 4, 4})));
  box.size({1, 2, 3});
  EXPECT_THAT(box.extents(), Is(FixedVector3(0.5, 1, 1.5)));
}

TEST(FixedBoundsTest, TheCentreIsTheLowCornerPlusExtentsThatRoundAndSaturate) {
  FixedBounds box;
  box.SetMinMax({Raw(1), Raw(1), -2e9}, {Raw(4), Raw(3), 2e9});
  // On x the span is 3 raw units and its half rounds down to 1, so the centre is 1 + 1 = 2. On z
  // the span of 4e9 saturates at the maximum before it is halved, which puts the centre far from
  // the true middle, 0.
  EXPECT_THAT(box.extents(), Is(FixedVector3(Raw(1), Raw(1), Raw(4611686018427387903))));
  EXPECT_THAT(box.center(), Is(FixedVector3(Raw(2), Raw(2), Raw(-3978248573572612097))));
}

TEST(FixedBoundsTest, Grows) {
  FixedBounds box = Box;
  box.Encapsulate(FixedBounds({4, 0, -4}, {2, 2, 2}));
  EXPECT_THAT(box, Is(FixedBounds({2, 0, -1}, {6, 4, 8})));
  // Expand adds the amount to the full size, not to each side: (6, 4, 8) becomes (8, 6, 10).
  box.Expand(2);
  box.Expand({1, 0, -2});
  EXPECT_THAT(box, Is(FixedBounds({2, 0, -1}, {9, 6, 8})));
}

TEST(FixedBoundsTest, EachFaceBelongsToTheBoxAndNothingBeyondIt) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const int side : {-1, 1}) {
      for (const bool isBeyond : {false, true}) {
        FixedVector3 point;
        point[axis] = side * (Box.extents()[axis] + Raw(isBeyond));
        SCOPED_TRACE(point.ToString());
        // The two booleans must differ: a point on the face is inside, and one raw unit further
        // out is not.
        EXPECT_NE(Box.Contains(point), isBeyond);
        EXPECT_NE(Box.Contains(FixedBounds(point, {})), isBeyond);
        // A box of equal size centred at twice the face's distance just touches Box, and touching
        // counts as intersecting.
        EXPECT_NE(Box.Intersects({2 * point, Box.size()}), isBeyond);
        EXPECT_FALSE(Box.Contains(FixedBounds(point, Box.size())));
      }
    }
  }
}

TEST(FixedBoundsTest, PushesInsideOnXAndYOnly) {
  // The z coordinate passes through unchanged, although 5 lies beyond the box's 3.
  EXPECT_THAT(Box.ClosestPoint({5, -5, 5}), Is(FixedVector3(1, -2, 5)));
  const FixedBounds outside({-3, 4, 9}, {2, 2, 2});
  // The result is the shift that brings the other box inside. On x it spans -4 to -2 and must move
  // by 3 to start at -1. The flag decides whether y is treated too.
  EXPECT_THAT(Box.GetDistPoint(outside, true), Is(FixedVector3(3, -3, 0)));
  EXPECT_THAT(Box.GetDistPoint(outside, false), Is(FixedVector3(3, 0, 0)));
  // A box wider than Box can't fit, so its low side is aligned: from -5 to -1 is 4.
  EXPECT_THAT(Box.GetDistPoint({{0, 0, 0}, {10, 1, 1}}, true), Is(FixedVector3(4, 0, 0)));
}

TEST(FixedBoundsTest, ComparesHashesAndWrites) {
  const FixedBounds nudged({Raw(1), 0, 0}, Box.size());
  EXPECT_EQ(Box, nudged);
  EXPECT_NE(Box, FixedBounds());
  EXPECT_FALSE(Box.Equals(std::any(nudged)));
  EXPECT_TRUE(Box.Equals(std::any(Box)));
  // The centre hashes to 1 and the extents (1, 2, 3) to 1 ^ (2 << 2) ^ (3 >> 2) = 9.
  EXPECT_EQ(nudged.GetHashCode(), 1 ^ (9 << 2));
  EXPECT_EQ(Box.ToString(), "Center: (0, 0, 0), Extents: (1, 2, 3)");
  EXPECT_EQ(Box.ToString("0.0"), "Center: (0.0, 0.0, 0.0), Extents: (1.0, 2.0, 3.0)");
}

TEST(FixedBoundsTest, ConvertsWithTheEngineBySize) {
  const Platform::Bounds bounds = Box;
  EXPECT_EQ(bounds.size, (Platform::Vector3{2, 4, 6}));
  EXPECT_THAT(FixedBounds(bounds), Is(Box));
}

}  // namespace
