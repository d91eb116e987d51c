#include "publisher_sdk/base/plain_value.h"

#include <algorithm>

#include "platform/base/errors.h"

namespace QuorSDK {

void CheckJsonDepth(int depth) {
  if (depth > MaxJsonDepth) {
    throw Platform::InvalidOperationError("the JSON value nests too deeply, or contains itself");
  }
}

PlainValue::PlainValue(Platform::Text text) {
  if (text) _value = std::move(*text);
}

PlainValue::PlainValue(std::shared_ptr<OtherObject> object) {
  if (object) _value = std::move(object);
}

PlainValue::PlainValue(PlainList elements) : _value(std::move(elements)), _depth(1) {
  for (const PlainValue& element : std::get<PlainList>(_value)) _depth = std::max(_depth, element._depth + 1);
  CheckJsonDepth(_depth);
}

PlainValue::PlainValue(PlainDictionary members) : _value(std::move(members)), _depth(1) {
  for (const auto& [key, member] : std::get<PlainDictionary>(_value).entries()) {
    _depth = std::max(_depth, member._depth + 1);
  }
  CheckJsonDepth(_depth);
}

}  // namespace QuorSDK
