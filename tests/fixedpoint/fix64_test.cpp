/*
 * Pins what Fix64 returns, mostly as tables of exact raw values in which 4294967296 stands for 1.
 * A change in rounding by a single raw unit therefore fails, even where the new result would be
 * closer to the true one. The tests share constants but no mutable state, so their order doesn't
 * matter. They go from conversion and comparison through text and arithmetic to the functions, and
 * end with the arguments that throw.
 */
#include "fixedpoint/fix64.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <limits>

#include "tests/fixedpoint/expectations.h"
#include "tests/support/matchers.h"

namespace {

using Brenmoor::FixedPoint::Fix64;
using Platform::ArgumentOutOfRangeError;
using Platform::Decimal;
using Testing::ExpectRows;
using Testing::Raw;
using Testing::ThrowsExactly;

constexpr Fix64 Max = Fix64::MaxValue;
constexpr Fix64 Min = Fix64::MinValue;
constexpr Fix64 One = Fix64::One;

// Evaluating this at compile time also proves that the operators are constexpr. One / 3 is rounded
// down, so the rounded value is raw 10737418239, one unit below 2.5, and gives 2 without being a
// tie.
static_assert(Fix64::Round((One / 3 + 2) * 1.5 - 1 % Fix64::Two) == 2 && Max * Max == Max);

TEST(Fix64Test, ConvertsFromEveryKindOfNumber) {
  constexpr double Infinity = std::numeric_limits<double>::infinity();
  // Integers wrap, so 2^32 + 3 becomes 3, whereas fractions are cut towards zero: 0.00001 is
  // 42949.67 raw units and gives 42949. The large rows depend on the argument's own type. 8e28
  // times 2^32 exceeds the range of a float and ends like infinity, at Min, but it fits a double
  // and saturates at Max.
  ExpectRows({
      {-1, Raw(-4294967296)},
      {2147483648L, Min},
      {(1LL << 32) + 3, 3},
      {-0.5F, Raw(-2147483648)},
      {Fix64::Epsilon, Raw(42949)},
      {-0.00001, Raw(-42949)},
      {2147483647.5, Raw(INT64_MAX - INT32_MAX)},
      {2147483648.0, Max},
      {-2147483649.0, Min},
      {7e28F, Max},
      {8e28F, Min},
      {8e28, Max},
      {1e299, Min},
      {Infinity, Min},
      {-Infinity, Min},
      {std::numeric_limits<float>::quiet_NaN(), 0},
      {Fix64(Decimal(28, 2)), Raw(1202590842)},
      {Fix64(Decimal(-28, 2)), Raw(-1202590842)},
      {Fix64(Decimal(318309886183790671, 18)), Fix64::PiInv},
      {Fix64(Decimal(636619772367581343, 18)), Fix64::PiOver2Inv},
      {Fix64(Decimal(INT32_MIN)), Min},
  });
  // A Decimal out of range throws, unlike the integers and floating-point numbers above.
  EXPECT_THROW(static_cast<void>(Fix64(Decimal(2147483648))), Platform::OverflowError);
}

TEST(Fix64Test, ConvertsToEveryKindOfNumber) {
  // Conversion to an integer rounds down, not towards zero.
  EXPECT_EQ(static_cast<int>(Fix64(-0.5)), -1);
  EXPECT_EQ(static_cast<long long>(Max), INT32_MAX);
  EXPECT_EQ(static_cast<double>(Fix64::Pi), 3.14159265346825122833251953125);
  // Just above a tie of floats, by less than a double would keep.
  EXPECT_EQ(static_cast<float>(Raw((1LL << 62) + (1LL << 38) + 1)), 0x1.000002p30F);
  EXPECT_EQ(static_cast<Decimal>(Raw(1)), Fix64::Precision);
}

TEST(Fix64Test, ComparesAndHashesByRawValue) {
  EXPECT_EQ(Min.CompareTo(Max), -1);
  EXPECT_EQ(Max.CompareTo(Min), 1);
  EXPECT_TRUE(One.Equals(1));
  EXPECT_TRUE(One.Equals(std::any(One)));
  EXPECT_FALSE(One.Equals(std::any(Max)));
  EXPECT_FALSE(One.Equals(std::any(One.RawValue())));
  EXPECT_FALSE(One.Equals(std::any()));
  // The hash combines the two 32-bit halves by exclusive or, so 1 in both halves cancels to 0.
  EXPECT_EQ(Raw(0x100000001).GetHashCode(), 0);
  EXPECT_EQ(Min.GetHashCode(), INT32_MIN);
}

TEST(Fix64Test, WritesTenFractionDigitsAtMost) {
  EXPECT_EQ(Fix64::NegativeOne.ToString(), "-1");
  EXPECT_EQ(Fix64::Pi.ToString(), "3.1415926535");
  EXPECT_EQ(Fix64::Epsilon.ToString(), "0.0000099998");
  // The stored value is about 0.100000000093, which shows that the tenth digit is rounded and not
  // cut off.
  EXPECT_EQ(Fix64::ZeroPointOne.ToString(), "0.1000000001");
  EXPECT_EQ(Min.ToString(), "-2147483648");
  EXPECT_EQ(Max.ToString("F20"), "2147483647.99999999976716935630");
}

TEST(Fix64Test, ArithmeticSaturatesUnlessItIsFast) {
  // The plain operators stop at Max or Min, while FastAdd and FastSub wrap around. A product
  // rounds down, so Raw(-1) * Raw(1) stays at Raw(-1), but a quotient rounds to nearest: 2 / 3 is
  // 2863311530.67 raw units and gives 2863311531. Min % Raw(-1) needs its row because the same
  // remainder on built-in integers overflows. A remainder by 0 returns the dividend, although a
  // division by 0 throws.
  ExpectRows({
      {Max + 1, Max},
      {Min - 1, Min},
      {-Min, Max},
      {Fix64::FastAdd(Max, Raw(1)), Min},
      {Fix64::FastSub(Min, Raw(1)), Max},
      {Raw(-1) * Raw(1), Raw(-1)},
      {Min * Max, Min},
      {Raw(-4294967297) * Raw(-9223372034702364578), Max},
      {Fix64::Two / 3, Raw(2863311531)},
      {One / Max, Raw(2)},
      {Min / 1, Min},
      {Min / -1, Max},
      {Fix64(-3.5) % 2, -1.5},
      {Fix64(3.5) % -2, 1.5},
      {Min % Raw(-1), 0},
      {Fix64::Pi % 0, Fix64::Pi},
      {Fix64::Round(2.5), 2},
      {Fix64::Round(-1.5), -2},
      {Fix64::Round(Max), Max},
  });
}

TEST(Fix64Test, RootsAndPowersHaveTheirKnownBits) {
  // These are the algorithms' own results, not the ideal ones: Pow(10, 2) is 128 raw units short
  // of 100, and Pow2(0.5) is two below Sqrt(2). Pow(-2, 0) gives 1 because a zero exponent is
  // answered without taking the logarithm, which would refuse the base.
  ExpectRows({
      {Fix64::Sqrt(2), Raw(6074001000)},
      {Fix64::Sqrt(Max), Raw(199032864766430)},
      {Fix64::Sqrt(Raw(6056943969471345916)), Raw(161289727703235)},
      {Fix64::Log2(3), Raw(6807362105)},
      {Fix64::Log2(Max), Raw(133143986175)},
      {Fix64::Ln(2), Raw(2977044471)},
      {Fix64::Pow2(0.5), Raw(6074000998)},
      {Fix64::Pow2(Min), Raw(2)},
      {Fix64::Pow(10, 2), Raw(429496729472)},
      {Fix64::Pow(-2, 0), 1},
  });
}

TEST(Fix64Test, TrigonometryHasItsKnownBits) {
  // Atan(1) is about 0.7854 but Atan2(1, 1) about 0.7895, so neither can replace the other.
  // Tan(PiOver2) is a large finite number and not an error.
  ExpectRows({
      {Fix64::Sin(1), Raw(3614090360)},
      {Fix64::Sin(Max), Raw(-4171745438)},
      {Fix64::Sin(Min), Raw(4171745437)},
      {Fix64::Cos(1), Raw(2320580733)},
      {Fix64::FastSin(1), Raw(3614106321)},
      {Fix64::FastSin(Fix64::PiOver2 - Raw(1)), 1},
      {Fix64::Tan(-1), Raw(-6689015243)},
      {Fix64::Tan(Fix64::PiOver2), Raw(9223372034707423230)},
      {Fix64::Atan(1), Raw(3373259411)},
      {Fix64::Atan(Max), Raw(6746518850)},
      {Fix64::Acos(0.5), Raw(4497679239)},
      {Fix64::Atan2(1, 1), Raw(3391075651)},
      {Fix64::Atan2(-1, -1), Raw(-10101962053)},
  });
}

TEST(Fix64Test, RefusesArgumentsWithNoResult) {
  EXPECT_THROW(One / 0, Platform::DivideByZeroError);
  EXPECT_THROW(Fix64::Pow(0, -1), Platform::DivideByZeroError);
  EXPECT_THAT([] { Fix64::Sqrt(Raw(-1)); }, ThrowsExactly<ArgumentOutOfRangeError>("Negative value passed to Sqrt"));
  const auto throwsAsLn = ThrowsExactly<ArgumentOutOfRangeError>("Non-positive value passed to Ln");
  EXPECT_THAT([] { Fix64::Log2(0); }, throwsAsLn);
  // A negative base is refused even with a whole exponent, and with the message of Ln.
  EXPECT_THAT([] { Fix64::Pow(-2, 2); }, throwsAsLn);
  const auto namesX =
      testing::Throws<ArgumentOutOfRangeError>(Property(&ArgumentOutOfRangeError::ParamName, testing::StrEq("x")));
  // One raw unit past 1 is the smallest argument that Acos must refuse.
  EXPECT_THAT([] { Fix64::Acos(One + Raw(1)); }, namesX);
  EXPECT_THAT([] { Fix64::Asin(-One - Raw(1)); }, namesX);
}

}  // namespace
