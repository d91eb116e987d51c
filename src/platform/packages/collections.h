#pragma once

#include <cstddef>
#include <map>
#include <queue>
#include <stack>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/export.h"
#include "platform/packages/hash.h"

namespace Platform {

/// Walks a copy of a collection, which is therefore free to change meanwhile. It begins before the first element.
template <class T>
class BRENMOOR_API Enumerator {
 public:
  BRENMOOR_HELD explicit Enumerator(std::vector<T> elements) : _elements(std::move(elements)) {}

  BRENMOOR_HELD bool MoveNext() { return ++_steps <= _elements.size(); }

  BRENMOOR_HELD T Current() const {
    if (_steps == 0 || _steps > _elements.size()) throw InvalidOperationError("the enumerator is at no element");
    return _elements[_steps - 1];
  }

 private:
  std::vector<T> _elements;
  std::size_t _steps = 0;
};

template <class T>
struct BRENMOOR_API List : std::vector<T> {
  BRENMOOR_HELD List() {}
  BRENMOOR_HELD explicit List(std::vector<T> elements) : std::vector<T>(std::move(elements)) {}

  BRENMOOR_HELD Enumerator<T> GetEnumerator() const { return Enumerator<T>(*this); }
};

template <class T>
struct BRENMOOR_API HashSet : std::unordered_set<T, Hash> {
  BRENMOOR_HELD HashSet() {}

  BRENMOOR_HELD Enumerator<T> GetEnumerator() const { return Enumerator(std::vector<T>(this->begin(), this->end())); }
};

template <class T>
struct BRENMOOR_API Queue : std::queue<T> {
  BRENMOOR_HELD Queue() {}

  BRENMOOR_HELD Enumerator<T> GetEnumerator() const {
    return Enumerator(std::vector<T>(this->c.begin(), this->c.end()));
  }
};

template <class T>
struct BRENMOOR_API Stack : std::stack<T, std::vector<T>> {
  BRENMOOR_HELD Stack() {}

  /// From the top.
  BRENMOOR_HELD Enumerator<T> GetEnumerator() const {
    return Enumerator(std::vector<T>(this->c.rbegin(), this->c.rend()));
  }
};

enum class BRENMOOR_API KeyOrder { Hashed, Sorted };

template <class Key, class Value, KeyOrder Order = KeyOrder::Hashed>
struct BRENMOOR_API Dictionary
    : std::conditional_t<Order == KeyOrder::Sorted, std::map<Key, Value>, std::unordered_map<Key, Value, Hash>> {
  using Entry = std::pair<Key, Value>;

  BRENMOOR_HELD Dictionary() {}

  BRENMOOR_HELD Enumerator<Entry> GetEnumerator() const {
    return Enumerator(std::vector<Entry>(this->begin(), this->end()));
  }

  BRENMOOR_HELD List<Key> Keys() const {
    List<Key> keys;
    for (const auto& entry : *this) keys.push_back(entry.first);
    return keys;
  }

  BRENMOOR_HELD List<Value> Values() const {
    List<Value> values;
    for (const auto& entry : *this) values.push_back(entry.second);
    return values;
  }
};

template <class Key, class Value>
using SortedDictionary = Dictionary<Key, Value, KeyOrder::Sorted>;

}  // namespace Platform
