#include "platform/native/native_function.h"

#include <dlfcn.h>

#include <string>

#include "platform/base/errors.h"

namespace Platform {

void* ResolveNative(const char* library, const char* name) {
  const std::string file = "lib" + std::string(library) + ".so";
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) throw NativeCallError("cannot call " + std::string(name) + ": " + dlerror());
  void* function = dlsym(handle, name);
  if (function == nullptr)
    throw NativeCallError("cannot call " + std::string(name) + ": " + file + " does not have it");
  return function;
}

}  // namespace Platform
