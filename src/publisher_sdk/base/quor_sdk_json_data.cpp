#include "publisher_sdk/base/quor_sdk_json_data.h"

#include <cmath>

#include "platform/base/errors.h"
#include "publisher_sdk/base/json_views.h"
#include "publisher_sdk/base/number_text.h"
#include "publisher_sdk/base/quor_sdk_json_codec.h"

namespace QuorSDK {
namespace {

using Platform::InvalidOperationError;
using Platform::Text;
using enum QuorSDKJsonType;

template <class Type, class... Choices>
constexpr bool IsOneOf = (std::is_same_v<Type, Choices> || ...);

}  // namespace

// Values can be nested to any depth by hand, so they are taken apart in a loop and not by recursion.
QuorSDKJsonData::Node::~Node() {
  std::vector<std::shared_ptr<Node>> containers;
  MoveContainersTo(containers);
  while (!containers.empty()) {
    const std::shared_ptr<Node> container = std::move(containers.back());
    containers.pop_back();
    if (container.use_count() == 1) container->MoveContainersTo(containers);
  }
}

void QuorSDKJsonData::Node::MoveContainersTo(std::vector<std::shared_ptr<Node>>& containers) {
  const auto take = [&](JsonSlot& slot) {
    if (!slot || !(slot->IsArray() || slot->IsObject())) return;
    containers.push_back(std::move(slot->_node));
    slot.reset();
  };
  for (JsonSlot& element : inst_array) take(element);
  for (std::size_t i = 0; i < inst_object.entries().size(); ++i) take(inst_object.ValueAt(i));
}

Text QuorSDKJsonData::Node::ToString() const {
  switch (type) {
    case Object:
      return "JsonData object";
    case Array:
      return "JsonData array";
    case String:
      return inst_string;
    case Int:
      return std::to_string(inst_int);
    case Long:
      return std::to_string(inst_long);
    case Double:
      return ToGeneralText(inst_double, 15);
    case Boolean:
      return inst_boolean ? "True" : "False";
    case None:
      break;
  }
  return "Uninitialized JsonData";
}

QuorSDKJsonData::QuorSDKJsonData() : _node(std::make_shared<Node>(None)) {}
QuorSDKJsonData::QuorSDKJsonData(bool boolean) : _node(std::make_shared<Node>(Boolean)) {
  _node->inst_boolean = boolean;
}
QuorSDKJsonData::QuorSDKJsonData(double number) : _node(std::make_shared<Node>(Double)) { _node->inst_double = number; }
QuorSDKJsonData::QuorSDKJsonData(std::int32_t number) : _node(std::make_shared<Node>(Int)) { _node->inst_int = number; }
QuorSDKJsonData::QuorSDKJsonData(std::int64_t number) : _node(std::make_shared<Node>(Long)) {
  _node->inst_long = number;
}
QuorSDKJsonData::QuorSDKJsonData(Text text) : _node(std::make_shared<Node>(String)) {
  _node->inst_string = std::move(text);
}
QuorSDKJsonData::QuorSDKJsonData(PlainValue obj) : _node(Wrap(std::move(obj))) {}

QuorSDKJsonData::operator PlainValue() const { return std::shared_ptr<OtherObject>(_node); }

bool QuorSDKJsonData::AsBool() const {
  return Holding(Boolean, "Instance of JsonData doesn't hold a bool").inst_boolean;
}
double QuorSDKJsonData::AsDouble() const {
  return Holding(Double, "Instance of JsonData doesn't hold a double").inst_double;
}
std::int32_t QuorSDKJsonData::AsInt() const {
  return Holding(Int, "Instance of JsonData doesn't hold an int").inst_int;
}
std::int64_t QuorSDKJsonData::AsLong() const {
  return Holding(Long, "Instance of JsonData doesn't hold a long").inst_long;
}
Text QuorSDKJsonData::AsText() const {
  return Holding(String, "Instance of JsonData doesn't hold a string").inst_string;
}

const JsonSlot QuorSDKJsonData::operator[](std::string_view prop_name) const {
  const JsonSlot* member = EnsureDictionary().Find(prop_name);
  return member ? *member : QuorSDKJsonData("");
}

void QuorSDKJsonData::Set(std::string prop_name, JsonSlot value) const {
  EnsureDictionary().Set(std::move(prop_name), std::move(value));
  ++_node->version;
}

const JsonSlot QuorSDKJsonData::operator[](int index) const { return SlotAt(index); }

void QuorSDKJsonData::Set(int index, JsonSlot value) const {
  SlotAt(index) = std::move(value);
  ++_node->version;
}

int QuorSDKJsonData::Add(PlainValue value) const {
  JsonSlot element = ToJsonData(std::move(value));
  std::vector<JsonSlot>& elements = EnsureList();
  elements.push_back(std::move(element));
  ++_node->version;
  return static_cast<int>(elements.size()) - 1;
}

void QuorSDKJsonData::Clear() const {
  _node->inst_array.clear();
  _node->inst_object = {};
  ++_node->version;
}

bool QuorSDKJsonData::Contains(const PlainValue& key) const {
  const OrderedMap<JsonSlot>& members = EnsureDictionary();
  const std::string* text = KeyText(key);
  return text && members.Find(*text);
}

OrderedDictionaryEnumerator QuorSDKJsonData::Enumerator() const {
  EnsureDictionary();
  return OrderedDictionaryEnumerator(JsonCursor(*this));
}

std::vector<JsonSlot>* QuorSDKJsonData::GetList() const { return IsArray() ? &_node->inst_array : nullptr; }

bool QuorSDKJsonData::Equals(const JsonSlot& x) const {
  if (!x || x->GetJsonType() != GetJsonType()) return false;
  const Node& other = *x->_node;
  switch (GetJsonType()) {
    case Object:
    case Array:
      return _node == x->_node;
    case String:
      return _node->inst_string == other.inst_string;
    case Int:
      return _node->inst_int == other.inst_int;
    case Long:
      return _node->inst_long == other.inst_long;
    case Double:
      return _node->inst_double == other.inst_double ||
             (std::isnan(_node->inst_double) && std::isnan(other.inst_double));
    case Boolean:
      return _node->inst_boolean == other.inst_boolean;
    case None:
      break;
  }
  return true;
}

bool QuorSDKJsonData::IsNull(const JsonSlot& jd) { return !jd || jd->GetJsonType() == None; }

Text QuorSDKJsonData::ToString() const { return _node->ToString(); }

std::string QuorSDKJsonData::ToJson() const { return QuorSDKJsonCodec::Serialize(ToObject(*this, 1)); }

JsonSlot QuorSDKJsonData::ToJsonData(PlainValue obj) {
  if (obj.IsNull()) return std::nullopt;
  return QuorSDKJsonData(std::move(obj));
}

PlainValue QuorSDKJsonData::ToObject(const JsonSlot& obj, int depth) {
  if (!obj) return nullptr;
  const Node& node = *obj->_node;
  switch (node.type) {
    case Object: {
      CheckJsonDepth(depth);
      PlainDictionary members;
      for (const auto& [key, value] : node.inst_object.entries()) members.Set(key, ToObject(value, depth + 1));
      return members;
    }
    case Array: {
      CheckJsonDepth(depth);
      PlainList elements;
      for (const JsonSlot& element : node.inst_array) elements.push_back(ToObject(element, depth + 1));
      return elements;
    }
    case String:
      return node.inst_string;
    case Int:
      return node.inst_int;
    case Long:
      return node.inst_long;
    case Double:
      return node.inst_double;
    case Boolean:
      return node.inst_boolean;
    case None:
      break;
  }
  return nullptr;
}

std::shared_ptr<QuorSDKJsonData::Node> QuorSDKJsonData::Wrap(PlainValue obj) {
  if (auto node = NodeOf(obj)) return node;
  return std::visit(
      []<class Type>(Type&& held) -> std::shared_ptr<Node> {
        if constexpr (IsOneOf<Type, bool, double, std::int32_t, std::int64_t, std::string>) {
          return QuorSDKJsonData(std::forward<Type>(held))._node;
        } else if constexpr (std::is_same_v<Type, PlainList>) {
          return JsonDataList(std::forward<Type>(held));
        } else if constexpr (std::is_same_v<Type, PlainDictionary>) {
          return JsonDataDictionary(std::forward<Type>(held));
        } else {
          throw Platform::ArgumentError("Unable to wrap the given object with JsonData");
        }
      },
      std::move(obj).value());
}

std::shared_ptr<QuorSDKJsonData::Node> QuorSDKJsonData::JsonDataList(PlainList elements) {
  auto node = std::make_shared<Node>(Array);
  node->inst_array.reserve(elements.size());
  for (PlainValue& element : elements) node->inst_array.push_back(ToJsonData(std::move(element)));
  return node;
}

std::shared_ptr<QuorSDKJsonData::Node> QuorSDKJsonData::JsonDataDictionary(PlainDictionary members) {
  auto node = std::make_shared<Node>(Object);
  node->inst_object = OrderedMap<JsonSlot>(std::move(members), ToJsonData);
  return node;
}

std::shared_ptr<QuorSDKJsonData::Node> QuorSDKJsonData::NodeOf(const PlainValue& obj) {
  const auto* object = obj.GetIf<std::shared_ptr<OtherObject>>();
  return object ? std::dynamic_pointer_cast<Node>(*object) : nullptr;
}

const std::string* QuorSDKJsonData::KeyText(const PlainValue& key) {
  if (key.IsNull()) throw Platform::ArgumentNullError("key");
  return key.GetIf<std::string>();
}

QuorSDKJsonType QuorSDKJsonData::GetJsonType() const { return _node->type; }

OrderedMap<JsonSlot>& QuorSDKJsonData::EnsureDictionary() const {
  if (_node->type == None) _node->type = Object;
  if (!IsObject()) throw InvalidOperationError("Instance of JsonData is not a dictionary");
  return _node->inst_object;
}

std::vector<JsonSlot>& QuorSDKJsonData::EnsureList() const {
  if (_node->type == None) _node->type = Array;
  if (!IsArray()) throw InvalidOperationError("Instance of JsonData is not a list");
  return _node->inst_array;
}

int QuorSDKJsonData::EnsureCollection() const {
  if (!IsArray() && !IsObject()) throw InvalidOperationError("The JsonData instance has to be initialized first");
  return static_cast<int>(IsArray() ? _node->inst_array.size() : _node->inst_object.entries().size());
}

const QuorSDKJsonData::Node& QuorSDKJsonData::Holding(QuorSDKJsonType type, const char* complaint) const {
  if (_node->type != type) throw Platform::InvalidCastError(complaint);
  return *_node;
}

JsonSlot& QuorSDKJsonData::SlotAt(int index) const {
  if (index >= EnsureCollection() || index < 0) throw Platform::ArgumentOutOfRangeError("index");
  const auto position = static_cast<std::size_t>(index);
  return IsArray() ? _node->inst_array[position] : _node->inst_object.ValueAt(position);
}

}  // namespace QuorSDK
