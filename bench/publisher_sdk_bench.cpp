#include <benchmark/benchmark.h>
#include <malloc.h>

#include <climits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/ratio.h"
#include "host/desktop_engine.h"
#include "platform/services.h"
#include "publisher_sdk/base/quor_sdk_json_mapper.h"
#include "publisher_sdk/modules/combine/quor_combine.h"

namespace {

using QuorSDK::QuorSDKJsonMapper;

constexpr int Replies = 200;

const Platform::Text LoginReply =
    R"({"status":"0","message":"登录成功","data":{"uuid":"100238471","open_id":"6f1c2a9e04b7d3585c21",)"
    R"("token":"c2a9e04b7d3585c216f1c2a9e04b7d3585c216f1","user_id":"83920117","union_id":"u-04b7d3585c216f1c",)"
    R"("channel_id":"1001","identity_birthday":"19900517","identity_age":"36","payment_code":"store",)"
    R"("passport_code":"publisher"}})";

void Parse(const Platform::Text& json, int times) {
  for (int i = 0; i < times; ++i) benchmark::DoNotOptimize(QuorSDKJsonMapper::ToObject(json));
}

std::string ObjectOf(int keys) {
  std::string json = "{";
  for (int i = 0; i < keys; ++i) json += "\"key" + std::to_string(100'000 + i) + "\":1,";
  json.back() = '}';
  return json;
}

void LoginReplyAgainstNlohmann(benchmark::State& state) {
  const auto strictly = [] {
    for (int i = 0; i < Replies; ++i) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(*LoginReply));
  };
  Bench::ReportAtMost(state, Bench::RelativeCost(state, [] { Parse(LoginReply, Replies); }, strictly), 1);
}
BENCHMARK(LoginReplyAgainstNlohmann)->Iterations(300);

/// The engine's queue and its frame are counted in.
void LoginReplyToItsActionAgainstParsingAlone(benchmark::State& state) {
  const auto engine = std::make_shared<Host::DesktopEngine>(Host::DesktopEngine::Settings{});
  Platform::Install({.engine = engine});
  benchmark::IterationCount logins = 0;
  auto& callback = QuorCombine::QuorCombineBridge::Instance().QuorCombineLoginCallback;
  callback.emplace([&](const auto&) { ++logins; }, nullptr, nullptr);

  const auto deliver = [&] {
    for (int i = 0; i < Replies; ++i) {
      engine->PostMessage("QuorCombineBridgeCallback", "QuorCombineLoginCallback", LoginReply);
      engine->RunFrame();
    }
  };
  Bench::ReportAtMost(state, Bench::RelativeCost(state, deliver, [] { Parse(LoginReply, Replies); }), 2);
  if (logins != state.iterations() * Replies) state.SkipWithError("a reply did not reach its action");
  callback.reset();
}
BENCHMARK(LoginReplyToItsActionAgainstParsingAlone)->Iterations(300);

double KeyOfAHugeObjectAgainstKeyOfASmallOne(benchmark::State& state) {
  const Platform::Text huge = ObjectOf(100'000);
  const Platform::Text small = ObjectOf(1'000);
  return Bench::RelativeCost(state, [&] { Parse(huge, 1); }, [&] { Parse(small, 100); });
}

/// Left to itself, the allocator gives the huge object's pages back after each run, and keeps the small one's. Much of
/// this ratio is therefore the price of a page fault.
void HugeObjectOnFreshPagesAgainstSmallOnWarm(benchmark::State& state) {
  state.SetLabel(Bench::Times(KeyOfAHugeObjectAgainstKeyOfASmallOne(state)) + ", no goal");
}
BENCHMARK(HugeObjectOnFreshPagesAgainstSmallOnWarm)->Iterations(20);

/// The reader's own work. It comes last, because the allocator cannot be set back.
void HugeObjectAgainstSmallBothOnWarmPages(benchmark::State& state) {
  if (mallopt(M_MMAP_MAX, 0) == 0 || mallopt(M_TRIM_THRESHOLD, INT_MAX) == 0) {
    return state.SkipWithError("the allocator will not keep its memory");
  }
  Bench::ReportAtMost(state, KeyOfAHugeObjectAgainstKeyOfASmallOne(state), 3);
}
BENCHMARK(HugeObjectAgainstSmallBothOnWarmPages)->Iterations(20);

}  // namespace
