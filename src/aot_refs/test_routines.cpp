/*
 * Exercises coroutines and the task pool, with log lines to show the progress. Main_1 and
 * TestAsync hand small coroutines to RunInPool and block for the result, while TestAsync3 awaits
 * LogAround directly and so does not block its caller.
 */
#include <chrono>
#include <cstdint>
#include <string>

#include "aot_refs/ref_types.h"
#include "platform/engine/engine.h"
#include "platform/packages/task_pool.h"
#include "platform/services.h"

namespace AotRefs {

using namespace Platform;
using namespace std::chrono_literals;

namespace {

Task<> LogAround(std::chrono::milliseconds delay) {
  GetEngine().Log("async task 1");
  co_await TaskPool::Delay(delay);
  GetEngine().Log("async task 2");
}

Task<> AwaitTestAsync2() { co_await RefTypes::TestAsync2(); }

Task<> Pause() { co_await TaskPool::Delay(10ms); }

Task<std::int32_t> PauseAndAnswer() {
  co_await TaskPool::Delay(10ms);
  co_return 100;
}

/// Blocks until the pool has run the routine, whose delegate is built once.
template <auto Routine>
auto RunInPool() {
  // Each Routine is its own instance of this template and so has its own static. The delegate is
  // never deleted, so it stays valid through shutdown.
  static const auto& delegate = *new Delegate<decltype(Routine())()>(Routine);
  return TaskPool::Run(delegate).Result();
}

}  // namespace

AsyncVoid RefTypes::TestAsync3() { co_await LogAround(10ms); }

std::int32_t RefTypes::Main_1() {
  GetEngine().Log("hello, native module runtime");
  RunInPool<AwaitTestAsync2>();
  GetEngine().Log("async task end");
  GetEngine().Log("async task end2");
  return 0;
}

// Not a coroutine itself: it passes on the task that LogAround returns.
Task<> RefTypes::TestAsync2() { return LogAround(3000ms); }

void RefTypes::Update() { TestAsync(); }

std::int32_t RefTypes::TestAsync() {
  RunInPool<Pause>();
  // Logs "100", the value that PauseAndAnswer returns.
  GetEngine().Log(std::to_string(RunInPool<PauseAndAnswer>()));
  return 0;
}

}  // namespace AotRefs
