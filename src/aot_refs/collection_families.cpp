#include <tuple>
#include <utility>

#include "aot_refs/ref_types.h"
#include "aot_refs/type_arguments.h"
#include "platform/engine/color.h"
#include "platform/engine/geometry.h"
#include "platform/packages/collections.h"
#include "platform/packages/concurrent_collections.h"
#include "platform/packages/task.h"

namespace AotRefs {

using namespace Platform;

namespace {

template <template <class> class Collection, class... Elements>
void Enumerate() {
  (Collection<Elements>().GetEnumerator(), ...);
}

void EnumerateMap(const auto& map) {
  map.GetEnumerator();
  map.Keys().GetEnumerator();
  map.Values().GetEnumerator();
}

/// One dictionary from `Key` to each of the values.
template <class Key, class... Values>
void MapTo() {
  (EnumerateMap(Dictionary<Key, Values>()), ...);
}

}  // namespace

void RefTypes::RefConcurrent() {
  ConcurrentDictionary<Object, Object> map;
  map.GetOrAdd(nullptr, {}, Object());
  map.AddOrUpdate(nullptr, {}, {}, Object());
  EnumerateMap(map);
  map.GetValueOrDefault(nullptr);
  map.GetValueOrDefault(nullptr, nullptr);
  map.TryAdd(nullptr, nullptr);
  map.Remove(nullptr);
  Enumerate<ConcurrentStack, Object>();
  Enumerate<ConcurrentQueue, Object>();
  Enumerate<ConcurrentBag, Object>();
}

void RefTypes::Dictionaries() {
  MapTo<ByteEnum, Object>();
  MapTo<IntEnum, IntEnum, uint8_t, int32_t, int64_t, Object>();
  MapTo<uint8_t, Object>();
  MapTo<int32_t, uint8_t, int32_t, int64_t, Object, float, Vector2>();
  MapTo<Object, IntEnum, int32_t, Object, float, uint32_t, Color>();
  MapTo<uint16_t, Object>();
  MapTo<uint32_t, Object>();
  MapTo<std::tuple<int32_t, uint8_t, int32_t, int32_t, int32_t, int32_t>, Object>();
  MapTo<std::tuple<int32_t, int32_t>, Object>();
  MapTo<std::tuple<Object, Object>, Object>();
  MapTo<Vector2, int32_t>();
  EnumerateMap(SortedDictionary<int32_t, Object>());
}

void RefTypes::HashSets() {
  Enumerate<HashSet, ByteEnum, IntEnum, uint8_t, int16_t, int32_t, int64_t, Object, uint16_t, uint32_t, uint64_t>();
}

void RefTypes::RefList() {
  Enumerate<List, ByteEnum, IntEnum, std::pair<Object, Object>, FrameTask<uint8_t>, FrameTask<Object>, FrameTask<>,
            Vector2, Vector3, uint8_t, double, float, int32_t, int64_t, Object, int8_t, int16_t, uint32_t, uint64_t,
            uint16_t>();
}

void RefTypes::Collections() {
  Enumerate<Queue, ByteEnum, IntEnum, int32_t, Object>();
  Enumerate<Stack, int32_t, Object, Vector2>();
}

}  // namespace AotRefs
