/*
 * Tests the reference holders and the asynchronous routines by what they leave behind: log lines,
 * error messages, elapsed time and threads. Taking the log also empties it, so a second look shows
 * only newer lines. Times are checked only from below, so a slow machine does not fail them. The
 * last test installs its own engine, in order to make a log call throw.
 */
#include "aot_refs/ref_types.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>
#include <vector>

#include "aot_refs/aot_generic_references.h"
#include "aot_refs/lambdas.h"
#include "aot_refs/my_comparer.h"
#include "aot_refs/my_state_machine.h"
#include "aot_refs/type_arguments.h"
#include "platform/engine/color.h"
#include "platform/packages/task_pool.h"
#include "tests/support/engine_fixture.h"

namespace AotRefs {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Platform::Delegate;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using RefTypesTest = Testing::EngineFixture;

// The sizes and the zero value are fixed here; the test of Lambdas::Default relies on A being the
// default.
static_assert(sizeof(ByteEnum) == 1 && ByteEnum() == ByteEnum::A && static_cast<int>(ByteEnum::B) == 1);
static_assert(sizeof(IntEnum) == 4 && IntEnum() == IntEnum::A && static_cast<int>(IntEnum::B) == 1);

// The emulator that runs the arm64 tests adds one.
#ifdef __aarch64__
constexpr int OwnThreads = 2;
#else
constexpr int OwnThreads = 1;
#endif

// Linux keeps one entry in this directory for each thread of the process; the empty braces make
// the end iterator.
auto ThreadCount() { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); }

TEST(Placeholders, CompareAllEqualAndImplementNothing) {
  // A real ordering would tell 1 from 2, so zero shows that the values are ignored.
  Types<int32_t, int64_t, float, double>::ForEach([]<class T> { EXPECT_EQ(MyComparer<T>().Compare(1, 2), 0); });
  EXPECT_EQ(MyComparer<Object>().Compare(std::make_shared<int>(), nullptr), 0);
  EXPECT_THROW(MyStateMachine().MoveNext(), Platform::NotImplementedError);
  EXPECT_THROW(MyStateMachine().SetStateMachine(nullptr), Platform::NotImplementedError);
}

TEST(Lambdas, AnswerTheDefaultOrTrueOrTheirArgument) {
  // B goes in so that A can only be the default and not the argument handed back.
  EXPECT_EQ(Lambdas::Default<Delegate<IntEnum(IntEnum)>>()(IntEnum::B), IntEnum::A);
  EXPECT_EQ(Lambdas::Default<Delegate<Platform::Color()>>()(), (Platform::Color{0, 0, 0, 0}));
  EXPECT_FALSE(Lambdas::Default<Platform::Predicate<int32_t>>()(0));
  EXPECT_TRUE(Lambdas::True<Platform::Predicate<int32_t>>()(0));
  // Shared pointers compare by address, so the result must hold the very same object, not an equal
  // one.
  const std::pair<int32_t, Object> pair(7, std::make_shared<int>());
  EXPECT_EQ((Lambdas::Same<std::pair<int32_t, Object>>()(pair)), pair);
}

TEST_F(RefTypesTest, InASceneTheStartHookFailsOnceAndEveryFrameLogs100) {
  const auto object = engine->CreateObject("references");
  object->AddComponent<RefTypes>();
  object->AddComponent<AOTGenericReferences>().RefMethods();
  engine->RunFrame();
  engine->RunFrame();
  // One error in two frames shows that the hook is not tried again, and the two log lines that its
  // failure does not stop the frame updates.
  EXPECT_THAT(engine->TakeErrorMessages(), ElementsAre("'original' must not be null"));
  EXPECT_THAT(engine->TakeLog(), ElementsAre("100", "100"));
  // The failed hook has added no object to the scene.
  EXPECT_EQ(engine->ObjectCount(), 1U);
  EXPECT_EQ(object->components().size(), 2U);
}

TEST_F(RefTypesTest, TheAsyncTaskFamilyEndsAtTheNullList) {
  RefTypes().RefFrameTasks();
  const auto errors = engine->TakeErrorMessages();
  // Must stop the test on failure, since back() below needs a list that is not empty. Nine of
  // these and the final message make the exact total of ten.
  ASSERT_THAT(errors, Contains("the delegate is null").Times(9));
  EXPECT_EQ(errors.size(), 10U);
  EXPECT_EQ(errors.back(), "the list of tasks is null");
}

