#pragma once

#include <atomic>

namespace Platform {

/// Finds a function of the library NAME, which is libNAME.so on the dynamic loader's search path and stays loaded.
/// Throws NativeCallError when the library or the function is missing.
void* ResolveNative(const char* library, const char* name);

/// The native function behind `Declaration`, and of its type. Any thread. Each declaration is resolved at its own
/// first call and remembered; a failure is not, so the next call tries again.
template <auto Declaration>
auto NativeFunction(const char* library, const char* name) {
  using Pointer = decltype(Declaration);
  static constinit std::atomic<Pointer> slot = nullptr;
  Pointer function = slot.load(std::memory_order_acquire);
  if (function == nullptr) [[unlikely]] {
    function = reinterpret_cast<Pointer>(ResolveNative(library, name));
    slot.store(function, std::memory_order_release);
  }
  return function;
}

}  // namespace Platform
