/*
 * Declares the component that receives the replies for nine kinds of event, each with its own
 * handler taking the raw JSON text.
 */
#pragma once

#include "platform/base/text.h"
#include "publisher_sdk/modules/reply_receiver.h"

namespace QuorCombine {

class QuorCombineBridgeCallback final : public QuorSDK::ReplyReceiver {
 public:
  QuorCombineBridgeCallback();

 private:
  // The handlers are static because the base keeps plain function pointers, so none of them can
  // use the state of the receiver object.
  static void QuorCombineInitCallback(const Platform::Text& infoJson);
  static void QuorCombineLoginCallback(const Platform::Text& infoJson);
  static void QuorCombineLogoutCallback(const Platform::Text& infoJson);
  static void QuorCombinePayCallback(const Platform::Text& infoJson);
  static void QuorCombinePausePageCallback(const Platform::Text& infoJson);
  static void QuorCombineExitGameCallback(const Platform::Text& infoJson);
  static void QuorCombineRealNameCallback(const Platform::Text& infoJson);
  static void QuorCombineQueryLocalProductsCallback(const Platform::Text& infoJson);
  static void QuorCombineBindCallback(const Platform::Text& infoJson);
};

}  // namespace QuorCombine
