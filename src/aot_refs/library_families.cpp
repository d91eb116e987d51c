#include <memory>
#include <vector>

#include "aot_refs/lambdas.h"
#include "aot_refs/my_comparer.h"
#include "aot_refs/ref_types.h"
#include "aot_refs/type_arguments.h"
#include "platform/packages/big_integer.h"
#include "platform/packages/frame_loop.h"
#include "platform/packages/hash.h"
#include "platform/packages/nullable.h"
#include "platform/packages/query.h"
#include "platform/packages/ui_graphics.h"

namespace AotRefs {

using namespace Platform;

void RefTypes::RefArray() {
  using Elements = Types<int32_t, uint8_t, Object>;
  Elements::ForEach([]<class T> { Query::Reverse(std::vector<T>()); });
  Elements::ForEach([]<class T> {
    std::vector<T> array;
    Query::ReverseInPlace(array);
  });
}

void RefTypes::RefNumerics() { BigInteger().ToString(); }

void RefTypes::RefMisc() {
  Object slot;
  Objects::CompareExchange(slot, {}, {});
  Lambdas::Bind<EventHandler<Object>>();
  Objects::CreateInstance<void>();
  Hash::Combine(Object());
  Hash::Combine(int32_t(), int32_t());
  Hash::Combine(Object(), Object());
  UiGraphics({}).GetMeshFactory<RectangleMesh>();
}

void RefTypes::RefComparers() {
  using Compared = Types<int32_t, int64_t, float, double, Object>;
  std::vector<Object> comparers;
  Compared::ForEach([&]<class T> { comparers.push_back(std::make_shared<MyComparer<T>>()); });
  Compared::ForEach([]<class T> { MyComparer<T>().Compare(T(), T()); });
  Compared::ForEach([]<class T> { EqualityComparer<T>::Default(); });
}

void RefTypes::RefNullable() {
  using Number = Platform::Nullable<int32_t>;
  const Number number = Number::Unbox(Number(5).Box());
  Number(number.HasValue() ? number.Value() : 7);

  const auto& matches = Lambdas::True<Platform::Predicate<int32_t>>();
  Query::All(Query::Skip(Query::TakeWhile(Query::Take(Query::Reverse(Query::Range(0, 1)), 1), matches), 1), matches);

  const auto& condition = Lambdas::True<Delegate<bool()>>();
  FrameLoop::WaitForSeconds(1);
  FrameLoop::WaitForSecondsRealtime(1);
  FrameLoop::WaitForFixedUpdate();
  FrameLoop::WaitForEndOfFrame();
  FrameLoop::WaitWhile(condition);
  FrameLoop::WaitUntil(condition);
}

}  // namespace AotRefs
