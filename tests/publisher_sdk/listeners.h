/*
 * Names the engine object and handler that each reply is posted to, and declares the helpers that
 * fill and empty the modules' callbacks. A test first calls `ListenToAllReplies`, then posts a
 * message to one of these addresses, runs a frame and compares the line that `hear` was given. The
 * addresses share three object names: nine replies go to the first, four to the second and
 * `Consent` alone to the third.
 */
#pragma once

#include <array>
#include <functional>
#include <string>

#include "tests/publisher_sdk/all_modules.h"

namespace Testing {

// Both names must match for a reply to arrive: the object of `Login` with the handler of `Consent`
// reaches nothing.
struct ReplyAddress {
  const char* objectName;
  const char* handlerName;
};

namespace Replies {

constexpr ReplyAddress Initialised{"QuorCombineBridgeCallback", "QuorCombineInitCallback"};
constexpr ReplyAddress Login{"QuorCombineBridgeCallback", "QuorCombineLoginCallback"};
constexpr ReplyAddress Logout{"QuorCombineBridgeCallback", "QuorCombineLogoutCallback"};
constexpr ReplyAddress Pay{"QuorCombineBridgeCallback", "QuorCombinePayCallback"};
constexpr ReplyAddress Pause{"QuorCombineBridgeCallback", "QuorCombinePausePageCallback"};
constexpr ReplyAddress Exit{"QuorCombineBridgeCallback", "QuorCombineExitGameCallback"};
constexpr ReplyAddress RealName{"QuorCombineBridgeCallback", "QuorCombineRealNameCallback"};
constexpr ReplyAddress Products{"QuorCombineBridgeCallback", "QuorCombineQueryLocalProductsCallback"};
constexpr ReplyAddress Bind{"QuorCombineBridgeCallback", "QuorCombineBindCallback"};
constexpr ReplyAddress Addiction{"QuorAntiAddictionBridgeCallback", "QuorANAntiAddictionCallback"};
constexpr ReplyAddress TimeOut{"QuorAntiAddictionBridgeCallback", "QuorANTimeOutCallback"};
constexpr ReplyAddress LimitPay{"QuorAntiAddictionBridgeCallback", "QuorANLimitPayCallback"};
constexpr ReplyAddress Identity{"QuorAntiAddictionBridgeCallback", "QuorANRealNameCallback"};
constexpr ReplyAddress Consent{"QuorPrivacyBridgeCallback", "QuorPRAuthCallback"};

/// All but the pause page's, which is not even parsed.
inline constexpr std::array Parsed{Initialised, Login,     Logout,  Pay,      Exit,     RealName, Products,
                                   Bind,        Addiction, TimeOut, LimitPay, Identity, Consent};

}  // namespace Replies

/// Gives every outcome of every reply an action, which tells `hear` its name and fields: "loginCancelled|10002|why".
void ListenToAllReplies(const std::function<void(const std::string&)>& hear);

// Some replies still read their data afterwards, so a `Login` reply with status 0 and no data logs
// an error even then.
void ClearAllCallbacks();

}  // namespace Testing
