#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/export.h"
#include "platform/packages/collections.h"
#include "platform/packages/delegate.h"
#include "platform/packages/object.h"

namespace Platform {

enum class BRENMOOR_API TakeOrder { OldestFirst, NewestFirst };

/// Any thread. It is enumerated in the order in which its elements would be taken.
template <class T, TakeOrder Order>
class BRENMOOR_API ConcurrentCollection {
 public:
  BRENMOOR_HELD ConcurrentCollection() {}

  BRENMOOR_HELD void Add(T element) {
    const std::scoped_lock lock(_mutex);
    if constexpr (Order == TakeOrder::OldestFirst) {
      _elements.push_back(std::move(element));
    } else {
      _elements.push_front(std::move(element));
    }
  }

  BRENMOOR_HELD std::optional<T> TryTake() {
    const std::scoped_lock lock(_mutex);
    if (_elements.empty()) return std::nullopt;
    T element = std::move(_elements.front());
    _elements.pop_front();
    return element;
  }

  BRENMOOR_HELD Enumerator<T> GetEnumerator() const {
    const std::scoped_lock lock(_mutex);
    return Enumerator(std::vector<T>(_elements.begin(), _elements.end()));
  }

 private:
  mutable std::mutex _mutex;
  std::deque<T> _elements;
};

template <class T>
using ConcurrentQueue = ConcurrentCollection<T, TakeOrder::OldestFirst>;

template <class T>
using ConcurrentStack = ConcurrentCollection<T, TakeOrder::NewestFirst>;

/// Promises no order.
template <class T>
using ConcurrentBag = ConcurrentStack<T>;

/// Any thread. A factory runs under the lock, and may use the dictionary; `Argument` is what its caller hands it.
template <class Key, class Value, class Argument = Object>
class BRENMOOR_API ConcurrentDictionary {
 public:
  BRENMOOR_HELD ConcurrentDictionary() {}

  BRENMOOR_HELD Value GetOrAdd(const Key& key, const Delegate<Value(Key, Argument)>& add, const Argument& argument) {
    const std::scoped_lock lock(_mutex);
    if (!_entries.contains(key)) _entries.emplace(key, add(key, argument));
    return _entries.at(key);
  }

  BRENMOOR_HELD Value AddOrUpdate(const Key& key, const Delegate<Value(Key, Argument)>& add,
                                  const Delegate<Value(Key, Value, Argument)>& update, const Argument& argument) {
    const std::scoped_lock lock(_mutex);
    Value value = _entries.contains(key) ? update(key, _entries.at(key), argument) : add(key, argument);
    _entries.insert_or_assign(key, value);
    return value;
  }

  BRENMOOR_HELD Value GetValueOrDefault(const Key& key, const Value& fallback = {}) const {
    const std::scoped_lock lock(_mutex);
    return _entries.contains(key) ? _entries.at(key) : fallback;
  }

  BRENMOOR_HELD bool TryAdd(const Key& key, Value value) {
    const std::scoped_lock lock(_mutex);
    return _entries.emplace(key, std::move(value)).second;
  }

  BRENMOOR_HELD std::optional<Value> Remove(const Key& key) {
    const std::scoped_lock lock(_mutex);
    auto entry = _entries.extract(key);
    if (!entry) return std::nullopt;
    return std::move(entry.mapped());
  }

  BRENMOOR_HELD Enumerator<std::pair<Key, Value>> GetEnumerator() const {
    const std::scoped_lock lock(_mutex);
    return _entries.GetEnumerator();
  }

  BRENMOOR_HELD List<Key> Keys() const {
    const std::scoped_lock lock(_mutex);
    return _entries.Keys();
  }

  BRENMOOR_HELD List<Value> Values() const {
    const std::scoped_lock lock(_mutex);
    return _entries.Values();
  }

 private:
  mutable std::recursive_mutex _mutex;
  Dictionary<Key, Value> _entries;
};

}  // namespace Platform
