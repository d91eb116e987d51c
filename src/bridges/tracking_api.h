#pragma once

#include "platform/base/export.h"
#include "platform/base/text.h"

namespace Game::Bridge {

/// Reports registrations, logins and payments to the tracker. It does nothing, and knows no device id, until `Init` has
/// been given the SDK's instance; after that, any thread may call. Java's failures are JavaErrors.
class BRENMOOR_API TrackingApi {
 public:
  using Text = Platform::Text;

  static void Init(const Text& appKey, const Text& channelId);
  static void SetRegisterWithAccountID(const Text& accountId);
  static void SetLoginSuccessBusiness(const Text& accountId);
  static Text GetDeviceId();
  static void SetPayment(const Text& transactionId, const Text& paymentType, const Text& currencyType,
                         float currencyAmount);
};

}  // namespace Game::Bridge
