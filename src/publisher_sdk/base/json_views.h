#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "publisher_sdk/base/quor_sdk_json_data.h"

/// A JSON value as an untyped collection. A view or an enumerator shares the value that it is made from. Every member
/// of a view first checks the value's kind, as the value's own accesses do.
namespace QuorSDK {

/// An element of an array, or a member of an object.
using JsonItem = std::variant<JsonSlot, JsonEntry>;

/// Enumerates an array or an object, starting before its first item. Moving it once the value has changed, and reading
/// it while it is on no item, throw InvalidOperationError.
class JsonCursor {
 public:
  explicit JsonCursor(QuorSDKJsonData collection);

  bool MoveNext();
  void Reset();
  JsonItem Current() const;

 private:
  void CheckUnchanged() const;

  QuorSDKJsonData _collection;
  std::uint32_t _version;
  int _position = -1;
};

/// Enumerates an object's members in the order in which their keys were first added.
class OrderedDictionaryEnumerator {
 public:
  explicit OrderedDictionaryEnumerator(JsonCursor enumerator) : list_enumerator(std::move(enumerator)) {}

  bool MoveNext() { return list_enumerator.MoveNext(); }
  void Reset() { list_enumerator.Reset(); }

  JsonItem Current() const { return list_enumerator.Current(); }
  JsonEntry Entry() const { return std::get<JsonEntry>(Current()); }
  std::string Key() const { return Entry().first; }
  JsonSlot Value() const { return Entry().second; }

 private:
  JsonCursor list_enumerator;
};

/// It finds an element by identity, never by content.
class JsonListView {
 public:
  explicit JsonListView(QuorSDKJsonData value) : _value(std::move(value)) {}

  const JsonSlot operator[](int index) const;
  void Set(int index, PlainValue value);
  int Add(PlainValue value) { return _value.Add(std::move(value)); }
  void Clear();
  bool Contains(const PlainValue& value) const { return IndexOf(value) >= 0; }
  int IndexOf(const PlainValue& value) const;

  /// Wraps nothing: whatever is neither null nor a JSON value is an ArgumentError.
  void Insert(int index, PlainValue value);
  void Remove(const PlainValue& value);
  void RemoveAt(int index);

  bool IsFixedSize() const;
  bool IsReadOnly() const { return IsFixedSize(); }

 private:
  QuorSDKJsonData _value;
};

class JsonCollectionView {
 public:
  explicit JsonCollectionView(QuorSDKJsonData value) : _value(std::move(value)) {}

  int Count() const { return _value.EnsureCollection(); }
  bool IsSynchronized() const;

  /// An address that is the same for every reference to the value.
  const void* SyncRoot() const;

  /// Throws ArgumentError, and copies nothing, when the items do not fit from `index` on.
  void CopyTo(std::span<JsonItem> array, int index) const;

 private:
  QuorSDKJsonData _value;
};

class JsonEnumerableView {
 public:
  explicit JsonEnumerableView(QuorSDKJsonData value) : _value(std::move(value)) {}

  JsonCursor GetEnumerator() const { return JsonCursor(_value); }

 private:
  QuorSDKJsonData _value;
};

class JsonDictionaryView {
 public:
  explicit JsonDictionaryView(QuorSDKJsonData value) : _value(std::move(value)) {}

  /// Unlike the value's own read, it answers a missing key with nothing.
  const JsonSlot operator[](const PlainValue& key) const;
  void Set(const PlainValue& key, PlainValue value);

  std::vector<std::string> Keys() const;
  std::vector<JsonSlot> Values() const;

  /// Throws ArgumentError when the key is already there.
  void Add(const PlainValue& key, PlainValue value);
  void Clear();
  bool Contains(const PlainValue& key) const { return _value.Contains(key); }
  OrderedDictionaryEnumerator GetEnumerator() const { return _value.Enumerator(); }

  /// A key that is not a text is an InvalidCastError, unless the object is empty.
  void Remove(const PlainValue& key);

  bool IsFixedSize() const;
  bool IsReadOnly() const { return IsFixedSize(); }

 private:
  QuorSDKJsonData _value;
};

}  // namespace QuorSDK
