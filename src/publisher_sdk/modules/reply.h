#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/text.h"
#include "publisher_sdk/base/common_info.h"
#include "publisher_sdk/base/quor_sdk_json_data.h"
#include "publisher_sdk/modules/arguments.h"

namespace QuorSDK {

/// A reply of the SDK, or a part of one. Reading from it throws NullReferenceError if it is null, and
/// InvalidOperationError if it is not an object. An error may name a key, but never quotes a value.
class Reply {
 public:
  /// The codec's errors pass through.
  static Reply Parse(const Platform::Text& infoJson);

  /// A member as a text: empty when it is missing, and a NullReferenceError when it is null.
  std::string Read(const char* key) const;

  /// "status" and "message".
  CommonInfo ReadCommonInfo() const;

  /// A member to read from later; only that read finds out what it is.
  Reply Take(const char* key) const { return {Value()[key], key}; }

  /// None unless this is an array.
  std::vector<Reply> Elements() const;

 private:
  Reply(JsonSlot value, const char* key) : _value(std::move(value)), _key(key) {}

  const QuorSDKJsonData& Value() const;

  JsonSlot _value;
  /// The key that led here; null for the whole reply.
  const char* _key;
};

/// Calls the action, if there is one. It may assign a new callback while it runs, so from its first call on the slot
/// only shares it, and each call holds a share.
template <class... Arguments>
void Invoke(Action<Arguments...>& callback, std::type_identity_t<Arguments>... arguments) {
  struct Share {
    std::shared_ptr<Action<Arguments...>> action;
    void operator()(Arguments... values) const { (*action)(std::move(values)...); }
  };

  if (!callback) return;
  if (!callback.template target<Share>()) callback = Share{std::make_shared<Action<Arguments...>>(std::move(callback))};
  const Share share = *callback.template target<Share>();
  share(std::move(arguments)...);
}

/// Handles a reply that says only yes or no.
void InvokeWithSuccess(Action<bool>& callback, const Platform::Text& infoJson);

}  // namespace QuorSDK
