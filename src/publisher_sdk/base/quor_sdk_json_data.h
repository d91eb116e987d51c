#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/text.h"
#include "publisher_sdk/base/ordered_map.h"
#include "publisher_sdk/base/plain_value.h"

namespace QuorSDK {

enum class QuorSDKJsonType { None, Object, Array, String, Int, Long, Double, Boolean };

class OrderedDictionaryEnumerator;
class QuorSDKJsonData;

/// A place in an array or an object. It is empty where the text had the word null.
using JsonSlot = std::optional<QuorSDKJsonData>;
using JsonEntry = std::pair<std::string, JsonSlot>;

/// A shared reference to a JSON value: a copy is the same value, and const fixes only which value is meant. For one
/// thread at a time.
///
/// An unset value becomes an object on its first access by key, and an array on its first Add; no other kind ever
/// changes. An access that does not suit the kind throws InvalidOperationError and changes nothing. A value that
/// contains itself is not freed until it is cleared.
class QuorSDKJsonData {
 public:
  QuorSDKJsonData();
  QuorSDKJsonData(bool boolean);
  QuorSDKJsonData(double number);
  QuorSDKJsonData(std::int32_t number);
  QuorSDKJsonData(std::int64_t number);
  QuorSDKJsonData(Platform::Text text);
  QuorSDKJsonData(std::string text) : QuorSDKJsonData(Platform::Text(std::move(text))) {}
  QuorSDKJsonData(const char* text) : QuorSDKJsonData(Platform::Text(text)) {}

  /// Wraps what the reader can produce, null aside, and throws ArgumentError for the rest. JSON values are shared.
  explicit QuorSDKJsonData(PlainValue obj);

  /// This very value, to stand where any object may. It is not converted: see ToJson.
  operator PlainValue() const;

  /// Each throws InvalidCastError for any other kind: nothing widens.
  bool AsBool() const;
  double AsDouble() const;
  std::int32_t AsInt() const;
  std::int64_t AsLong() const;
  Platform::Text AsText() const;

  /// A missing key reads as a new empty text, which is not stored. What a read answers is const, because assigning to
  /// it would change nothing: use Set.
  const JsonSlot operator[](std::string_view prop_name) const;
  void Set(std::string prop_name, JsonSlot value) const;

  /// An object's members count in the order in which their keys were first added.
  const JsonSlot operator[](int index) const;
  void Set(int index, JsonSlot value) const;

  /// Answers the new element's position.
  int Add(PlainValue value) const;
  void Clear() const;
  bool Contains(const PlainValue& key) const;
  OrderedDictionaryEnumerator Enumerator() const;

  /// The elements themselves, for as long as the value lives. Null unless it is an array.
  std::vector<JsonSlot>* GetList() const;

  /// Scalars of one kind compare by value, arrays and objects by identity.
  bool Equals(const JsonSlot& x) const;
  static bool IsNull(const JsonSlot& jd);

  /// Null only for a String without text.
  Platform::Text ToString() const;

  /// Throws InvalidOperationError when the value nests beyond MaxJsonDepth, as one that contains itself does.
  std::string ToJson() const;

 private:
  friend class JsonCollectionView;
  friend class JsonCursor;
  friend class JsonDictionaryView;
  friend class JsonListView;

  struct Node;

  static JsonSlot ToJsonData(PlainValue obj);
  static PlainValue ToObject(const JsonSlot& obj, int depth);
  static std::shared_ptr<Node> Wrap(PlainValue obj);
  static std::shared_ptr<Node> JsonDataList(PlainList elements);
  static std::shared_ptr<Node> JsonDataDictionary(PlainDictionary members);

  /// The JSON value that `obj` is, or null if it is anything else.
  static std::shared_ptr<Node> NodeOf(const PlainValue& obj);

  /// The text that `key` is, or null if it is anything else. Throws ArgumentNullError for a null key.
  static const std::string* KeyText(const PlainValue& key);

  QuorSDKJsonType GetJsonType() const;
  bool IsObject() const { return GetJsonType() == QuorSDKJsonType::Object; }
  bool IsArray() const { return GetJsonType() == QuorSDKJsonType::Array; }

  OrderedMap<JsonSlot>& EnsureDictionary() const;
  std::vector<JsonSlot>& EnsureList() const;
  /// Answers how many members or elements there are.
  int EnsureCollection() const;

  /// The node, if it is of that kind; else throws InvalidCastError with `complaint`.
  const Node& Holding(QuorSDKJsonType type, const char* complaint) const;
  JsonSlot& SlotAt(int index) const;

  std::shared_ptr<Node> _node;
};

/// Only the fields of its kind mean anything.
struct QuorSDKJsonData::Node final : OtherObject {
  explicit Node(QuorSDKJsonType kind) : type(kind) {}
  ~Node() override;

  Platform::Text ToString() const override;

  /// Takes the arrays and objects out of this one.
  void MoveContainersTo(std::vector<std::shared_ptr<Node>>& containers);

  std::vector<JsonSlot> inst_array;
  bool inst_boolean = false;
  double inst_double = 0;
  std::int32_t inst_int = 0;
  std::int64_t inst_long = 0;
  OrderedMap<JsonSlot> inst_object;
  Platform::Text inst_string;
  QuorSDKJsonType type;

  /// Counts the changes to the members or elements, so that an enumerator can tell.
  std::uint32_t version = 0;
};

}  // namespace QuorSDK
