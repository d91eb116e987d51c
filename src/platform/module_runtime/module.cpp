#include "platform/module_runtime/module.h"

#include <algorithm>
#include <string>

#include "platform/base/errors.h"

namespace Platform {

void ModuleMethod::Invoke() const {
  if (_form == Form::Instance) throw InvocationError("the method " + std::string(_name) + " is not static");
  if (_form == Form::StaticWithParameters)
    throw InvocationError("the method " + std::string(_name) + " has parameters");
  _call();
}

const ModuleMethod* ModuleType::FindMethod(std::string_view name) const {
  if (std::ranges::count(methods, name, &ModuleMethod::name) > 1) {
    throw InvocationError(std::string(fullName) + " has more than one method named " + std::string(name));
  }
  const auto method = std::ranges::find(methods, name, &ModuleMethod::name);
  return method == methods.end() ? nullptr : &*method;
}

const ModuleType* Module::FindType(std::string_view fullName) const {
  const auto type = std::ranges::find(types, fullName, &ModuleType::fullName);
  return type == types.end() ? nullptr : &*type;
}

}  // namespace Platform
