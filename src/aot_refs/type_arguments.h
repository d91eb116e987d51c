#pragma once

#include <cstdint>

#include "platform/base/export.h"
#include "platform/packages/object.h"

namespace AotRefs {

/// They stand for the logic module's enumerations of the same width.
enum class BRENMOOR_API ByteEnum : std::uint8_t { A, B };
enum class BRENMOOR_API IntEnum : std::int32_t { A, B };

using Bytes = Platform::Array<std::uint8_t>;

using Platform::Object;
using std::int16_t, std::int32_t, std::int64_t, std::int8_t;
using std::uint16_t, std::uint32_t, std::uint64_t, std::uint8_t;

template <class... T>
struct Types {
  template <class... More>
  using With = Types<T..., More...>;

  /// Calls `name<T>()` for each type in turn.
  static void ForEach(auto name) { (name.template operator()<T>(), ...); }
};

}  // namespace AotRefs
