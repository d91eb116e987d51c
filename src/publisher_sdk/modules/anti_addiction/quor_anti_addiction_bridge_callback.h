/*
 * Declares the receiver for the anti-addiction replies; its handlers are static because they keep
 * nothing between replies and find the callbacks through the module.
 */
#pragma once

#include "platform/base/text.h"
#include "publisher_sdk/modules/reply_receiver.h"

namespace QuorAntiAddiction {

class QuorAntiAddictionBridgeCallback final : public QuorSDK::ReplyReceiver {
 public:
  QuorAntiAddictionBridgeCallback();

 private:
  static void QuorANAntiAddictionCallback(const Platform::Text& infoJson);
  static void QuorANTimeOutCallback(const Platform::Text& infoJson);
  static void QuorANLimitPayCallback(const Platform::Text& infoJson);
  static void QuorANRealNameCallback(const Platform::Text& infoJson);
};

}  // namespace QuorAntiAddiction
