/*
 * Keeps the actions that a game wants run for login, payment, real-name and product replies. The
 * game builds a holder from its actions and assigns it to the module; QuorCombineBridgeCallback,
 * as a friend, reads the reply's status and runs one of them. The argument type depends on the
 * outcome: a record with details where the reply has them, and CommonInfo where status and message
 * are enough.
 */
#pragma once

#include <utility>

#include "platform/base/export.h"
#include "publisher_sdk/base/common_info.h"
#include "publisher_sdk/modules/arguments.h"
#include "publisher_sdk/modules/combine/combine_records.h"

/// Each holder has one action for each outcome of its reply. To change an action, assign a new holder.
namespace QuorCombine {

using QuorSDK::Action;
using QuorSDK::CommonInfo;

class BRENMOOR_API QuorCombineLoginCallback {
 public:
  QuorCombineLoginCallback(Action<LoginSuccessInfo> success, Action<CommonInfo> cancel, Action<CommonInfo> failed)
      : successCallback(std::move(success)), cancelCallback(std::move(cancel)), failedCallback(std::move(failed)) {}

 private:
  friend class QuorCombineBridgeCallback;

  Action<LoginSuccessInfo> successCallback;
  // Chosen for status "10002"; any other status but "0" goes to failedCallback.
  Action<CommonInfo> cancelCallback;
  Action<CommonInfo> failedCallback;
};

class BRENMOOR_API QuorCombinePayCallback {
 public:
  // All four actions take the same type, so two of them in the wrong order would still compile.
  // The order is success, cancel, failed, unknown.
  QuorCombinePayCallback(Action<PayInfo> success, Action<PayInfo> cancel, Action<PayInfo> failed,
                         Action<PayInfo> unknown)
      : successCallback(std::move(success)),
        cancelCallback(std::move(cancel)),
        failedCallback(std::move(failed)),
        unknownCallback(std::move(unknown)) {}

 private:
  friend class QuorCombineBridgeCallback;

  Action<PayInfo> successCallback;
  Action<PayInfo> cancelCallback;
  Action<PayInfo> failedCallback;
  // Chosen for status "11005" alone. A status that the receiver does not recognise goes to
  // failedCallback, not here.
  Action<PayInfo> unknownCallback;
};

class BRENMOOR_API QuorCombineRealNameCallback {
 public:
  QuorCombineRealNameCallback(Action<RealNameSuccessInfo> success, Action<UnRealNameInfo> unRealName,
                              Action<CommonInfo> cancelRealName, Action<CommonInfo> failed)
      : successCallback(std::move(success)),
        unRealNameCallback(std::move(unRealName)),
        cancelRealNameCallback(std::move(cancelRealName)),
        failedCallback(std::move(failed)) {}

 private:
  friend class QuorCombineBridgeCallback;

  Action<RealNameSuccessInfo> successCallback;
  // Chosen for status "13001", and given the total and remaining time in place of the identity.
  Action<UnRealNameInfo> unRealNameCallback;
  Action<CommonInfo> cancelRealNameCallback;
  Action<CommonInfo> failedCallback;
};

class BRENMOOR_API QuorCombineQueryLocalProductsCallback {
 public:
  QuorCombineQueryLocalProductsCallback(Action<LocalProductInfos> success, Action<CommonInfo> failed)
      : successCallback(std::move(success)), failedCallback(std::move(failed)) {}

 private:
  friend class QuorCombineBridgeCallback;

  Action<LocalProductInfos> successCallback;
  // Gets no product list: the receiver does not read one unless the status is "0".
  Action<CommonInfo> failedCallback;
};

}  // namespace QuorCombine
