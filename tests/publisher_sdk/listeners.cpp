/*
 * Turns every SDK reply into one line of text, so that a test can compare what was called, and
 * with what, as plain strings. ListenToAllReplies sets a handler for each callback of the modules;
 * a handler puts its name before the fields that the matching Show overload joins.
 * ClearAllCallbacks undoes this, which matters because the modules are single instances that keep
 * their callbacks from one test to the next.
 */
#include "tests/publisher_sdk/listeners.h"

namespace Testing {
namespace {

// A bar goes before each field, so an empty field still shows as a bar with nothing behind it. At
// least one field is needed, as a fold over + can't be empty.
std::string Join(const auto&... fields) { return ((std::string(1, '|') + fields) + ...); }

std::string Show(bool flag) { return Join(flag ? "true" : "false"); }
std::string Show(const QuorSDK::CommonInfo& r) { return Join(r.status, r.message); }
std::string Show(const QuorCombine::PayInfo& r) { return Join(r.status, r.message, r.orderId, r.gameOrderId); }
std::string Show(const QuorCombine::UnRealNameInfo& r) { return Join(r.status, r.message, r.totalTime, r.remainTime); }
std::string Show(const QuorAntiAddiction::TimeOutInfo& r) {
  return Join(r.status, r.message, r.totalTime, r.remainTime);
}
std::string Show(const QuorCombine::RealNameSuccessInfo& r) {
  return Join(r.status, r.message, r.identityBirthday, r.identityAge);
}

std::string Show(const QuorAntiAddiction::LimitPayInfo& r) {
  return Join(r.status, r.message, r.playerId, r.serverId, r.openId, r.amount, r.extra);
}

std::string Show(const QuorCombine::LoginSuccessInfo& r) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  return Join(r.status, r.message, r.uuid, r.openId, r.token, r.userId, r.unionId, r.channelId, r.identityBirthday,
              r.identityAge, r.paymentCode, r.passportCode);
#pragma GCC diagnostic pop
}

// Products follow one another with no mark between them: two products give 2 + 2 * 6 = 14 bars.
std::string Show(const QuorCombine::LocalProductInfos& r) {
  std::string text = Join(r.status, r.message);
  for (const auto& p : r.localProductInfos)
    text += Join(p.productId, p.title, p.desc, p.price, p.formatPrice, p.currencyCode);
  return text;
}

}  // namespace

void ListenToAllReplies(const std::function<void(const std::string&)>& hear) {
  // Makes a handler for any number of arguments: "init" with status s and message m is heard as
  // init|s|m, and a reply without arguments as the bare name. The handler copies hear because it
  // outlives this call, but keeps only the pointer to name, which must therefore be a string
  // literal.
  const auto on = [&](const char* name) {
    return [hear, name](const auto&... arguments) { hear((std::string(name) + ... + Show(arguments))); };
  };
  Combine().QuorCombineInitCallback = on("init");
  // Groups take their handlers by position, so the names must stay in the order of the group's
  // callbacks.
  Combine().QuorCombineLoginCallback.emplace(on("loggedIn"), on("loginCancelled"), on("loginFailed"));
  Combine().QuorCombineLogoutCallback = on("logout");
  Combine().QuorCombinePayCallback.emplace(on("paid"), on("payCancelled"), on("payFailed"), on("payUnknown"));
  Combine().QuorCombineExitGameCallback = on("exit");
  Combine().QuorCombineRealNameCallback.emplace(on("named"), on("unnamed"), on("nameCancelled"), on("nameFailed"));
  Combine().QuorCombineQueryLocalProductsCallback.emplace(on("products"), on("productsFailed"));
  Combine().QuorCombineBindCallback = on("bind");
  Limits().QuorANAntiAddictionCallback = on("addiction");
  Limits().QuorANTimeOutCallback.emplace(on("timeUp"), on("timeLeft"));
  Limits().QuorANLimitPayCallback.emplace(on("allowed"), on("limited"));
  Limits().QuorANRealNameCallback.emplace(on("identified"), on("unidentified"));
  Privacy().QuorPRAuthCallback = on("consent");
}

// Has to match the list above: a callback set there and not cleared here would still call the hear
// function of a finished test.
void ClearAllCallbacks() {
  Combine().QuorCombineInitCallback = nullptr;
  Combine().QuorCombineLoginCallback.reset();
  Combine().QuorCombineLogoutCallback = nullptr;
  Combine().QuorCombinePayCallback.reset();
  Combine().QuorCombineExitGameCallback = nullptr;
  Combine().QuorCombineRealNameCallback.reset();
  Combine().QuorCombineQueryLocalProductsCallback.reset();
  Combine().QuorCombineBindCallback = nullptr;
  Limits().QuorANAntiAddictionCallback = nullptr;
  Limits().QuorANTimeOutCallback.reset();
  Limits().QuorANLimitPayCallback.reset();
  Limits().QuorANRealNameCallback.reset();
  Privacy().QuorPRAuthCallback = nullptr;
}

}  // namespace Testing
