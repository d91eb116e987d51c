/*
 * Forwards registrations, logins and payments to a Java tracker object. Init stores that object in
 * the static behind trackingBridgeInstance, and the other methods test it before each call, so an
 * event sent too early is dropped and not queued.
 */
#include "bridges/tracking_api.h"

#include "platform/java/java.h"

namespace Game::Bridge {
namespace {

using Platform::JavaObject;

/// Never destroyed: the JVM may be gone before the statics are.
JavaObject& trackingBridgeInstance() {
  static auto& instance = *new JavaObject;
  return instance;
}

}  // namespace

void TrackingApi::Init(const Text& appKey, const Text& channelId) {
  trackingBridgeInstance() = Platform::JavaClass("com.brenmoor.TrackingBridge").CallStatic<JavaObject>("getInstance");
  // If getInstance gave null, the SDK is not initialised and nothing is thrown.
  if (const auto& tracker = trackingBridgeInstance()) tracker.Call("init", {appKey, channelId});
}

void TrackingApi::SetRegisterWithAccountID(const Text& accountId) {
  if (const auto& tracker = trackingBridgeInstance()) tracker.Call("setRegisterWithAccountID", {accountId});
}

void TrackingApi::SetLoginSuccessBusiness(const Text& accountId) {
  if (const auto& tracker = trackingBridgeInstance()) tracker.Call("setLoginSuccessBusiness", {accountId});
}

Platform::Text TrackingApi::GetDeviceId() {
  const auto& tracker = trackingBridgeInstance();
  // Without an instance the result is a null text, not an empty one, so callers have to check for
  // null before using it.
  return tracker ? tracker.Call<Text>("getDeviceId") : std::nullopt;
}

void TrackingApi::SetPayment(const Text& transactionId, const Text& paymentType, const Text& currencyType,
                             float currencyAmount) {
  if (const auto& tracker = trackingBridgeInstance())
    tracker.Call("setPayment", {transactionId, paymentType, currencyType, currencyAmount});
}

}  // namespace Game::Bridge
