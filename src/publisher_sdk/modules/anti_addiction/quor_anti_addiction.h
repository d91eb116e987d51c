#pragma once

#include <optional>

#include "platform/base/export.h"
#include "platform/base/text.h"
#include "publisher_sdk/modules/anti_addiction/anti_addiction_callbacks.h"

namespace QuorAntiAddiction {

using Platform::Text;

/// The real-name check and the limits on play time and spending, for the main thread. Every request but DoInit is
/// answered later, through the callback named after it. An error of the bridge reaches the caller.
class BRENMOOR_API IQuorAntiAddiction {
 public:
  virtual ~IQuorAntiAddiction();

  virtual void DoInit() = 0;
  virtual void RealName(const Text& unionId, const Text& openId, const Text& identityBirthday, const Text& identityAge,
                        const Text& scene) = 0;
  virtual void AntiAddiction(const Text& scene) = 0;
  virtual void LimitPay(const Text& playerId, const Text& serverId, const Text& openId, const Text& amount,
                        const Text& extra) = 0;
  virtual void IsTimeOut() = 0;

  Action<bool> QuorANAntiAddictionCallback;
  std::optional<::QuorAntiAddiction::QuorANTimeOutCallback> QuorANTimeOutCallback;
  std::optional<::QuorAntiAddiction::QuorANLimitPayCallback> QuorANLimitPayCallback;
  std::optional<::QuorAntiAddiction::QuorANRealNameCallback> QuorANRealNameCallback;
};

class BRENMOOR_API QuorAntiAddictionBridge {
 public:
  /// The first use makes the module and the scene object that receives its replies. Both last for the whole run.
  static IQuorAntiAddiction& Instance();
};

}  // namespace QuorAntiAddiction
