#pragma once

#include "platform/base/export.h"
#include "platform/base/text.h"
#include "publisher_sdk/modules/arguments.h"

namespace QuorPrivacy {

using Platform::Text;
using QuorSDK::Action;
using QuorSDK::TextList;
using QuorSDK::TextPairList;

/// The player's consent, for the main thread. An error of the bridge reaches the caller.
class BRENMOOR_API IQuorPrivacy {
 public:
  virtual ~IQuorPrivacy();

  /// Takes the titles of the agreements to present, and each permission to explain with its description.
  virtual void Start(TextList protocolTitles, TextPairList permissionInfos, const Text& appId, const Text& appKey) = 0;
  virtual void CheckAuth() = 0;

  /// Learns whether the player agreed, and whether the channel's own privacy handling is to be used.
  Action<bool, bool> QuorPRAuthCallback;
};

class BRENMOOR_API QuorPrivacyBridge {
 public:
  /// The first use makes the module and the scene object that receives its replies. Both last for the whole run.
  static IQuorPrivacy& Instance();
};

}  // namespace QuorPrivacy
