/*
 * Carries the contents of the time and payment replies to the game's actions as plain text, with
 * no number parsed or checked.
 */
#pragma once

#include <string>

#include "platform/base/export.h"

namespace QuorAntiAddiction {

// Filled by position in the receiver, so a change to the field order must be made there too.
struct BRENMOOR_API TimeOutInfo {
  std::string status;
  std::string message;
  std::string totalTime;
  std::string remainTime;
};

struct BRENMOOR_API LimitPayInfo {
  std::string status;
  std::string message;
  std::string playerId;
  std::string serverId;
  std::string openId;
  std::string amount;
  std::string extra;
};

}  // namespace QuorAntiAddiction
