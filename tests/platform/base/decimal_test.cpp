/*
 * Pins down the arithmetic, comparison, conversion and formatting of a decimal number made of a
 * sign, a 96-bit integer and a scale of up to 28 places. Most expected values sit on a boundary: a
 * half to round, the last digit that fits, or the first value that doesn't. Arithmetic and
 * formatting round halves differently, so the two sets of expectations can't be merged.
 */
#include "platform/base/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Platform::Decimal;

// The integer has its 96 bits set and no decimal places: 79228162514264337593543950335.
constexpr Decimal Largest(false, UINT32_MAX, UINT64_MAX, 0);

TEST(DecimalTest, KeepsTheDigitsThatFitAndRoundsHalvesToEven) {
  EXPECT_EQ((Decimal(-2) / Decimal(3)).ToString("F28"), "-0.6666666666666666666666666667");
  EXPECT_EQ((Decimal(70) / Decimal(9)).ToString("F28"), "7.7777777777777777777777777778");
  // With 28 places the integer would be 888...889 in 29 digits, more than Largest, so one place is
  // given up and F28 pads with a zero. The quotient 7.77... above still fits.
  EXPECT_EQ((Decimal(80) / Decimal(9)).ToString("F28"), "8.8888888888888888888888888890");
  // The exact product is 2.5 units of the last place and goes to the even 2; next, -3.5 goes to
  // -4. In the two lines after that the result is slightly over 2.5, so it must go up to 3.
  EXPECT_EQ(Decimal(5, 28) * Decimal(5, 1), Decimal(2, 28));
  EXPECT_EQ(Decimal(7, 28) * Decimal(-5, 1), Decimal(-4, 28));
  EXPECT_EQ(Decimal(5, 28) * Decimal(5001, 4), Decimal(3, 28));
  EXPECT_EQ(Decimal(5, 28) / Decimal(19999, 4), Decimal(3, 28));
  EXPECT_EQ(Largest / Decimal(false, UINT32_MAX, UINT64_MAX, 28), Decimal(100'000'000'000'000) / Decimal(1, 14));
}

TEST(DecimalTest, ComparesByValue) {
  EXPECT_EQ(Decimal(150, 2), Decimal(15, 1));
  // A zero reached with a negative sign must still equal plain zero.
  EXPECT_EQ(Decimal(-1) * Decimal(), Decimal());
  EXPECT_LT(Decimal(-2), Decimal(-15, 1));
  EXPECT_LT(Decimal(-2), Decimal(1, 28));
  EXPECT_GT(Largest, Decimal(INT64_MAX));
}

TEST(DecimalTest, TruncatesToAnIntegerAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(Decimal(-19, 1).ToInt64(), -1);
  EXPECT_EQ(Decimal(INT64_MIN).ToInt64(), INT64_MIN);
  // Negating INT64_MIN gives 2^63, one more than INT64_MAX.
  EXPECT_THROW((Decimal(INT64_MIN) * Decimal(-1)).ToInt64(), Platform::OverflowError);
  EXPECT_THROW(Largest * Decimal(11, 1), Platform::OverflowError);
  EXPECT_THROW(Largest / Decimal(), Platform::DivideByZeroError);
  EXPECT_THROW(Decimal(1, 29), Platform::ArgumentOutOfRangeError);
}

TEST(DecimalTest, FormatsByPattern) {
  // Patterns round halves away from zero: -1.25 gives -1.3 and 2.5 gives 3. A value that rounds to
  // zero loses its minus sign, and a zero between two placeholders forces the digits from there to
  // the point, hence "000.50".
  const struct {
    Decimal value;
    const char* format;
    const char* text;
  } cases[] = {
      {Decimal(-125, 2), "0.#", "-1.3"}, {Decimal(9996, 3), "0.##", "10"},     {Decimal(-4, 3), "0.00", "0.00"},
      {Decimal(5, 1), "#.##", ".5"},     {Decimal(5, 1), "0#0.#0#", "000.50"}, {Decimal(), "#", ""},
      {Decimal(25, 1), "F0", "3"},       {Decimal(1200), "F2", "1200.00"},     {Decimal(5, 3), "0.###", "0.005"},
  };
  for (const auto& [value, format, text] : cases) EXPECT_EQ(value.ToString(format), text) << format;
  for (const char* format : {"", "F", "F-1", "F2x", "F100", "N2", "#,##0"}) {
    EXPECT_THROW(Decimal(1).ToString(format), Platform::FormatError) << format;
  }
}

}  // namespace
