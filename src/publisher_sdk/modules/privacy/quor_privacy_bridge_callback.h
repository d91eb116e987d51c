/*
 * Declares the component that hands the one privacy reply to its static handler.
 */
#pragma once

#include "platform/base/text.h"
#include "publisher_sdk/modules/reply_receiver.h"

namespace QuorPrivacy {

class QuorPrivacyBridgeCallback final : public QuorSDK::ReplyReceiver {
 public:
  QuorPrivacyBridgeCallback();

 private:
  static void QuorPRAuthCallback(const Platform::Text& infoJson);
};

}  // namespace QuorPrivacy
