/*
 * Writes an object's address as text, and owns the one mutex that exchanges of every type share.
 */
#include "platform/packages/object.h"

#include <cstdint>

namespace Platform {

std::string Objects::ToString(const Object& object) {
  return object ? "object@" + std::to_string(reinterpret_cast<std::uintptr_t>(object.get())) : "";
}

std::mutex& Objects::ExchangeMutex() {
  // Never deleted, so exchanges still work while other statics are destroyed.
  static auto& mutex = *new std::mutex;
  return mutex;
}

}  // namespace Platform
