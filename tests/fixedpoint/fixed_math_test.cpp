/*
 * Checks the scalar helpers of FixedMath and the pixel conversions of Fixed64Extensions, where 100
 * pixels make one unit. Much of it concerns which overload a call reaches, since integers,
 * floating-point numbers, Fix64 and the engine's types can convert into one another. The other
 * rows fix the behaviour at reversed, empty, saturating and tied input.
 */
#include "fixedpoint/fixed_math.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "fixedpoint/fixed64_extensions.h"
#include "tests/fixedpoint/expectations.h"

namespace {

using namespace Brenmoor::FixedPoint;
using Pixels = Fixed64Extensions;
using Testing::ExpectRows;
using Testing::Is;
using Testing::Raw;

static_assert(std::is_same_v<decltype(FixedMath::Min(1, 2)), std::int32_t>);

// If a fraction reached the integer overload it would be cut first, and Min(1.5, 2) would give 1.
TEST(FixedMathTest, AFractionIsNeverTakenForAnInteger) {
  ExpectRows({{FixedMath::Min(1.5, 2), 1.5}, {FixedMath::Max(1.5F, 2.5F), 2.5}, {FixedMath::Abs(-0.5), 0.5}});
}

TEST(FixedMathTest, ClampsInterpolatesAndWraps) {
  // Clamp tests the lower bound first, so with reversed bounds 5 becomes 10. The difference in
  // LerpUnclamped saturates, hence the lopsided middle between -2e9 and 2e9. DeltaAngle gives 180
  // and not -180 for a half turn. LerpAngle limits its factor to 1 but doesn't wrap the result:
  // from 350 to 10 is a step of 20, which ends at 370.
  ExpectRows({
      {FixedMath::Deg2Rad, Raw(74961321)},
      {FixedMath::Rad2Deg, Raw(246083499217)},
      {FixedMath::Clamp(5, 10, 0), 10},
      {FixedMath::Clamp01(-0.5), 0},
      {FixedMath::Lerp(0, 10, 2), 10},
      {FixedMath::LerpUnclamped(0, 10, 2), 20},
      {FixedMath::LerpUnclamped(-0.7, 0.2, 1.3), Raw(2018634628)},
      {FixedMath::LerpUnclamped(0.1, 0.7, 1.3), Raw(3779571219)},
      {FixedMath::LerpUnclamped(-2e9, 2e9, 0.5), Raw(-3978248573572612097)},
      {FixedMath::InverseLerp(2, 2, 5), 0},
      {FixedMath::InverseLerp(10, 0, 2.5), 0.75},
      {FixedMath::Repeat(-1, 3), 2},
      {FixedMath::PingPong(4, 3), 2},
      {FixedMath::DeltaAngle(0, 270), -90},
      {FixedMath::DeltaAngle(0, -180), 180},
      {FixedMath::LerpAngle(350, 10, 0.25), 355},
      {FixedMath::LerpAngle(350, 10, 7), 370},
  });
  // A zero length throws here, whereas InverseLerp answers an empty interval with 0.
  EXPECT_THROW(FixedMath::PingPong(1, 0), Platform::DivideByZeroError);
}

TEST(FixedMathTest, ForwardsToTheRightFunctionInTheRightOrder) {
  // Log is the natural logarithm, about 2.3026 for 10. Atan2 takes y first, and the unequal
  // arguments with opposite signs would expose a swap.
  ExpectRows({
      {FixedMath::Log(10), Raw(9889527667)},
      {FixedMath::Log(0.3), Raw(-5171023822)},
      {FixedMath::Log2(10), Raw(14267572527)},
      {FixedMath::Atan2(0.3, -0.7), Raw(11742371687)},
      {FixedMath::Atan2(-0.7, 0.3), Raw(-4995852835)},
  });
}

TEST(FixedMathTest, GivesIntegers) {
  EXPECT_EQ(FixedMath::RoundToInt(3.5), 4);
  EXPECT_EQ(FixedMath::FloorToInt(-0.5), -1);
  EXPECT_EQ(FixedMath::CeilToInt(-0.5), 0);
  // Rounding up saturates instead of wrapping to a negative integer.
  EXPECT_EQ(FixedMath::CeilToInt(Fix64::MaxValue), INT32_MAX);
  EXPECT_EQ(FixedMath::Abs(-3), 3);
  // INT32_MIN has no positive counterpart in 32 bits and comes back unchanged.
  EXPECT_EQ(FixedMath::Abs(INT32_MIN), INT32_MIN);
}

TEST(FixedMathTest, FindsTheExtremesOfAnArray) {
  const std::vector<Fix64> numbers{2, -1.5, 7, 3};
  const std::array integers{-2, -9, -1};
  EXPECT_EQ(FixedMath::Min(numbers), -1.5);
  EXPECT_EQ(FixedMath::Max(numbers), 7);
  EXPECT_EQ(FixedMath::Min(integers), -9);
  EXPECT_EQ(FixedMath::Max(integers), -1);
  // An empty span yields 0, but an absent one throws.
  EXPECT_EQ(FixedMath::Min(std::span<const Fix64>()), 0);
  EXPECT_THROW(FixedMath::Max(std::optional<std::span<const int>>()), Platform::NullReferenceError);
}

TEST(PixelsTest, ScalesNumbersByAHundred) {
  // A hundredth isn't exact in binary: 1 pixel is 42949672.96 raw units and rounds to 42949673,
  // which scales back to four raw units above 1. PixelRoundToUnit rounds to whole pixels first,
  // ties to even, so 150.5 becomes 150 and then 1.5.
  ExpectRows({
      {Pixels::PixelToUnit(-1), Raw(-42949673)},
      {Pixels::UnitToPixel(Raw(42949673)), Raw(4294967300)},
      {Pixels::UnitToPixel(30000000), Fix64::MaxValue},
      {Pixels::PixelRoundToUnit(150.5), 1.5},
      {Pixels::RoundToInt(-2.5), -2},
  });
  EXPECT_EQ(Pixels::PixelToUnitFloat(1), 0.01F);
}

TEST(PixelsTest, ScalesVectorsAndBounds) {
  EXPECT_THAT(Pixels::PixelRoundToUnit({150.5, 49.5, -25.25}), Is(FixedVector3(1.5, 0.5, -0.25)));
  const FixedBounds pixels({100, 200, 0}, {50, 50, 0});
  const FixedBounds units({1, 2, 0}, {0.5, 0.5, 0});
  EXPECT_THAT(Pixels::PixelToUnit(pixels), Is(units));
  EXPECT_THAT(Pixels::UnitToPixel(units), Is(pixels));
}

TEST(PixelsTest, ScalesTheEnginesBoundsBeforeConvertingThem) {
  const Platform::Bounds pixels{{1, 200, 0}, {50, 50, 100}};
  const Platform::Bounds units{{0.01F, 2, 0}, {0.5F, 0.5F, 1}};
  // Dividing in float gives 0.01F, which is exactly 42949672 raw units. Converting first and then
  // dividing would round to 42949673.
  EXPECT_THAT(Pixels::PixelToUnit(pixels), Is(FixedBounds({Raw(42949672), 2, 0}, {0.5, 0.5, 1})));
  EXPECT_THAT(Pixels::UnitToPixel(units), Is(FixedBounds({1, 200, 0}, {50, 50, 100})));
}

}  // namespace
