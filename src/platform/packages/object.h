#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/export.h"

namespace Platform {

/// A shared reference to anything, or null. A generic instance over it serves every class.
using Object = std::shared_ptr<void>;

/// An array that may be null.
template <class T>
using Array = std::optional<std::vector<T>>;

class BRENMOOR_API Objects {
 public:
  /// A new T. For `void` it is a bare object, which has an identity and nothing else.
  template <class T>
  BRENMOOR_HELD static std::shared_ptr<T> CreateInstance() {
    return std::make_shared<std::conditional_t<std::is_void_v<T>, std::monostate, T>>();
  }

  /// Stores `value` if the slot equals `comparand`, and answers what it held. Atomic among calls of this function.
  template <class T>
  BRENMOOR_HELD static T CompareExchange(T& slot, T value, const T& comparand) {
    const std::scoped_lock lock(ExchangeMutex());
    return slot == comparand ? std::exchange(slot, std::move(value)) : slot;
  }

  /// The object's address, which is all that is known of it, or the empty text for null.
  static std::string ToString(const Object& object);

 private:
  static std::mutex& ExchangeMutex();
};

}  // namespace Platform
