/*
 * Turns the anti-addiction requests into bridge calls, each a method name with named text values
 * given to the SdkModule base. The requests return nothing: the replies reach the receiver that
 * Instance registers, and it looks up the callbacks on this same single module. Callbacks
 * therefore belong on the object that Instance answers.
 */
#include "publisher_sdk/modules/anti_addiction/quor_anti_addiction.h"

#include "publisher_sdk/modules/anti_addiction/quor_anti_addiction_bridge_callback.h"
#include "publisher_sdk/modules/sdk_module.h"

namespace QuorAntiAddiction {
namespace {

class QuorAntiAddiction final : public IQuorAntiAddiction, private QuorSDK::SdkModule {
 public:
  QuorAntiAddiction() : SdkModule({"QuorAntiAddiction", "QuorAntiAddiction_Bridge_Version", "antiaddiction"}) {}

  void DoInit() override {
    SendInit("doInit");
    RegisterVersion();
  }

  void RealName(const Text& unionId, const Text& openId, const Text& identityBirthday, const Text& identityAge,
                const Text& scene) override {
    Send("realName", {{"unionId", unionId},
                      {"openId", openId},
                      {"identityBirthday", identityBirthday},
                      {"identityAge", identityAge},
                      {"scene", scene}});
  }

  void AntiAddiction(const Text& scene) override { Send("antiAddiction", {{"scene", scene}}); }

  // The request's keys are in camel case, while the reply is read with "player_id", "server_id"
  // and "open_id", so the two sets of keys cannot be shared.
  void LimitPay(const Text& playerId, const Text& serverId, const Text& openId, const Text& amount,
                const Text& extra) override {
    Send("limitPay",
         {{"playerId", playerId}, {"serverId", serverId}, {"openId", openId}, {"amount", amount}, {"extra", extra}});
  }

  void IsTimeOut() override { Send("isTimeOut"); }
};

}  // namespace

IQuorAntiAddiction::~IQuorAntiAddiction() = default;

IQuorAntiAddiction& QuorAntiAddictionBridge::Instance() {
  static IQuorAntiAddiction* instance = nullptr;
  if (instance == nullptr) {
    // Stored before the receiver is added, so that a call to Instance during that step finds this
    // module and does not make a second one. It is never deleted, which keeps the returned
    // reference valid.
    instance = new QuorAntiAddiction;
    QuorSDK::AddReceiver<QuorAntiAddictionBridgeCallback>("QuorAntiAddictionBridgeCallback");
  }
  return *instance;
}

}  // namespace QuorAntiAddiction
