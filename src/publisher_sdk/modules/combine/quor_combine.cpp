/*
 * Turns the account and payment requests into bridge calls, each a method name with named text
 * values, sent mostly through the SdkModule base. Enums and lists are first made into text by the
 * helpers at the top. Requests drop what the bridge answers and get their replies later through
 * the receiver that Instance registers, whereas the getters return the bridge's text directly. Two
 * methods bypass Send and call PlatformUtil with the SDK name.
 */
#include "publisher_sdk/modules/combine/quor_combine.h"

#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "publisher_sdk/base/platform_util.h"
#include "publisher_sdk/modules/combine/quor_combine_bridge_callback.h"
#include "publisher_sdk/modules/sdk_module.h"

namespace QuorCombine {
namespace {

using QuorSDK::PlatformUtil;

/// A value that names no member goes out as its digits.
std::string NameOrDigits(std::int32_t value, std::initializer_list<const char*> names) {
  // The sign is tested first, and std::ssize keeps the comparison signed, so a value outside the
  // enum never indexes the list. With {"md5", "rsa"}, 1 gives "rsa", 2 gives "2" and -1 gives
  // "-1".
  return value >= 0 && value < std::ssize(names) ? names.begin()[value] : std::to_string(value);
}

// The names stand at the positions of the enum's values. A new member needs its name at the same
// place, or it goes out as a number.
std::string NameOf(PaySignType type) { return NameOrDigits(static_cast<std::int32_t>(type), {"md5", "rsa"}); }

std::string NameOf(CollectMethod method) {
  return NameOrDigits(static_cast<std::int32_t>(method), {"enterServer", "createRole", "levelUp"});
}

std::string Join(std::span<const Text> texts) {
  std::string joined;
  const char* separator = "";
  // The exchange yields the empty separator once and a comma from then on. A null text counts as
  // empty but keeps its place: "a", null, "b" gives "a,,b". No texts at all give an empty string.
  for (const Text& text : texts) joined.append(std::exchange(separator, ",")).append(text.value_or(""));
  return joined;
}

// The callbacks live in the public base, while SdkModule is a private base, so users of the
// interface cannot reach Send.
class QuorCombine final : public IQuorCombine, private QuorSDK::SdkModule {
 public:
  QuorCombine() : SdkModule({"QuorCombine", "QuorCombine_Bridge_Version", "combine"}) {}

  void DoInit(const Text& gameVersion) override {
    SendInit("doInit", {{"gameVersion", gameVersion}});
    RegisterVersion();
  }

  void DoLogin() override { Send("doLogin"); }
  void DoSwitchAccount() override { Send("doSwitchAccount"); }
  void DoLogout() override { Send("doLogout"); }

  void DoUserCenter(const Text& playerId, const Text& playerName, const Text& playerLevel, const Text& serverId,
                    const Text& serverName, const Text& vipLevel) override {
    Send("doUserCenter", {{"playerId", playerId},
                          {"playerName", playerName},
                          {"playerLevel", playerLevel},
                          {"serverId", serverId},
                          {"serverName", serverName},
                          {"vipLevel", vipLevel}});
  }

  void DoPay(const Text& playerId, const Text& playerName, const Text& playerLevel, const Text& serverId,
             const Text& serverName, const Text& goodsId, const Text& goodsName, const Text& payAmount,
             const Text& gameOrderId, PaySignType paySignType, const Text& vipLevel, const Text& notifyExt,
             const Text& notifyURL) override {
    // The members go out in this order, which is not that of the parameters: paySignType comes
    // before vipLevel and notifyExt there, and after them here. Nearly all the parameters are
    // Text, so the compiler would not notice two swapped values; check each key against its
    // variable.
    Send("doPay", {{"playerId", playerId},
                   {"playerName", playerName},
                   {"playerLevel", playerLevel},
                   {"serverId", serverId},
                   {"serverName", serverName},
                   {"goodsId", goodsId},
                   {"goodsName", goodsName},
                   {"payAmount", payAmount},
                   {"gameOrderId", gameOrderId},
                   {"notifyExt", notifyExt},
                   {"vipLevel", vipLevel},
                   {"paySignType", NameOf(paySignType)},
                   {"notifyURL", notifyURL}});
  }

  void DoCollectInfo(CollectMethod method, const Text& playerId, const Text& playerName, const Text& playerLevel,
                     const Text& serverId, const Text& serverName, const Text& playerTime) override {
    Send("doCollectInfo", {{"method", NameOf(method)},
                           {"playerId", playerId},
                           {"playerName", playerName},
                           {"playerLevel", playerLevel},
                           {"serverId", serverId},
                           {"serverName", serverName},
                           {"playerTime", playerTime}});
  }

  // Calls the Android bridge itself instead of using Send, with a null argument. The outcome comes
  // later, to QuorCombineExitGameCallback.
  void DoExitGame() override { PlatformUtil::CallFunc_Android(SdkName(), "doExitGame", nullptr); }

  void QueryLocalProducts(TextList products) override {
    // Only std::nullopt fails this test. An empty list is still a list, and goes out as a
    // "products" member with empty text.
    if (products) {
      // The texts are copied into one string during the call, so a borrowed container need not
      // outlive it.
      Send("queryLocalProducts", {{"products", Join(*products)}});
    } else {
      Send("queryLocalProducts", {});  // The word null, which is not the empty text of the calls without members.
    }
  }

  // Unlike the requests above, the getters pass on what Send answers, so the caller waits for the
  // bridge.
  Text GetAppId() override { return Send("getAppId"); }
  Text GetChannelId() override { return Send("getChannelId"); }
  Text GetDeviceId() override { return Send("getDeviceId"); }
  Text GetPlatformName() override { return Send("getPlatformName"); }
  // Asks through the iOS call, which is why the answer is empty on this platform.
  Text GetIDFA() override { return PlatformUtil::CallFunc_IOS(SdkName(), "getIDFA", nullptr); }
  Text GetPassportCode() override { return Send("getPassportCode"); }
  Text GetPaymentCode() override { return Send("getPaymentCode"); }
};

}  // namespace

IQuorCombine::~IQuorCombine() = default;

IQuorCombine& QuorCombineBridge::Instance() {
  static IQuorCombine* instance = nullptr;
  if (instance == nullptr) {
    // Stored before the receiver is added, so that a call to Instance during that step finds this
    // module and does not make a second one.
    instance = new QuorCombine;
    QuorSDK::AddReceiver<QuorCombineBridgeCallback>("QuorCombineBridgeCallback");
  }
  return *instance;
}

}  // namespace QuorCombine
