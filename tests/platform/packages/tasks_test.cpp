/*
 * Exercises work that runs on pool threads and frame tasks whose waits end as the engine runs
 * frames. The pool tests block in Result() on ordinary threads, while the fixture tests step time
 * by hand with engine->RunFrame() and compare what is complete before and after. A
 * CompletionSource plays the outside event, so a test picks the exact moment at which a wait can
 * end. The last test joins both halves by bringing a pool task back to the thread that runs the
 * frames.
 */
#include <gmock/gmock.h>

#include <map>
#include <thread>

#include "platform/packages/async_builder.h"
#include "platform/packages/frame_tasks.h"
#include "platform/packages/task_pool.h"
#include "tests/support/engine_fixture.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using ThreadId = std::thread::id;

using TasksTest = Testing::EngineFixture;

Task<ThreadId> ThisThread() { co_return std::this_thread::get_id(); }

Task<int> AnswerLater() {
  co_await TaskPool::Delay(1ms);
  co_return 1;
}

// Holds its pool thread in Result() while a second routine has to start and wait 1 ms, so a pool
// unable to run new work beside blocked threads would hang here.
Task<int> BlockOnThePool() { co_return TaskPool::Run<int>({AnswerLater}).Result(); }

// The id is read after the await, so it names the thread that resumed the coroutine and not the
// one that called it.
FrameTask<ThreadId> ThreadAfter(FrameTask<> task) {
  co_await task;
  co_return std::this_thread::get_id();
}

TEST(TaskPool, NeverRunsARoutineOnItsCaller) {
  for (int i = 0; i < 500; ++i) ASSERT_NE(TaskPool::Run<ThreadId>({ThisThread}).Result(), std::this_thread::get_id());
  // The statement covers both calls, so the error for an empty routine may come from Run or from
  // Result.
  EXPECT_THROW(TaskPool::Run<int>({}).Result(), NullReferenceError);
}

TEST(TaskPool, ServesManyCallersAndRoutinesThatBlock) {
  std::vector<std::thread> callers(6);
  for (auto& caller : callers) {
    caller = std::thread([] {
      // Up to six outer routines block at once, and each needs another thread for its inner one.
      for (int i = 0; i < 50; ++i) EXPECT_EQ(TaskPool::Run<int>({BlockOnThePool}).Result(), 1);
    });
  }
  for (auto& caller : callers) caller.join();
}

TEST(TaskPool, AShortDelayOvertakesALongOne) {
  // Started first and still pending when the 1 ms delay ends: delays finish by due time, not in
  // the order they were started.
  const auto hour = TaskPool::Delay(1h);
  TaskPool::Delay(1ms).Result();
  EXPECT_FALSE(hour.IsCompleted());
  EXPECT_THROW(TaskPool::Delay(-1ms), ArgumentOutOfRangeError);
}

TEST_F(TasksTest, ABuilderDrivesAStateMachineToItsResult) {
  // Does by hand what a coroutine does: MoveNext either sets the result or asks to be called again
  // when the input is done. Start finds the input pending, and TrySetResult(21) brings the second
  // call, which sets 2 * 21 = 42. Because of shared_from_this(), a shared_ptr must own the machine
  // before Start.
  struct Doubler : std::enable_shared_from_this<Doubler> {
    void MoveNext() {
      if (input.task().IsCompleted()) return builder.SetResult(2 * input.task().Result());
      builder.AwaitUnsafeOnCompleted(input.task(), shared_from_this());
    }

    CompletionSource<int> input;
    AsyncBuilder<FrameTask<int>> builder;
  };
  const auto machine = std::make_shared<Doubler>();
  machine->builder.Start(machine);
  // Result() on a pending frame task throws at once, where the pool's Result() blocks.
  EXPECT_THROW(machine->builder.task().Result(), InvalidOperationError);
  machine->input.TrySetResult(21);
  EXPECT_EQ(machine->builder.task().Result(), 42);

  // AsyncVoid leaves no task to read the exception from, so the engine's error messages are where
  // it must turn up.
  AsyncBuilder<AsyncVoid>::Create().SetException(std::make_exception_ptr(IoError("unwatched")));
  EXPECT_THAT(engine->TakeErrorMessages(), ElementsAre("unwatched"));
}

TEST_F(TasksTest, ACompletionOutlivesTheContinuationThatDropsItsSource) {
  std::map<int, CompletionSource<int>> requests;
  // The captures live in the closure, not in the coroutine frame, so awaitReply has to outlive the
  // coroutine it starts.
  const auto awaitReply = [&]() -> FrameTask<int> {
    const int reply = co_await requests[1].task();
    requests.erase(1);
    co_return reply;
  };
  const auto reply = awaitReply();
  requests[1].task().Forget();
  // The waiting coroutine resumes inside this call and erases the map entry, so TrySetResult must
  // finish and return true after its own source is gone.
  EXPECT_TRUE(requests[1].TrySetResult(7));
  EXPECT_EQ(reply.Result(), 7);
}

