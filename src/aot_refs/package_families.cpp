/*
 * Names the instances of the tween, Protobuf and JSON packages that the library holds for the
 * logic module. The bodies matter for the types they mention, so their arguments are just zeros,
 * nulls and empty values.
 */
#include <memory>

#include "aot_refs/lambdas.h"
#include "aot_refs/ref_types.h"
#include "aot_refs/type_arguments.h"
#include "platform/engine/color.h"
#include "platform/engine/geometry.h"
#include "platform/packages/json_mapper.h"
#include "platform/packages/protobuf.h"
#include "platform/packages/tween.h"

namespace AotRefs {

using namespace Platform;

void RefTypes::RefTweens() {
  using Tweened = Types<double, int32_t, int64_t, float, Color, Vector2, Vector3>;
  // ForEach calls the lambda's operator once with each type as its explicit template argument, so
  // this one line binds seven getter types, from double to Vector3.
  Tweened::ForEach([]<class T> { Lambdas::Bind<TweenGetter<T>>(); });
  Tweened::ForEach([]<class T> { Lambdas::Bind<TweenSetter<T>>(); });
  // SetLoops appears twice because its one-argument and two-argument forms are separate
  // operations.
  Tween<float>(Lambdas::Default<TweenGetter<float>>(), Lambdas::Default<TweenSetter<float>>(), 0, 0)
      .Play()
      .OnComplete({})
      .SetDelay(0)
      .SetEase(Ease::Unset)
      .SetLoops(0)
      .SetLoops(0, LoopType::Restart)
      .SetTarget(nullptr);
}

void RefTypes::Protobuf() {
  Types<int32_t, Object, std::shared_ptr<IMessage>>::ForEach([]<class T> { RepeatedField<T>(); });
  const FieldCodec<IMessage> codec(0,
                                   std::make_shared<MessageParser<IMessage>>(Delegate<std::shared_ptr<IMessage>()>()));
  Platform::Protobuf::CheckNotNull(Object(), "");
}

void RefTypes::RefJsonMapper() { JsonMapper::ToObject<Object>(""); }

void RefTypes::RefMessageCodec() { FieldCodec<IMessage>(0, nullptr); }

}  // namespace AotRefs
