#pragma once

#include "platform/base/export.h"
#include "platform/base/text.h"

namespace QuorService {

using Platform::Text;

/// Tells the publisher's customer service who is playing. For the main thread. Nothing is answered and no
/// order is enforced; an error of the bridge reaches the caller.
class BRENMOOR_API IQuorService {
 public:
  virtual ~IQuorService();

  virtual void DoInit(const Text& channelId, const Text& appId, const Text& appKey) = 0;
  virtual void BeforeLogin(const Text& gameVersion) = 0;
  virtual void BeforeEnterGame(const Text& gameVersion, const Text& openId) = 0;
  virtual void AfterEnterGame(const Text& gameVersion, const Text& openId, const Text& serverId, const Text& serverName,
                              const Text& playerId, const Text& playerName, const Text& playerLevel,
                              const Text& playerLevelVip) = 0;
};

class BRENMOOR_API QuorServiceBridge {
 public:
  /// The first use makes the module, which lasts for the whole run.
  static IQuorService& Instance();
};

}  // namespace QuorService
