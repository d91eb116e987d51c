#pragma once

#include <cstdint>

#include "platform/base/export.h"
#include "platform/packages/comparer.h"

namespace AotRefs {

/// Finds every pair equal.
template <class T>
class BRENMOOR_API MyComparer : public Platform::Comparer<T> {
 public:
  BRENMOOR_HELD MyComparer() {}

  BRENMOOR_HELD std::int32_t Compare(T /*x*/, T /*y*/) const override { return 0; }
};

}  // namespace AotRefs
