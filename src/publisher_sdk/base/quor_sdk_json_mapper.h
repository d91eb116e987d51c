#pragma once

#include <string>
#include <utility>

#include "publisher_sdk/base/quor_sdk_json_codec.h"
#include "publisher_sdk/base/quor_sdk_json_data.h"

namespace QuorSDK {

/// From a text to a JSON value. The codec's errors pass through.
class QuorSDKJsonMapper {
 public:
  /// Empty when the text is null or reads as null.
  static JsonSlot ToObject(const Platform::Text& json) {
    PlainValue value = Deserialize(json);
    if (value.IsNull()) return std::nullopt;
    return QuorSDKJsonData(std::move(value));
  }

  static std::string Serialize(const PlainValue& obj) { return QuorSDKJsonCodec::Serialize(obj); }
  static PlainValue Deserialize(const Platform::Text& json) { return QuorSDKJsonCodec::Deserialize(json); }
};

}  // namespace QuorSDK
