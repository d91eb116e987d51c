#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdint>

#include "bench/ratio.h"
#include "network/kcp/kcp.h"

namespace {

using Game::Network::Kcp;

void WrapperAgainstFunctionPointer(benchmark::State& state) {
  constexpr int Calls = 100'000;
  void* kcp = Kcp::KcpCreate(1, nullptr);
  auto* entry = reinterpret_cast<std::int32_t (*)(void*)>(dlsym(dlopen("libkcp.so", RTLD_NOW), "ikcp_waitsnd"));
  const auto throughWrapper = [&] {
    for (int i = 0; i < Calls; ++i) benchmark::DoNotOptimize(Kcp::KcpWaitsnd(kcp));
  };
  const auto throughPointer = [&] {
    for (int i = 0; i < Calls; ++i) benchmark::DoNotOptimize(entry(kcp));
  };
  Bench::ReportAtMost(state, Bench::RelativeCost(state, throughWrapper, throughPointer), 3);
  Kcp::KcpRelease(kcp);
}
BENCHMARK(WrapperAgainstFunctionPointer);

}  // namespace
