#pragma once

#include <cstdint>

#include "platform/base/export.h"

namespace Platform {

/// Where an animator stands in one of its clips.
struct BRENMOOR_API AnimatorState {
  std::int32_t nameHash = 0;
  float length = 0;
  float normalizedTime = 0;
};

}  // namespace Platform
