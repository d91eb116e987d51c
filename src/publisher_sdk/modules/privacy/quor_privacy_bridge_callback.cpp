/*
 * Turns the two "1" flags of the privacy reply into booleans for the callback on the module's
 * instance.
 */
#include "publisher_sdk/modules/privacy/quor_privacy_bridge_callback.h"

#include "publisher_sdk/modules/privacy/quor_privacy.h"
#include "publisher_sdk/modules/reply.h"

namespace QuorPrivacy {

QuorPrivacyBridgeCallback::QuorPrivacyBridgeCallback()
    : ReplyReceiver({
          {"QuorPRAuthCallback", QuorPRAuthCallback},
      }) {}

void QuorPrivacyBridgeCallback::QuorPRAuthCallback(const Text& infoJson) {
  const auto reply = QuorSDK::Reply::Parse(infoJson);
  // Unlike every other reply, this one says yes with "1".
  const bool isAgreed = reply.Read("status") == "1";
  auto& callback = QuorPrivacyBridge::Instance().QuorPRAuthCallback;
  // "data" is looked at only when a callback is set, so a malformed one fails only then, while
  // "status" is read in either case.
  if (callback) QuorSDK::Invoke(callback, isAgreed, reply.Take("data").Read("use_channel_privacy") == "1");
}

}  // namespace QuorPrivacy
