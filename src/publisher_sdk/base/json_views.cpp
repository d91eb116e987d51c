#include "publisher_sdk/base/json_views.h"

#include <algorithm>

#include "platform/base/errors.h"

namespace QuorSDK {
namespace {

using Platform::ArgumentError;
using Platform::ArgumentOutOfRangeError;
using Platform::InvalidOperationError;

const std::string& RequireText(const std::string* key) {
  if (key == nullptr) throw ArgumentError("The key has to be a string");
  return *key;
}

}  // namespace

JsonCursor::JsonCursor(QuorSDKJsonData collection)
    : _collection(std::move(collection)), _version(_collection._node->version) {
  _collection.EnsureCollection();
}

bool JsonCursor::MoveNext() {
  CheckUnchanged();
  const int count = _collection.EnsureCollection();
  _position = std::min(_position + 1, count);
  return _position < count;
}

void JsonCursor::Reset() {
  CheckUnchanged();
  _position = -1;
}

JsonItem JsonCursor::Current() const {
  if (_position < 0 || _position >= _collection.EnsureCollection()) {
    throw InvalidOperationError("the enumeration has not started, or has ended");
  }
  if (_collection.IsArray()) return _collection[_position];
  return _collection.EnsureDictionary().entries()[static_cast<std::size_t>(_position)];
}

void JsonCursor::CheckUnchanged() const {
  if (_version != _collection._node->version) throw InvalidOperationError("the value changed during its enumeration");
}

const JsonSlot JsonListView::operator[](int index) const {
  _value.EnsureList();
  return _value[index];
}

void JsonListView::Set(int index, PlainValue value) {
  _value.EnsureList();
  _value.Set(index, QuorSDKJsonData::ToJsonData(std::move(value)));
}

void JsonListView::Clear() {
  _value.EnsureList();
  _value.Clear();
}

int JsonListView::IndexOf(const PlainValue& value) const {
  const std::vector<JsonSlot>& elements = _value.EnsureList();
  const auto node = QuorSDKJsonData::NodeOf(value);
  const auto found =
      std::ranges::find_if(elements, [&](const JsonSlot& slot) { return slot ? slot->_node == node : value.IsNull(); });
  return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

void JsonListView::Insert(int index, PlainValue value) {
  std::vector<JsonSlot>& elements = _value.EnsureList();
  if (!value.IsNull() && !QuorSDKJsonData::NodeOf(value)) throw ArgumentError("only a JSON value can be inserted");
  if (index < 0 || index > std::ssize(elements)) throw ArgumentOutOfRangeError("index");
  elements.insert(elements.begin() + index, QuorSDKJsonData::ToJsonData(std::move(value)));
  ++_value._node->version;
}

void JsonListView::Remove(const PlainValue& value) {
  if (const int index = IndexOf(value); index >= 0) RemoveAt(index);
}

void JsonListView::RemoveAt(int index) {
  std::vector<JsonSlot>& elements = _value.EnsureList();
  if (index < 0 || index >= std::ssize(elements)) throw ArgumentOutOfRangeError("index");
  elements.erase(elements.begin() + index);
  ++_value._node->version;
}

bool JsonListView::IsFixedSize() const {
  _value.EnsureList();
  return false;
}

bool JsonCollectionView::IsSynchronized() const {
  _value.EnsureCollection();
  return false;
}

const void* JsonCollectionView::SyncRoot() const {
  _value.EnsureCollection();
  return _value._node.get();
}

void JsonCollectionView::CopyTo(std::span<JsonItem> array, int index) const {
  const int count = Count();
  if (index < 0) throw ArgumentOutOfRangeError("index");
  if (std::ssize(array) - index < count) throw ArgumentError("the array has too little room");
  auto target = array.begin() + index;
  for (JsonCursor cursor(_value); cursor.MoveNext();) *target++ = cursor.Current();
}

const JsonSlot JsonDictionaryView::operator[](const PlainValue& key) const {
  return Contains(key) ? _value[*key.GetIf<std::string>()] : std::nullopt;
}

void JsonDictionaryView::Set(const PlainValue& key, PlainValue value) {
  const std::string& text = RequireText(key.GetIf<std::string>());
  _value.EnsureDictionary();
  _value.Set(text, QuorSDKJsonData::ToJsonData(std::move(value)));
}

std::vector<std::string> JsonDictionaryView::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : _value.EnsureDictionary().entries()) keys.push_back(key);
  return keys;
}

std::vector<JsonSlot> JsonDictionaryView::Values() const {
  std::vector<JsonSlot> values;
  for (const auto& [key, value] : _value.EnsureDictionary().entries()) values.push_back(value);
  return values;
}

void JsonDictionaryView::Add(const PlainValue& key, PlainValue value) {
  OrderedMap<JsonSlot>& members = _value.EnsureDictionary();
  JsonSlot member = QuorSDKJsonData::ToJsonData(std::move(value));
  members.Add(RequireText(QuorSDKJsonData::KeyText(key)), std::move(member));
  ++_value._node->version;
}

void JsonDictionaryView::Clear() {
  _value.EnsureDictionary();
  _value.Clear();
}

void JsonDictionaryView::Remove(const PlainValue& key) {
  OrderedMap<JsonSlot>& members = _value.EnsureDictionary();
  const std::string* text = QuorSDKJsonData::KeyText(key);
  if (text == nullptr && !members.entries().empty()) throw Platform::InvalidCastError("the key is not a text");
  if (text != nullptr && members.Remove(*text)) ++_value._node->version;
}

bool JsonDictionaryView::IsFixedSize() const {
  _value.EnsureDictionary();
  return false;
}

}  // namespace QuorSDK
