#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/errors.h"

namespace QuorSDK {

/// Keyed with a secret of the process, so that no text can be made of keys that collide and take quadratic time.
std::uint32_t HashKey(std::string_view key);

/// With the hash at hand, a probe seldom has to visit the list, which in a large map is a cache miss.
struct OrderedMapCell {
  static constexpr std::uint32_t Vacant = UINT32_MAX;

  std::uint32_t hash = 0;
  std::uint32_t position = Vacant;
};

/// A hash map from text that keeps its keys in the order in which they were first added. The pairs lie in one list,
/// and an open-addressed table of their positions finds them, so a member costs no allocation of its own.
template <class Value>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }

  /// Takes over the keys of another map, with its table, and converts its values.
  template <class Source>
  OrderedMap(OrderedMap<Source> source, auto convert) : _table(std::move(source._table)) {
    object_list.reserve(source.object_list.size());
    for (auto& [key, value] : source.object_list) object_list.emplace_back(std::move(key), convert(std::move(value)));
  }

  const std::vector<Entry>& entries() const { return object_list; }

  Value& ValueAt(std::size_t position) { return object_list[position].second; }

  /// Null when the key is absent.
  const Value* Find(std::string_view key) const {
    const std::uint32_t position = PositionOf(key);
    return position == Vacant ? nullptr : &object_list[position].second;
  }

  /// A key that is already there keeps its place.
  void Set(std::string key, Value value) { FindOrAppend(std::move(key)) = std::move(value); }

  /// Throws ArgumentError when the key is already there.
  void Add(std::string key, Value value) {
    const std::size_t count = object_list.size();
    Value& member = FindOrAppend(std::move(key));
    if (object_list.size() == count) throw Platform::ArgumentError("a member with the same key has already been added");
    member = std::move(value);
  }

  /// Takes linear time. False when the key is absent.
  bool Remove(std::string_view key) {
    const std::uint32_t position = PositionOf(key);
    if (position == Vacant) return false;
    std::vector<Entry> rest = std::exchange(*this, {}).object_list;
    rest.erase(rest.begin() + position);
    for (auto& [otherKey, value] : rest) Set(std::move(otherKey), std::move(value));
    return true;
  }

 private:
  template <class>
  friend class OrderedMap;

  using Cell = OrderedMapCell;
  static constexpr std::uint32_t Vacant = Cell::Vacant;
  static constexpr std::size_t MinCapacity = 8;

  /// The cell that holds the key's position, or would.
  std::size_t Probe(std::uint32_t hash, const auto& key) const {
    const std::size_t mask = _table.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Cell& cell = _table[i];
      if (cell.position == Vacant || (cell.hash == hash && object_list[cell.position].first == key)) return i;
    }
  }

  std::uint32_t PositionOf(std::string_view key) const {
    return _table.empty() ? Vacant : _table[Probe(HashKey(key), key)].position;
  }

  void Grow() {
    const std::size_t capacity = std::max(_table.size(), MinCapacity);
    object_list.reserve(capacity);
    for (const Cell& cell : std::exchange(_table, std::vector<Cell>(2 * capacity))) {
      if (cell.position != Vacant) _table[Probe(cell.hash, object_list[cell.position].first)] = cell;
    }
  }

  Value& FindOrAppend(std::string&& key) {
    // The table stays at most half full, so that every probe soon ends.
    if (2 * object_list.size() >= _table.size()) Grow();
    const std::uint32_t hash = HashKey(key);
    Cell& cell = _table[Probe(hash, key)];
    if (cell.position == Vacant) {
      cell = {hash, static_cast<std::uint32_t>(object_list.size())};
      object_list.emplace_back(std::move(key), Value());
    }
    return ValueAt(cell.position);
  }

  std::vector<Entry> object_list;
  std::vector<Cell> _table;
};

}  // namespace QuorSDK
