#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/export.h"
#include "platform/base/text.h"
#include "publisher_sdk/modules/arguments.h"
#include "publisher_sdk/modules/combine/combine_callbacks.h"

namespace QuorCombine {

using Platform::Text;
using QuorSDK::TextList;

enum class PaySignType : std::int32_t { md5, rsa };
enum class CollectMethod : std::int32_t { enterServer, createRole, levelUp };

/// Accounts and payment, for the main thread. A request checks nothing and returns at once; an error of the bridge
/// reaches its caller. The reply comes later, to whatever callback is assigned by then, and is dropped if there is
/// none.
class BRENMOOR_API IQuorCombine {
 public:
  virtual ~IQuorCombine();

  virtual void DoInit(const Text& gameVersion) = 0;
  virtual void DoLogin() = 0;
  virtual void DoSwitchAccount() = 0;
  virtual void DoLogout() = 0;
  virtual void DoUserCenter(const Text& playerId, const Text& playerName, const Text& playerLevel, const Text& serverId,
                            const Text& serverName, const Text& vipLevel) = 0;
  virtual void DoPay(const Text& playerId, const Text& playerName, const Text& playerLevel, const Text& serverId,
                     const Text& serverName, const Text& goodsId, const Text& goodsName, const Text& payAmount,
                     const Text& gameOrderId, PaySignType paySignType, const Text& vipLevel, const Text& notifyExt,
                     const Text& notifyURL) = 0;
  virtual void DoCollectInfo(CollectMethod method, const Text& playerId, const Text& playerName,
                             const Text& playerLevel, const Text& serverId, const Text& serverName,
                             const Text& playerTime) = 0;
  virtual void DoExitGame() = 0;
  virtual void QueryLocalProducts(TextList products) = 0;

  /// These wait for the SDK, and answer its text as it is. The IDFA is always empty on this platform.
  virtual Text GetAppId() = 0;
  virtual Text GetChannelId() = 0;
  virtual Text GetDeviceId() = 0;
  [[deprecated("兼容老版本，无需使用")]] virtual Text GetPlatformName() = 0;
  virtual Text GetIDFA() = 0;
  virtual Text GetPassportCode() = 0;
  virtual Text GetPaymentCode() = 0;

  /// A plain action learns whether the SDK succeeded. The real-name and bind replies come unasked.
  Action<bool> QuorCombineInitCallback;
  std::optional<::QuorCombine::QuorCombineLoginCallback> QuorCombineLoginCallback;
  std::optional<::QuorCombine::QuorCombinePayCallback> QuorCombinePayCallback;
  Action<bool> QuorCombineExitGameCallback;
  Action<bool> QuorCombineLogoutCallback;
  std::optional<::QuorCombine::QuorCombineRealNameCallback> QuorCombineRealNameCallback;
  std::optional<::QuorCombine::QuorCombineQueryLocalProductsCallback> QuorCombineQueryLocalProductsCallback;
  Action<bool> QuorCombineBindCallback;
};

class BRENMOOR_API QuorCombineBridge {
 public:
  /// The first use makes the module and the scene object that receives its replies. Both last for the whole run.
  static IQuorCombine& Instance();
};

}  // namespace QuorCombine
