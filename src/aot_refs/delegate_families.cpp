#include <utility>

#include "aot_refs/lambdas.h"
#include "aot_refs/ref_types.h"
#include "aot_refs/type_arguments.h"
#include "platform/engine/animator_state.h"
#include "platform/engine/geometry.h"
#include "platform/packages/delegate.h"
#include "platform/packages/event.h"
#include "platform/packages/task.h"
#include "publisher_sdk/base/common_info.h"
#include "publisher_sdk/modules/anti_addiction/anti_addiction_records.h"
#include "publisher_sdk/modules/combine/combine_records.h"

namespace AotRefs {

using namespace Platform;

namespace {

template <class... Signatures>
void BindSignatures() {
  Lambdas::Bind<Delegate<Signatures>...>();
}

/// One delegate of one argument for each type.
template <template <class...> class Kind, class... T>
void BindEach() {
  Lambdas::Bind<Kind<T>...>();
}

}  // namespace

void RefTypes::Actions() {
  BindEach<Action, ByteEnum, IntEnum, QuorAntiAddiction::LimitPayInfo, QuorAntiAddiction::TimeOutInfo,
           QuorSDK::CommonInfo, QuorCombine::LoginSuccessInfo, QuorCombine::PayInfo, QuorCombine::RealNameSuccessInfo,
           QuorCombine::UnRealNameInfo, uint8_t, int32_t, Object, AnimatorState, Vector3>();
  Lambdas::Bind<Action<uint8_t, uint8_t>, Action<int32_t, uint8_t>, Action<int32_t, int32_t, int32_t>>();
}

void RefTypes::Comparison() {
  Types<ByteEnum, IntEnum, int32_t, Object>::ForEach([]<class T> { Lambdas::Bind<Platform::Comparison<T>>(); });
}

void RefTypes::Funcs() {
  BindSignatures<FrameTask<>(), FireAndForget(), uint8_t(), int16_t(), int32_t(), int64_t(), Object()>();
  BindSignatures<IntEnum(IntEnum), uint8_t(IntEnum), int32_t(IntEnum), Object(IntEnum)>();
  BindSignatures<ByteEnum(ByteEnum), int32_t(ByteEnum), Object(ByteEnum)>();
  BindSignatures<uint8_t(uint8_t), int64_t(int64_t), float(float), double(double)>();
  BindSignatures<int32_t(std::pair<int32_t, int32_t>), uint8_t(std::pair<int32_t, Object>)>();
  BindSignatures<FrameTask<>(int32_t), uint8_t(int32_t), int32_t(int32_t)>();
  BindSignatures<FrameTask<>(Object), uint8_t(Object), int32_t(Object), Object(Object)>();
  BindSignatures<uint8_t(Object, int32_t), Object(Object, Object)>();
}

void RefTypes::Predicate() {
  Types<ByteEnum, IntEnum, std::pair<Object, Object>, Object>::ForEach(
      []<class T> { Lambdas::Bind<Platform::Predicate<T>>(); });
}

void RefTypes::RefEngineEvents() {
  BindEach<EventCallback, ByteEnum, IntEnum, uint8_t, double, int32_t, int64_t, Object, float, Vector3Int>();
  Lambdas::Bind<EventCallback<uint8_t, Object>, EventCallback<int32_t, uint8_t>>();
  Types<IntEnum, double, int32_t, Object, AnimatorState>::ForEach(
      []<class T> { Lambdas::Bind<EventCallback<Object, T>>(); });
  Lambdas::Bind<EventCallback<int32_t, int32_t, int32_t>, EventCallback<Object, int32_t, int32_t>>();
  Event<Object, int32_t, int32_t>();
}

}  // namespace AotRefs
