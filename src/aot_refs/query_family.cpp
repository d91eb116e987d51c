/*
 * Names the query operations for each element kind that the logic module may use. RefQueries hands
 * a type list and a generic lambda to Over, which calls the lambda with one Kind per type; the
 * lambda then passes that Kind's empty vector and matching delegates to a Query operation. The
 * three type lists decide which instances come into being, so adding a type to a list adds an
 * instance to every line that uses it.
 */
#include <utility>
#include <vector>

#include "aot_refs/lambdas.h"
#include "aot_refs/ref_types.h"
#include "aot_refs/type_arguments.h"
#include "platform/packages/query.h"

namespace AotRefs {

using namespace Platform;

namespace {

using IntPair = std::pair<int32_t, int32_t>;
using ObjectPair = std::pair<int32_t, Object>;

constexpr Types<int32_t, Object, ByteEnum, IntEnum, IntPair, ObjectPair> AllKinds;
// Serves the operations that are held for single values but not for pairs: Reverse, OrderBy by the
// element itself, and Join.
constexpr Types<int32_t, Object, ByteEnum, IntEnum> AllButPairs;
// Goes with ToInt32 in OrderBy and Select. For int32_t elements a selector to int32_t already maps
// the element type to itself, the case that the lines with Same are for.
constexpr Types<Object, ByteEnum, IntEnum, IntPair, ObjectPair> AllButInt32;

/// An empty sequence, with the delegates that go with its elements.
template <class T>
struct Kind {
  // Not static, unlike the other members, so Over has to pass an object and not just a type.
  std::vector<T> none;

  static T Default() { return T(); }
  static auto& Matches() { return Lambdas::Default<Predicate<T>>(); }
  static auto& MatchesAt() { return Lambdas::Default<Delegate<bool(T, int32_t)>>(); }
  static auto& ToInt32() { return Lambdas::Default<Delegate<int32_t(T)>>(); }
  static auto& Same() { return Lambdas::Same<T>(); }
};

// The list object is empty and serves only to deduce T. The fold runs from left to right, and each
// temporary Kind lives until the whole expression ends, so the lambda may take it by reference.
// AllButPairs, for example, gives four calls.
template <class... T>
void Over(Types<T...> /*kinds*/, auto name) {
  (name(Kind<T>()), ...);
}

}  // namespace

void RefTypes::RefQueries() {
  const Kind<Object> objects;
  const auto& accumulator = Lambdas::Default<Delegate<Object(Object, Object)>>();

  // Without a seed here and with one on the next line: two forms, both held for Object alone.
  Query::Aggregate(objects.none, accumulator);
  Query::Aggregate(objects.none, Object(), accumulator);
  Over(AllKinds, [](const auto& kind) { Query::All(kind.none, kind.Matches()); });
  Over(AllButPairs, [](const auto& kind) { Query::Reverse(kind.none); });
  Over(AllKinds, [](const auto& kind) { Query::Any(kind.none); });
  Over(AllKinds, [](const auto& kind) { Query::Any(kind.none, kind.Matches()); });
  Over(AllKinds, [](const auto& kind) { Query::Contains(kind.none, kind.Default()); });
  Over(AllKinds, [](const auto& kind) { Query::Count(kind.none); });
  Over(AllKinds, [](const auto& kind) { Query::Count(kind.none, kind.Matches()); });
  Over(AllKinds, [](const auto& kind) { Query::First(kind.none); });
  Over(AllKinds, [](const auto& kind) { Query::First(kind.none, kind.Matches()); });
  Over(AllKinds, [](const auto& kind) { Query::FirstOrDefault(kind.none); });
  Over(AllKinds, [](const auto& kind) { Query::FirstOrDefault(kind.none, kind.Matches()); });
  Over(AllKinds, [](const auto& kind) { Query::Last(kind.none); });
  Over(AllKinds, [](const auto& kind) { Query::Last(kind.none, kind.Matches()); });
  Over(AllKinds, [](const auto& kind) { Query::Min(kind.none); });
  Over(AllKinds, [](const auto& kind) { Query::Min(kind.none, kind.ToInt32()); });
  Over(AllButPairs, [](const auto& kind) { Query::OrderBy(kind.none, kind.Same()); });
  Over(AllButInt32, [](const auto& kind) { Query::OrderBy(kind.none, kind.ToInt32()); });
  Over(AllKinds, [](const auto& kind) { Query::Select(kind.none, kind.Same()); });
  Over(AllButInt32, [](const auto& kind) { Query::Select(kind.none, kind.ToInt32()); });
  // Empty braces give template deduction no element type, so this form stands outside Over.
  Query::Sum({});
  Over(AllKinds, [](const auto& kind) { Query::Sum(kind.none, kind.ToInt32()); });
  Query::ToDictionary(objects.none, objects.ToInt32());
  Query::ToDictionary(objects.none, objects.ToInt32(), objects.ToInt32());
  Over(AllKinds, [](const auto& kind) { Query::ToList(kind.none); });
  Over(AllKinds, [](const auto& kind) { Query::Where(kind.none, kind.Matches()); });
  // The delegate takes an int32_t beside the element, which selects another form of Where than the
  // line above.
  Over(AllKinds, [](const auto& kind) { Query::Where(kind.none, kind.MatchesAt()); });
  // A char separator here and a string literal below are different argument types, so each needs
  // its own line.
  Over(AllButPairs, [](const auto& kind) { Query::Join(',', kind.none); });
  Over(AllButPairs, [](const auto& kind) { Query::Join(",", kind.none); });
}

}  // namespace AotRefs
