#pragma once

#include <cstdint>

#include "platform/base/export.h"

namespace Platform {

struct BRENMOOR_API Vector2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vector2&) const = default;
};

struct BRENMOOR_API Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const Vector3&) const = default;
};

struct BRENMOOR_API Vector2Int {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct BRENMOOR_API Vector3Int {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;
};

/// A rotation.
struct BRENMOOR_API Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;
};

/// An axis-aligned box.
struct BRENMOOR_API Bounds {
  Vector3 center;
  Vector3 size;
};

}  // namespace Platform
