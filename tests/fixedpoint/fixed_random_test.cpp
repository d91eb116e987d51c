/*
 * Checks FixedRandom against the 32-bit Mersenne Twister and fixes how many draws a call uses.
 * That count matters because one extra draw shifts everything that follows from the same seed.
 * Apart from the test of the clock, the tests use fixed seeds and build or reseed their own
 * generators.
 */
#include "fixedpoint/fixed_random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <type_traits>

#include "tests/fixedpoint/expectations.h"

namespace {

using namespace Brenmoor::FixedPoint;
using Testing::Is;
using Testing::Raw;

// A copy would repeat the draws of its source, so the generator can be moved but not copied.
static_assert(std::is_move_constructible_v<FixedRandom> && std::is_move_assignable_v<FixedRandom>);
static_assert(!std::is_copy_constructible_v<FixedRandom> && !std::is_copy_assignable_v<FixedRandom>);

constexpr std::int32_t FirstDrawOfSeedOne = 895547922;

TEST(FixedRandomTest, GivesTheTwistersReferenceSequence) {
  FixedRandom random(5489);
  EXPECT_THAT(random.InsideUnitSphere(), Is(FixedVector3(Raw(3499211612), Raw(581869302), Raw(3890346734))));
  // The vector above used draws 1 to 3, one for each component, and this loop uses 4 to 9999. Next
  // drops the lowest bit, hence the halved reference value for draw 10000.
  for (int draw = 4; draw < 10000; ++draw) random.Next();
  EXPECT_EQ(random.Next(), 4123659995 / 2);

  random.Initialize(5489);
  EXPECT_THAT(random.InsideUnitCircle(), Is(FixedVector2(Raw(3499211612), Raw(581869302))));
  random.InitBySeed(UINT32_MAX);
  EXPECT_EQ(random.Next(), FixedRandom(-1).Next());
}

TEST(FixedRandomTest, AFractionIsADrawOverMaxValue) {
  FixedRandom fractions(7);
  FixedRandom integers(7);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(fractions.NextFix64(), integers.Next() / Fix64::MaxValue);
}

TEST(FixedRandomTest, RangeTakesItsBoundsInEitherOrder) {
  EXPECT_EQ(FixedRandom(1).Range(0, 10), 2);
  // The first draw modulo the span of 10 is 2, counted from the lower bound: -5 + 2 = -3.
  EXPECT_EQ(FixedRandom(1).Range(5, -5), -3);
  EXPECT_EQ(FixedRandom(1).Range(0, INT32_MAX), FirstDrawOfSeedOne);
  EXPECT_EQ(FixedRandom(1).Range(1.5, -0.5), Raw(1791095844) * 2 - 0.5);
}

TEST(FixedRandomTest, OnlyAnIntegerRangeWithNoUsableSpanDrawsNothing) {
  FixedRandom random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  // The span is 2^31, one more than an int32 holds, so the lower bound comes back.
  EXPECT_EQ(random.Range(-1, INT32_MAX), -1);
  EXPECT_EQ(random.Range(INT32_MAX, INT32_MIN), INT32_MIN);
  EXPECT_EQ(random.Next(), FirstDrawOfSeedOne);

  random.Initialize(1);
  // Unlike the integer form, the Fix64 form uses up a draw even when both bounds are equal.
  EXPECT_EQ(random.Range(Fix64(5), Fix64(5)), 5);
  EXPECT_NE(random.Next(), FirstDrawOfSeedOne);
}

TEST(FixedRandomTest, TheClockGivesAnotherSeedLater) {
  FixedRandom random;
  const FixedVector3 first = random.InsideUnitSphere();
  // Gives the clock time to move on, since two equal seeds would give equal vectors.
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  random.Initialize();
  EXPECT_FALSE(random.InsideUnitSphere().Equals(first));
}

}  // namespace