TEST_F(TasksTest, TheFrameLoopRefusesAnotherThread) {
  std::thread([] {
    EXPECT_THROW(FrameLoop::Yield(), InvalidOperationError);
    EXPECT_THROW(FrameLoop::NextFrame(), InvalidOperationError);
  }).join();
  // The refused calls must not leave an object behind in the engine either.
  EXPECT_EQ(engine->ObjectCount(), 0U);
}

TEST_F(TasksTest, NextFrameTakesOneFrameWhereverItBegins) {
  struct Looper : Component {
    FireAndForget Loop() {
      for (; turns < 3; ++turns) co_await FrameLoop::NextFrame();
    }
    void Update() override {
      if (!std::exchange(hasBegun, true)) Loop();
    }

    bool hasBegun = false;
    int turns = 0;
  };
  // One is updated before the waits are looked at, and one after.
  const auto& early = engine->CreateObject("early")->AddComponent<Looper>();
  // The first use of the frame loop falls between the two objects on purpose; moved elsewhere,
  // both would be updated on the same side of the waits.
  FrameLoop::Yield();
  const auto& late = engine->CreateObject("late")->AddComponent<Looper>();
  // The first frame only begins the loops, so 0 turns are expected after it, then 1, 2 and 3.
  for (int frame = 0; frame <= 3; ++frame) {
    engine->RunFrame();
    EXPECT_EQ(early.turns, frame);
    EXPECT_EQ(late.turns, frame);
  }
}

TEST_F(TasksTest, FrameWaitsEndInTheirFrame) {
  bool isBusy = true;
  const auto yield = FrameLoop::Yield();
  const auto nextFrame = FrameLoop::NextFrame();
  const auto idle = FrameLoop::WaitWhile({[&] { return isBusy; }});
  // The due time of the longest possible span must not wrap round into the past and end the wait.
  const auto never = FrameLoop::Delay(TimeSpan::max());
  const auto hour = FrameLoop::WaitForSeconds(3600);
  const auto completed = [&] {
    return std::vector{yield.IsCompleted(), nextFrame.IsCompleted(), idle.IsCompleted(),
                       never.IsCompleted() || hour.IsCompleted()};
  };
  EXPECT_THAT(completed(), ElementsAre(false, false, false, false));
  engine->RunFrame();
  EXPECT_THAT(completed(), ElementsAre(true, true, false, false));
  isBusy = false;
  // Waits must live through a change of scene: idle still ends in the next frame, and the two long
  // delays stay pending.
  engine->ChangeScene();
  engine->RunFrame();
  EXPECT_THAT(completed(), ElementsAre(true, true, true, false));
}

TEST_F(TasksTest, AWaitEndsByValueOrTimeOrCancellation) {
  const CompletionSource<int> source;
  const auto flag = std::make_shared<std::atomic<bool>>(true);
  const auto flagged = FrameTasks::TimeoutWithoutException(source.task(), 0s);
  const auto failed = FrameTasks::Timeout(source.task(), 0s);
  const auto cancelled = FrameTasks::AttachExternalCancellation(source.task(), flag);
  auto patient = FrameTasks::ToAsyncLazy(FrameTasks::TimeoutWithoutException(source.task(), 1h));
  // The source is still pending in this frame, so the two timeouts of 0s and the raised flag end
  // their waits without a value. The 7 set afterwards reaches only patient.
  engine->RunFrame();
  source.TrySetResult(7);
  engine->RunFrame();
  EXPECT_EQ(flagged.Result(), std::tuple(true, 0));
  EXPECT_THROW(failed.Result(), TimeoutError);
  EXPECT_THROW(cancelled.Result(), CancelledError);
  EXPECT_EQ(patient.GetAwaiter().Result(), std::tuple(false, 7));
}

TEST_F(TasksTest, TasksCombineAndContinue) {
  const CompletionSource<int> slow;
  const std::vector tasks{slow.task(), FrameTasks::FromResult(2)};
  const auto all = FrameTasks::WhenAll<int>(tasks);
  int seen = 0;
  FrameTasks::ContinueWith(slow.task(), {[&](int value) {
                             seen = value;
                             return FrameTask<>();
                           }});
  // The pair is index and value: task 1 was ready with 2. WhenAll, by contrast, waits for both and
  // keeps the input order, although the first task finishes last.
  EXPECT_EQ(FrameTasks::WhenAny<int>(tasks).Result(), std::tuple(1, 2));
  EXPECT_FALSE(all.IsCompleted());
  slow.TrySetResult(1);
  EXPECT_THAT(all.Result(), ElementsAre(1, 2));
  EXPECT_EQ(seen, 1);
  EXPECT_THROW(FrameTasks::WhenAny(std::vector<FrameTask<>>()).Result(), ArgumentError);
}

TEST_F(TasksTest, APoolTaskComesBackToTheMainThread) {
  const auto thread = ThreadAfter(FrameTasks::AsFrameTask(TaskPool::Delay(20ms), true));
  while (!thread.IsCompleted()) engine->RunFrame();
  EXPECT_EQ(FrameTasks::AsTask(thread).Result(), std::this_thread::get_id());
}

}  // namespace
}  // namespace Platform
