/*
 * Sends analytics events to static methods of one Java class, so there is no instance to fetch and
 * no state beyond the class binding. Each method makes a single call with its arguments in the
 * order that Java expects.
 */
#include "bridges/rangers_helper.h"

#include "platform/java/java.h"

namespace Game::Bridge {
namespace {

constexpr const char* RangersAppLogBridgeClassName = "com.lumetra.bridge.RangersAppLogBridge";

/// Bound on first use, tried again after a failure, and never released.
const Platform::JavaClass& RangersAppLogBridge() {
  static const auto& rangersAppLogBridge = *new Platform::JavaClass(RangersAppLogBridgeClassName);
  return rangersAppLogBridge;
}

}  // namespace

void RangersHelper::Init(const Text& appId, const Text& /*appName*/, const Text& chanelId, bool enableLog,
                         bool heartBeat) {
  // Four of the five parameters go over, so chanelId is Java's second argument.
  RangersAppLogBridge().CallStatic("init", {appId, chanelId, enableLog, heartBeat});
}

void RangersHelper::SetUniqueID(const Text& accountId) { RangersAppLogBridge().CallStatic("setUniqueID", {accountId}); }

void RangersHelper::Register(const Text& paymentChannel, bool isSuccess) {
  RangersAppLogBridge().CallStatic("onEventRegister", {paymentChannel, isSuccess});
}

void RangersHelper::Purchase(const Text& goodsType, const Text& goodsName, const Text& goodsId, std::int32_t goodsNum,
                             const Text& paymentChannel, const Text& currency, bool isSuccess, std::int32_t price) {
  // The arguments go by position, with isSuccess before price. The price is passed as the integer
  // given, with no scaling.
  RangersAppLogBridge().CallStatic(
      "onEventPurchase", {goodsType, goodsName, goodsId, goodsNum, paymentChannel, currency, isSuccess, price});
}

void RangersHelper::ReportEvent(std::int32_t methodType, const Text& jsonInfo) {
  // The JSON goes over as plain text and is not parsed here.
  RangersAppLogBridge().CallStatic("reportEvent", {methodType, jsonInfo});
}

}  // namespace Game::Bridge
