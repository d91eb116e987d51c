/*
 * Keeps the actions that a game wants run for the anti-addiction replies. A holder takes its
 * actions by value and hides them; QuorAntiAddictionBridgeCallback, as a friend, picks one by the
 * reply's status and hands it the record it has read. The antiAddiction reply has a plain
 * Action<bool> on the module instead, so no holder for it stands here.
 */
#pragma once

#include <utility>

#include "platform/base/export.h"
#include "publisher_sdk/base/common_info.h"
#include "publisher_sdk/modules/anti_addiction/anti_addiction_records.h"
#include "publisher_sdk/modules/arguments.h"

/// Each holder has one action for each outcome of its reply. To change an action, assign a new holder.
namespace QuorAntiAddiction {

using QuorSDK::Action;
using QuorSDK::CommonInfo;

class BRENMOOR_API QuorANTimeOutCallback {
 public:
  QuorANTimeOutCallback(Action<TimeOutInfo> timeOut, Action<TimeOutInfo> timeNotUp)
      : timeOutCallback(std::move(timeOut)), timeNotUpCallback(std::move(timeNotUp)) {}

 private:
  friend class QuorAntiAddictionBridgeCallback;

  // Chosen when the status is "0", which here means that the time is up.
  Action<TimeOutInfo> timeOutCallback;
  Action<TimeOutInfo> timeNotUpCallback;
};

class BRENMOOR_API QuorANLimitPayCallback {
 public:
  QuorANLimitPayCallback(Action<LimitPayInfo> success, Action<LimitPayInfo> limited)
      : successCallback(std::move(success)), limitedCallback(std::move(limited)) {}

 private:
  friend class QuorAntiAddictionBridgeCallback;

  Action<LimitPayInfo> successCallback;
  // Chosen for every status but "0": there is no separate action for an error, so the record's
  // status and message must tell the cases apart.
  Action<LimitPayInfo> limitedCallback;
};

class BRENMOOR_API QuorANRealNameCallback {
 public:
  QuorANRealNameCallback(Action<CommonInfo> success, Action<CommonInfo> failure)
      : successCallback(std::move(success)), failureCallback(std::move(failure)) {}

 private:
  friend class QuorAntiAddictionBridgeCallback;

  Action<CommonInfo> successCallback;
  Action<CommonInfo> failureCallback;
};

}  // namespace QuorAntiAddiction
