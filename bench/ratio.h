#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

/// Times mean little from one machine to the next, so every goal is a ratio between two pieces of work in one run.
namespace Bench {

template <class Work>
double Seconds(Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  benchmark::ClobberMemory();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// How many times as long `subject` takes as `baseline`. The two run turn about, so that they meet the same noise, and
/// the median is taken. Each should be a batch of work that is long beside a reading of the clock.
template <class Subject, class Baseline>
double RelativeCost(benchmark::State& state, Subject subject, Baseline baseline) {
  std::vector<double> ratios;
  for ([[maybe_unused]] auto iteration : state) {
    const double subjectSeconds = Seconds(subject);
    ratios.push_back(subjectSeconds / Seconds(baseline));
  }
  const auto median = ratios.begin() + std::ssize(ratios) / 2;
  std::ranges::nth_element(ratios, median);
  return *median;
}

inline std::string Times(double ratio) {
  std::ostringstream text;
  text << std::setprecision(3) << ratio << 'x';
  return text.str();
}

inline void Report(benchmark::State& state, double ratio, const char* bound, double goal, bool isMet) {
  state.SetLabel(Times(ratio) + ", goal " + bound + ' ' + Times(goal) + (isMet ? ": met" : ": MISSED"));
}

inline void ReportAtMost(benchmark::State& state, double ratio, double goal) {
  Report(state, ratio, "at most", goal, ratio <= goal);
}

inline void ReportAtLeast(benchmark::State& state, double ratio, double goal) {
  Report(state, ratio, "at least", goal, ratio >= goal);
}

}  // namespace Bench
