#include <memory>
#include <type_traits>

#include "aot_refs/my_state_machine.h"
#include "aot_refs/ref_types.h"
#include "aot_refs/type_arguments.h"
#include "platform/engine/engine.h"
#include "platform/packages/async_builder.h"
#include "platform/services.h"

namespace AotRefs {

using namespace Platform;

namespace {

using Machine = std::shared_ptr<MyStateMachine>;

template <class Routine, class Awaiter>
AsyncBuilder<Routine> Build(const Machine& machine) {
  using Value = typename Routine::Value;
  auto builder = AsyncBuilder<Routine>::Create();
  builder.Start(machine);
  builder.AwaitUnsafeOnCompleted(Awaiter(), machine);
  builder.SetException(nullptr);
  // The list has no set-result over the 64-bit integers.
  if constexpr (std::is_void_v<Value>) {
    builder.SetResult();
  } else if constexpr (!std::is_same_v<Value, int64_t> && !std::is_same_v<Value, uint64_t>) {
    builder.SetResult(Value());
  }
  return builder;
}

template <class Builder>
void LogBoxed(const Builder& builder) {
  GetEngine().Log(Objects::ToString(std::make_shared<Builder>(builder)));
}

}  // namespace

void RefTypes::RefAsyncMethod() {
  const auto machine = std::make_shared<MyStateMachine>();
  Types<void, bool, int32_t, int64_t, float, double, Object, IntEnum, ByteEnum>::ForEach(
      [&]<class T> { Build<Task<T>, Task<>>(machine); });
  LogBoxed(Build<AsyncVoid, Task<>>(machine));
}

void RefTypes::RefFrameTaskBuilders() {
  const auto machine = std::make_shared<MyStateMachine>();
  Types<void, bool, uint8_t, Bytes, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double, Object,
        IntEnum, ByteEnum>::ForEach([&]<class T> { Build<FrameTask<T>, FrameTask<T>>(machine); });
  LogBoxed(Build<FireAndForget, FrameTask<>>(machine));
}

}  // namespace AotRefs
