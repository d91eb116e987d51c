#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <random>
#include <vector>

#include "bench/ratio.h"
#include "fixedpoint/fix64.h"
#include "sample/simulation.h"
#include "tests/fixedpoint/plain_steps.h"

namespace {

namespace Plain = PlainSteps;
using Brenmoor::FixedPoint::Fix64;
using Plain::Raw;

constexpr std::size_t OperandCount = 65'536;

/// Reports how many times as fast `library` is as `plain`, over random operands from `least` to `most`.
void Compare(benchmark::State& state, Fix64 least, Fix64 most, double goal, auto library, auto plain) {
  std::mt19937_64 random;
  std::uniform_int_distribution<Raw> distribution(least.RawValue(), most.RawValue());
  std::vector<Raw> operands(OperandCount + 1);
  for (Raw& operand : operands) operand = distribution(random);

  const auto overAllOperands = [&operands](auto operation) {
    return [x = operands.data(), operation] {
      for (std::size_t i = 0; i < OperandCount; ++i) benchmark::DoNotOptimize(operation(x[i], x[i + 1]));
    };
  };
  const auto onRawValues = [library](Raw x, Raw y) { return library(Fix64::FromRaw(x), Fix64::FromRaw(y)).RawValue(); };
  Bench::ReportAtLeast(state, Bench::RelativeCost(state, overAllOperands(plain), overAllOperands(onRawValues)), goal);
}

template <auto Function>
constexpr auto OfFirst = [](auto x, auto) { return Function(x); };

void Multiply(benchmark::State& state) {
  Compare(state, -128, 128, 4, std::multiplies(), [](Raw x, Raw y) { return Plain::Multiply(x, y); });
}

void Divide(benchmark::State& state) {
  Compare(state, -128, 128, 2.5, std::divides(), [](Raw x, Raw y) { return Plain::Divide(x, y); });
}

void Sqrt(benchmark::State& state) { Compare(state, 0, 2048, 12, OfFirst<Fix64::Sqrt>, OfFirst<Plain::Sqrt>); }

void Log2(benchmark::State& state) {
  Compare(state, Fix64::FromRaw(1), 2048, 2.5, OfFirst<Fix64::Log2>, OfFirst<Plain::Log2>);
}

void Sin(benchmark::State& state) {
  Compare(state, -Fix64::PiTimes2, Fix64::PiTimes2, 9, OfFirst<Fix64::Sin>, OfFirst<Plain::Sin>);
}

void Cos(benchmark::State& state) {
  Compare(state, -Fix64::PiTimes2, Fix64::PiTimes2, 9, OfFirst<Fix64::Cos>, OfFirst<Plain::Cos>);
}

void Simulation(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(Sample::Simulate());
}

BENCHMARK(Multiply)->Name("Fix64/Multiply");
BENCHMARK(Divide)->Name("Fix64/Divide");
BENCHMARK(Sqrt)->Name("Fix64/Sqrt");
BENCHMARK(Log2)->Name("Fix64/Log2");
BENCHMARK(Sin)->Name("Fix64/Sin");
BENCHMARK(Cos)->Name("Fix64/Cos");
BENCHMARK(Simulation)->Name("Fix64/Simulation")->Unit(benchmark::kMillisecond);

}  // namespace
