#include <optional>
#include <tuple>
#include <vector>

#include "aot_refs/ref_types.h"
#include "aot_refs/type_arguments.h"
#include "platform/packages/frame_loop.h"
#include "platform/packages/frame_tasks.h"

namespace AotRefs {

using namespace Platform;

namespace {

using ValueKinds = Types<bool, uint8_t, Bytes, int32_t, int64_t, float, double, Object>;
using TimeoutKinds = ValueKinds::With<std::tuple<uint8_t, int32_t>, std::tuple<bool, int32_t>, Array<Object>>;

template <class T>
void ConvertAndForget(const FrameTask<T>& task) {
  FrameTasks::ContinueWith(FrameTasks::AsFrameTask(FrameTasks::AsTask(task), true), {}).Forget();
}

/// Awaits `start<T>()` for each type in turn.
template <class T, class... Rest>
FrameTask<> AwaitEach(Types<T, Rest...> /*kinds*/, auto start) {
  co_await start.template operator()<T>();
  if constexpr (sizeof...(Rest) > 0) co_await AwaitEach(Types<Rest...>(), start);
}

constexpr auto WhenAllOfNull = []<class T> { return FrameTasks::WhenAll<T>(std::nullopt); };
constexpr auto WhenAnyOfNull = []<class T> { return FrameTasks::WhenAny<T>(std::nullopt); };

}  // namespace

AsyncVoid RefTypes::RefFrameTasks() {
  const std::vector<FrameTask<>> noTasks;

  TimeoutKinds::ForEach([]<class T> {
    const auto flagged = FrameTasks::TimeoutWithoutException(FrameTask<T>(), TimeSpan::zero());
    const auto limited = FrameTasks::Timeout(flagged, TimeSpan::zero());
    FrameTasks::ToAsyncLazy(FrameTasks::AttachExternalCancellation(limited, nullptr)).GetAwaiter();
  });
  ValueKinds::ForEach([]<class T> { ConvertAndForget(FrameTasks::FromResult(T())); });
  ConvertAndForget(FrameTasks::WhenAll(noTasks));

  co_await AwaitEach(ValueKinds(), WhenAllOfNull);
  co_await FrameTasks::WhenAny(noTasks);
  co_await AwaitEach(ValueKinds(), WhenAnyOfNull);
  co_await FrameLoop::Yield();
  co_await FrameLoop::Delay(TimeSpan::max());
  co_await FrameLoop::Delay(1);
  co_await FrameLoop::NextFrame();

  Types<bool, uint8_t, int32_t, Object>::ForEach([]<class T> { CompletionSource<T>(); });
}

}  // namespace AotRefs