TEST_F(RefTypesTest, TestAsyncStartsThePoolAndWaitsForTwoDelays) {
  const auto threads = ThreadCount();
  // Counts on a process in which no earlier test has left pool threads running.
  EXPECT_LE(threads, OwnThreads);

  const auto start = Clock::now();
  EXPECT_EQ(RefTypes::TestAsync(), 0);
  EXPECT_GE(Clock::now() - start, 20ms);
  EXPECT_THAT(engine->TakeLog(), ElementsAre("100"));
  EXPECT_GT(ThreadCount(), threads);
}

TEST_F(RefTypesTest, AnyNumberOfPoolJobsMayBlockOnTestAsync) {
  const Delegate<Platform::Task<int>()> job([]() -> Platform::Task<int> { co_return RefTypes::TestAsync(); });
  // Each job blocks its thread on a routine that itself needs the pool. With a fixed number of
  // threads, 200 such jobs could wait for one another for ever.
  std::vector<Platform::Task<int>> tasks(200);
  for (auto& task : tasks) task = Platform::TaskPool::Run(job);
  for (const auto& task : tasks) task.Result();
  // All lines are equal, so the order in which the jobs finish does not matter.
  EXPECT_EQ(engine->TakeLog(), std::vector<std::string>(200, "100"));
}

TEST_F(RefTypesTest, Main1LogsInOrderAroundItsDelay) {
  const auto start = Clock::now();
  EXPECT_EQ(RefTypes::Main_1(), 0);
  // The routine blocks through its delay, so this test takes at least three seconds.
  EXPECT_GE(Clock::now() - start, 3s);
  EXPECT_THAT(engine->TakeLog(), ElementsAre("hello, native module runtime", "async task 1", "async task 2",
                                             "async task end", "async task end2"));
}

TEST_F(RefTypesTest, TestAsync2ReturnsAtItsDelay) {
  const auto task = RefTypes::TestAsync2();
  // The routine runs on the caller up to its delay, so its first line is logged although the task
  // is unfinished.
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_THAT(engine->TakeLog(), ElementsAre("async task 1"));
  task.Result();
  EXPECT_THAT(engine->TakeLog(), ElementsAre("async task 2"));
}

TEST_F(RefTypesTest, TestAsync3GoesOnByItself) {
  const auto start = Clock::now();
  RefTypes::TestAsync3();
  auto log = engine->TakeLog();
  // Ends the test if the first line is absent, as the loop below waits for two lines without a
  // time limit.
  ASSERT_THAT(log, Contains("async task 1"));
  while (log.size() < 2) {
    std::this_thread::yield();
    // The routine gives back nothing to wait for, so the log is the only sign of its end; the new
    // lines are added to those already taken.
    for (auto& line : engine->TakeLog()) log.push_back(std::move(line));
  }
  EXPECT_GE(Clock::now() - start, 10ms);
  EXPECT_THAT(log, ElementsAre("async task 1", "async task 2"));
  EXPECT_THAT(engine->TakeErrors(), IsEmpty());
}

// Its process, with whatever sanitizer watches it, must end well.
TEST_F(RefTypesTest, TheProcessMayExitWhileARoutineWaits) {
  // Both routines are still at their delays when the test returns, and nothing waits for them.
  RefTypes::TestAsync3();
  EXPECT_FALSE(RefTypes::TestAsync2().IsCompleted());
}

TEST(RefTypesErrors, GoToTheWaiterOrElseToTheEngine) {
  struct MuteEngine : Host::DesktopEngine {
    MuteEngine() : DesktopEngine({}) {}
    void Log(std::string_view message) override {
      // Each of the three routines below logs this line, so each fails at that point; Main_1's
      // greeting before it still passes.
      if (message == "async task 1") throw Platform::IoError("the log is full");
    }
    void LogException(const std::exception_ptr& error) override { errors.push_back(Platform::Describe(error)); }

    std::vector<std::string> errors;
  };
  const auto engine = std::make_shared<MuteEngine>();
  Platform::Install({.engine = engine});

  const auto task = RefTypes::TestAsync2();
  // The task keeps the error until its result is asked for.
  EXPECT_THROW(task.Result(), Platform::IoError);
  EXPECT_THROW(RefTypes::Main_1(), Platform::IoError);
  // Both errors went to a caller, so the engine must have heard of neither.
  EXPECT_THAT(engine->errors, IsEmpty());
  RefTypes::TestAsync3();
  // TestAsync3 has no waiter, so its error goes to the engine. It throws before its first wait, so
  // the error is already there when the call returns.
  EXPECT_THAT(engine->errors, ElementsAre("the log is full"));
}

}  // namespace
}  // namespace AotRefs
