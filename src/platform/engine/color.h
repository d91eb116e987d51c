#pragma once

#include "platform/base/export.h"

namespace Platform {

struct BRENMOOR_API Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  bool operator==(const Color&) const = default;
};

}  // namespace Platform
