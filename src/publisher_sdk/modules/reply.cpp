/*
 * Walks a parsed reply lazily: each step keeps a slot and the key that led to it, and a null slot
 * throws only when it is read, with that key in the message.
 */
#include "publisher_sdk/modules/reply.h"

#include "platform/base/errors.h"
#include "publisher_sdk/base/quor_sdk_json_mapper.h"

namespace QuorSDK {

Reply Reply::Parse(const Platform::Text& infoJson) { return {QuorSDKJsonMapper::ToObject(infoJson), nullptr}; }

std::string Reply::Read(const char* key) const { return Take(key).Value().ToString().value_or(""); }

CommonInfo Reply::ReadCommonInfo() const { return {Read("status"), Read("message")}; }

std::vector<Reply> Reply::Elements() const {
  std::vector<Reply> elements;
  if (const auto* list = _value ? _value->GetList() : nullptr) {
    // Elements inherit the array's key, so a null element is reported under that name.
    for (const JsonSlot& element : *list) elements.push_back({element, _key});
  }
  return elements;
}

const QuorSDKJsonData& Reply::Value() const {
  if (_value) return *_value;
  throw Platform::NullReferenceError(_key ? "the SDK's reply has a null in \"" + std::string(_key) + '"'
                                          : "the SDK's reply is null, or is not JSON");
}

void InvokeWithSuccess(Action<bool>& callback, const Platform::Text& infoJson) {
  // Here "0" means yes, and a missing status counts as no. The status is read before the callback
  // is checked, so a malformed reply fails even with none set.
  Invoke(callback, Reply::Parse(infoJson).Read("status") == "0");
}

}  // namespace QuorSDK
