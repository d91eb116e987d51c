#pragma once

#include "platform/base/export.h"
#include "platform/base/text.h"
#include "publisher_sdk/modules/arguments.h"

namespace QuorGameReport2 {

using Platform::Text;
using QuorSDK::TextPairList;

/// Reports the game's events to the publisher. For the main thread. Nothing is answered and no
/// order is enforced; an error of the bridge reaches the caller.
class BRENMOOR_API IQuorGameReport2 {
 public:
  virtual ~IQuorGameReport2();

  virtual void Start(const Text& gameVersion, const Text& channelId, const Text& appId, const Text& appKey) = 0;
  virtual void AccountLogin(const Text& openId, const Text& unionId) = 0;
  virtual void EnterGame(const Text& playerId, const Text& serverId, const Text& playerLev, const Text& vipLev) = 0;

  /// A null key goes out as "?", and a repeated key keeps its last value. Throws NullReferenceError for a null list.
  virtual void CommonEvent(const Text& eventId, TextPairList kvs) = 0;

  virtual void StartPay(const Text& orderId, const Text& amount, const Text& goodsId, const Text& sandbox) = 0;
  virtual void PaySuccess(const Text& orderId, const Text& amount, const Text& goodsId, const Text& sandbox) = 0;
};

class BRENMOOR_API QuorGameReport2Bridge {
 public:
  /// The first use makes the module, which lasts for the whole run.
  static IQuorGameReport2& Instance();
};

}  // namespace QuorGameReport2
