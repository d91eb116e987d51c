#pragma once

#include "platform/base/export.h"
#include "platform/base/text.h"

namespace Game::Bridge {

/// The customer-service chat. It does nothing until `Init` has been given the SDK's instance; after that, any thread
/// may call. Java's failures are JavaErrors.
class BRENMOOR_API SobotHelper {
 public:
  using Text = Platform::Text;

  static void Init(const Text& name, const Text& appKey, const Text& host);
  static void OpenZCChat(const Text& msg, const Text& gameVersion, const Text& channel, const Text& partnerId,
                         const Text& userName, const Text& vipLevel);
};

}  // namespace Game::Bridge
