// A module that uses some of the held instances and compiles none of them. It loads only if the library has them.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/packages/collections.h"
#include "platform/packages/frame_tasks.h"
#include "platform/packages/query.h"

using namespace Platform;
using Numbers = std::vector<std::int32_t>;

// These declarations stop the compiler from making the instances here, so their uses stay
// undefined symbols for the loader to fill. An instance used below needs its declaration here, or
// this module may carry its own copy.
extern template struct Platform::List<std::int32_t>;
extern template struct Platform::Dictionary<std::int32_t, float>;
// Needed by the loop over the dictionary's values.
extern template class Platform::Enumerator<float>;
extern template class Platform::Delegate<bool(std::int32_t)>;
extern template class Platform::BasicTask<double, Driver::Frames>;
extern template Numbers Query::Where(const Numbers&, const Predicate<std::int32_t>&);
extern template std::string Query::Join(char, const Numbers&);
extern template FrameTask<double> FrameTasks::FromResult(double);
extern template Component& SceneObject::AddComponent<Component>();

// The report must not be null; its old content is overwritten, then extended.
extern "C" BRENMOOR_API void Probe(std::string* report) {
  List<std::int32_t> numbers;
  // The predicate drops 2, which leaves "1,3".
  numbers.assign({1, 2, 3});
  *report = Query::Join(',', Query::Where(numbers, Predicate<std::int32_t>([](std::int32_t n) { return n != 2; })));

  Dictionary<std::int32_t, float> map;
  map[1] = 4;
  // The cast to int makes the text "4"; std::to_string would write the float as "4.000000".
  for (auto values = map.Values().GetEnumerator(); values.MoveNext();) {
    *report += ' ' + std::to_string(static_cast<int>(values.Current()));
  }

  *report += ' ' + std::to_string(static_cast<int>(FrameTasks::FromResult(5.0).Result()));

  // The component reports its owner's name, so the text ends in "probe".
  SceneObject object("probe");
  *report += ' ' + object.AddComponent<Component>().owner().name();
}
