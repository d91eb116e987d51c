#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/decimal.h"
#include "platform/base/text.h"
#include "publisher_sdk/base/ordered_map.h"

namespace QuorSDK {

/// How many arrays and objects may lie one inside another. It bounds every recursion over a value.
constexpr int MaxJsonDepth = 512;

/// Throws InvalidOperationError for a depth beyond that.
void CheckJsonDepth(int depth);

class PlainValue;
using PlainList = std::vector<PlainValue>;
using PlainDictionary = OrderedMap<PlainValue>;

/// Anything that JSON has no form for, such as a member of an enumeration. It is written as its text.
class OtherObject {
 public:
  virtual ~OtherObject() = default;
  virtual Platform::Text ToString() const = 0;
};

/// What the codec reads and writes. Its texts are UTF-8, in which a lone surrogate takes three bytes like any other
/// UTF-16 unit of its size.
class PlainValue {
 public:
  /// The reader produces the first eight.
  using Variant = std::variant<std::nullptr_t, std::string, bool, std::int32_t, std::int64_t, double, PlainList,
                               PlainDictionary, char16_t, float, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                               std::uint32_t, std::uint64_t, Platform::Decimal, std::shared_ptr<OtherObject>>;

  PlainValue(std::nullptr_t = nullptr) {}
  PlainValue(const char* text) : PlainValue(Platform::Text(text)) {}
  PlainValue(std::string text) : _value(std::move(text)) {}
  PlainValue(Platform::Text text);
  PlainValue(std::shared_ptr<OtherObject> object);

  template <class Scalar>
    requires std::is_arithmetic_v<Scalar> || std::is_same_v<Scalar, Platform::Decimal>
  PlainValue(Scalar scalar) : _value(std::in_place_type<Scalar>, scalar) {}

  /// Each checks its depth, so that no plain value is ever too deep to write, wrap, copy or destroy.
  PlainValue(PlainList elements);
  PlainValue(PlainDictionary members);

  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(_value); }

  /// Null when the value is of another type.
  template <class Type>
  const Type* GetIf() const {
    return std::get_if<Type>(&_value);
  }

  const Variant& value() const& { return _value; }
  Variant&& value() && { return std::move(_value); }

 private:
  Variant _value;
  int _depth = 0;
};

}  // namespace QuorSDK
