/*
 * Turns the draws of one seeded twister into integers, fixed-point fractions, vectors and ranges.
 * Each draw advances the same state, so results depend on the seed and on the order of calls.
 * Without a given seed, the clock supplies one.
 */
#include "fixedpoint/fixed_random.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Brenmoor::FixedPoint {
namespace {

/// The low bits of the local time, in ticks of 100 ns since the start of the year 1.
std::int32_t ClockSeed() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  constexpr std::chrono::sys_days YearOne = std::chrono::year(1) / 1 / 1;

  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const Ticks ticks = std::chrono::floor<Ticks>(now) - YearOne + std::chrono::seconds(local.tm_gmtoff);
  // Keeping 32 bits makes the seed repeat after 2^32 ticks, about 429 seconds.
  return static_cast<std::int32_t>(ticks.count());
}

}  // namespace

FixedRandom::FixedRandom() : FixedRandom(ClockSeed()) {}

void FixedRandom::Initialize() { Initialize(ClockSeed()); }

FixedRandom::FixedRandom(std::int32_t seed) : _twister(static_cast<std::uint32_t>(seed)) {}

void FixedRandom::Initialize(std::int32_t seed) { InitBySeed(static_cast<std::uint32_t>(seed)); }

void FixedRandom::InitBySeed(std::uint32_t seed) { _twister.seed(seed); }

// Without its lowest bit a 32-bit draw cannot turn negative, which IntegerRange's remainder needs.
std::int32_t FixedRandom::Next() { return static_cast<std::int32_t>(_twister() >> 1); }

// Next() / MaxValue, which for every draw rounds to twice its bits.
Fix64 FixedRandom::NextFix64() { return Fix64::FromRaw(2 * std::int64_t{Next()}); }

// Braces evaluate left to right, so x takes the first draw.
FixedVector2 FixedRandom::InsideUnitCircle() { return {NextFix64(), NextFix64()}; }

FixedVector3 FixedRandom::InsideUnitSphere() { return {NextFix64(), NextFix64(), NextFix64()}; }

Fix64 FixedRandom::Range(Fix64 minValue, Fix64 maxValue) {
  const auto [lower, upper] = std::minmax(minValue, maxValue);
  return lower + NextFix64() * (upper - lower);
}

std::int32_t FixedRandom::IntegerRange(std::int32_t minValue, std::int32_t maxValue) {
  const auto [lower, upper] = std::minmax(minValue, maxValue);
  const auto span = static_cast<std::int32_t>(std::int64_t{upper} - lower);
  // `upper` is left out: from 5 to 8 the span is 3, and a draw of 7 gives 5 + 1. Equal bounds give
  // `lower` without a draw, which also avoids a remainder by zero.
  return span < 1 ? lower : lower + Next() % span;
}

}  // namespace Brenmoor::FixedPoint
