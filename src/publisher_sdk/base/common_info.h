#pragma once

#include <string>

#include "platform/base/export.h"

namespace QuorSDK {

/// What an action receives when its reply has no richer record.
struct BRENMOOR_API CommonInfo {
  std::string status;
  std::string message;
};

}  // namespace QuorSDK
