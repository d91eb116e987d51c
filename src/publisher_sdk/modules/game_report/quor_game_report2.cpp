/*
 * Turns each reporting call into one named request with a JSON object of its arguments, and passes
 * it to the module base at once. Nothing is queued or remembered between calls, so calling twice
 * sends two reports. The bridge's answer is dropped.
 */
#include "publisher_sdk/modules/game_report/quor_game_report2.h"

#include "platform/base/errors.h"
#include "publisher_sdk/modules/sdk_module.h"

namespace QuorGameReport2 {
namespace {

class QuorGameReport2 final : public IQuorGameReport2, private QuorSDK::SdkModule {
 public:
  QuorGameReport2() : SdkModule({"QuorGameReport2", "QuorGameReport2_Bridge_Version", "gamereport"}) {}

  void Start(const Text& gameVersion, const Text& channelId, const Text& appId, const Text& appKey) override {
    Send("start", {{"gameVersion", gameVersion}, {"channelId", channelId}, {"appId", appId}, {"appKey", appKey}});
    // If the start request throws, the version is not registered.
    RegisterVersion();
  }

  void AccountLogin(const Text& openId, const Text& unionId) override {
    Send("accountLogin", {{"openId", openId}, {"unionId", unionId}});
  }

  void EnterGame(const Text& playerId, const Text& serverId, const Text& playerLev, const Text& vipLev) override {
    Send("enterGame", {{"playerId", playerId}, {"serverId", serverId}, {"playerLev", playerLev}, {"vipLev", vipLev}});
  }

  void CommonEvent(const Text& eventId, TextPairList kvs) override {
    QuorSDK::QuorSDKJsonData params;
    // The list is checked before anything is sent, so a null one leaves no partial report.
    for (const auto& [key, value] : Platform::Dereference(kvs, "the event's list of pairs")) {
      // The pairs (a, 1), (a, 2) and (null, 3) go out as a = 2 and ? = 3.
      params.Set(key.value_or("?"), QuorSDK::QuorSDKJsonData(value));
    }
    // Only this report turns a null id into the empty text; the others hand their texts over
    // unchanged.
    Send("commonEvent", {{"eventId", eventId.value_or("")}, {"params", params}});
  }

  void StartPay(const Text& orderId, const Text& amount, const Text& goodsId, const Text& sandbox) override {
    Send("startPay", {{"orderId", orderId}, {"amount", amount}, {"goodsId", goodsId}, {"sandbox", sandbox}});
  }

  void PaySuccess(const Text& orderId, const Text& amount, const Text& goodsId, const Text& sandbox) override {
    Send("paySuccess", {{"orderId", orderId}, {"amount", amount}, {"goodsId", goodsId}, {"sandbox", sandbox}});
  }
};

}  // namespace

IQuorGameReport2::~IQuorGameReport2() = default;

IQuorGameReport2& QuorGameReport2Bridge::Instance() {
  // Never deleted, so no destructor runs at exit while other code may still hold the reference.
  static auto& instance = *new QuorGameReport2;
  return instance;
}

}  // namespace QuorGameReport2
