/*
 * Compares Fix64 bit for bit with a plain reference version of the same functions. Tables pair
 * each function with its reference and the operands it accepts. The parameterised tests try the
 * edge values first and then random operands, and stop at the first difference, printing the raw
 * operands. Operands supplies both kinds, and a separate test aims at the ties of the square root.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "fixedpoint/fix64.h"
#include "tests/fixedpoint/plain_steps.h"
#include "tests/support/matchers.h"

namespace {

namespace Plain = PlainSteps;
using Brenmoor::FixedPoint::Fix64;
using Plain::Raw;

constexpr int Draws = 100'000;

/// Where one route hands over to another: powers of two, quadrants, moduli, and the neighbours of each.
std::vector<Raw> Edges() {
  std::vector<Raw> centres{0, 3 * Plain::PiOver2, 31 * Plain::One, 46341 * Plain::One, 199032864766430};
  // The last shift, by 63, gives the lowest Raw value.
  for (int i = 0; i < 64; ++i) centres.push_back(Raw{1} << i);
  for (int i = 0; i <= 30; ++i) centres.push_back(Plain::LargePi >> i);
  std::vector<Raw> edges;
  for (const Raw centre : centres) {
    // A centre of 8 gives 7, 8 and 9 from the sums and -9, -8 and -7 from the differences. The 100
    // centres make 600 edges. Some steps pass the ends of the range, where the built-in signed
    // operators would be undefined.
    for (const Raw step : {-1, 0, 1})
      edges.insert(edges.end(), {Plain::FastAdd(step, centre), Plain::FastSub(step, centre)});
  }
  return edges;
}

/// Gives other operands for each --gtest_random_seed, so `--gtest_shuffle --gtest_repeat=1000` makes a long run.
class Operands {
 public:
  /// Every length is as likely as any other. Some end in zeros, and some lie near an edge.
  Raw Any() {
    // A quarter of the draws lie near an edge, a quarter have up to 47 low bits cleared, and half
    // are of any length.
    switch (Below(4)) {
      case 0:
        return Plain::FastAdd(edges[Below(edges.size())], Within(17));
      case 1:
        return Within(64) & (Raw{-1} << Below(48));
      default:
        return Within(64);
    }
  }

  /// A second operand. Half the time it brings the product or the quotient to the brink of overflow.
  Raw PartnerOf(Raw x) {
    // Zero has to leave here, because x is a divisor below.
    if (x == 0 || Below(2) == 0) return Any();
    const Raw limit = Below(2) == 0 ? Plain::Max : Plain::Min;
    // The first quotient makes x * y come close to the limit, and the second does the same for x /
    // y. With x = 4 and the upper limit, y is about a quarter of that limit. The added -8 to 7
    // puts the result on either side of overflow.
    return Plain::FastAdd(Below(2) == 0 ? Plain::Divide(limit, x) : Plain::Divide(x, limit), Within(4));
  }

  /// A value of 2^62 or more whose root is all but halfway between two results.
  Raw NearTieOfRoot() {
    // The root stays below 45/32 of 2^47. The square of 45/32 is 2025/1024, just under 2, so the
    // operand stays below 2^63 and fits in a Raw.
    const Raw root = (Raw{1} << 47) + static_cast<Raw>(Below(std::uint64_t{13} << 42));
    // The product root * (root + 1) is a quarter less than the square of root + 1/2, so the exact
    // root is almost at the halfway point. The added -2 to 1 moves it to either side.
    return Plain::FastMul(root, root + 1) + Within(2);
  }

  const std::vector<Raw> edges = Edges();

 private:
  // The bound must not be 0, as it is the divisor.
  std::uint64_t Below(std::uint64_t bound) { return _random() % bound; }

  // Draws a signed value of random length, for bits from 1 to 64. With 4 the shift is 60 to 63, so
  // the result lies between -8 and 7. The arithmetic shift keeps the sign.
  Raw Within(std::uint64_t bits) {
    const std::uint64_t shift = 63 - Below(bits);
    return static_cast<Raw>(_random()) >> shift;
  }

  // Without shuffling the seed is 0, so an ordinary run repeats the same operands.
  std::mt19937_64 _random{
      static_cast<std::uint64_t>(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0)};
};

// The bounds are raw values and both are included. They keep out operands for which the function
// has no result to compare.
struct Unary {
  const char* name;
  Fix64 (*actual)(Fix64);
  Raw (*expected)(Raw);
  Raw least = Plain::Min;
  Raw most = Plain::Max;
};

class UnaryTest : public testing::TestWithParam<Unary> {};

TEST_P(UnaryTest, GivesTheBitsOfThePlainSteps) {
  const Unary& function = GetParam();
  const auto accepts = [&](Raw x) { return x >= function.least && x <= function.most; };
  Operands operands;
  std::vector<Raw> inputs = operands.edges;
  std::erase_if(inputs, [&](Raw x) { return !accepts(x); });
  // The edges that were accepted count towards the total, and refused draws are replaced by new
  // ones.
  while (inputs.size() < Draws) {
    if (const Raw x = operands.Any(); accepts(x)) inputs.push_back(x);
  }
  for (const Raw x : inputs) ASSERT_EQ(function.actual(Fix64::FromRaw(x)).RawValue(), function.expected(x)) << x;
}

// A least value of 1 is the smallest positive raw number, so the logarithms never get zero or
// less.
constexpr Unary Unaries[] = {
    {"Negate", [](Fix64 x) { return -x; }, Plain::Negate},
    {"Abs", Fix64::Abs, Plain::Abs},
    {"FastAbs", Fix64::FastAbs, Plain::FastAbs},
    {"Floor", Fix64::Floor, Plain::Floor},
    {"Ceiling", Fix64::Ceiling, Plain::Ceiling},
    {"Round", Fix64::Round, Plain::Round},
    {"Sqrt", Fix64::Sqrt, Plain::Sqrt, 0},
    {"Log2", Fix64::Log2, Plain::Log2, 1},
    {"Ln", Fix64::Ln, Plain::Ln, 1},
    {"Pow2", Fix64::Pow2, Plain::Pow2},
    {"Sin", Fix64::Sin, Plain::Sin},
    {"FastSin", Fix64::FastSin, Plain::FastSin},
    {"Cos", Fix64::Cos, Plain::Cos},
    {"FastCos", Fix64::FastCos, Plain::FastCos},
    {"Tan", Fix64::Tan, Plain::Tan},
    {"Asin", Fix64::Asin, Plain::Asin, -Plain::One, Plain::One},
    {"Acos", Fix64::Acos, Plain::Acos, -Plain::One, Plain::One},
    {"Atan", Fix64::Atan, Plain::Atan},
};
INSTANTIATE_TEST_SUITE_P(Differential, UnaryTest, testing::ValuesIn(Unaries), Testing::CaseName);

struct Binary {
  const char* name;
  Fix64 (*actual)(Fix64, Fix64);
  Raw (*expected)(Raw, Raw);
  bool (*accepts)(Raw, Raw) = [](Raw, Raw) { return true; };
};

class BinaryTest : public testing::TestWithParam<Binary> {};

TEST_P(BinaryTest, GivesTheBitsOfThePlainSteps) {
  const Binary& function = GetParam();
  // A refused pair counts as agreement, and neither function is called for it.
  const auto agrees = [&](Raw x, Raw y) {
    return !function.accepts(x, y) ||
           function.actual(Fix64::FromRaw(x), Fix64::FromRaw(y)).RawValue() == function.expected(x, y);
  };
  Operands operands;
  // Each edge meets each edge, which makes 360,000 pairs before the random ones start.
  for (const Raw x : operands.edges) {
    for (const Raw y : operands.edges) ASSERT_TRUE(agrees(x, y)) << x << ", " << y;
  }
  for (int i = 0; i < Draws; ++i) {
    const Raw x = operands.Any();
    const Raw y = operands.PartnerOf(x);
    ASSERT_TRUE(agrees(x, y)) << x << ", " << y;
  }
}

// Pow accepts any base with exponent 0, but a zero base needs an exponent of 0 or more, and a
// negative base is refused with any other exponent.
constexpr Binary Binaries[] = {
    {"Add", [](Fix64 x, Fix64 y) { return x + y; }, Plain::Add},
    {"Subtract", [](Fix64 x, Fix64 y) { return x - y; }, Plain::Subtract},
    {"Multiply", [](Fix64 x, Fix64 y) { return x * y; }, Plain::Multiply},
    {"FastMul", Fix64::FastMul, Plain::FastMul},
    {"Divide", [](Fix64 x, Fix64 y) { return x / y; }, Plain::Divide, [](Raw, Raw y) { return y != 0; }},
    {"Pow", Fix64::Pow, Plain::Pow, [](Raw b, Raw exp) { return b > 0 || exp == 0 || (b == 0 && exp > 0); }},
    {"Atan2", Fix64::Atan2, Plain::Atan2},
};
INSTANTIATE_TEST_SUITE_P(Differential, BinaryTest, testing::ValuesIn(Binaries), Testing::CaseName);

// Ordinary random operands would seldom come this close to a tie, so they are built on purpose
// here.
TEST(DifferentialTest, SqrtBreaksNearTiesAtTheTopOfTheRangeAsThePlainStepsDo) {
  Operands operands;
  for (int i = 0; i < Draws; ++i) {
    const Raw x = operands.NearTieOfRoot();
    ASSERT_EQ(Fix64::Sqrt(Fix64::FromRaw(x)).RawValue(), Plain::Sqrt(x)) << x;
  }
}

}  // namespace
