#pragma once

#include <string>

#include "platform/base/text.h"
#include "publisher_sdk/base/plain_value.h"

namespace QuorSDK {

/// The bridge's JSON, for any thread. The reader takes all of standard JSON and much besides: commas are optional, text
/// after the first value is ignored, and most of what is malformed reads as null. Invalid UTF-8 becomes U+FFFD.
class QuorSDKJsonCodec {
 public:
  /// Throws OverflowError when the text ends where more must follow, and FormatError for a bad \u escape or for nesting
  /// beyond MaxJsonDepth. No error quotes the text, which may hold a token.
  static PlainValue Deserialize(const Platform::Text& json);

  /// The text is compact and all ASCII.
  static std::string Serialize(const PlainValue& obj);

 private:
  class Parser;
  class Serializer;
};

}  // namespace QuorSDK
