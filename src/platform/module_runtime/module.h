#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/base/export.h"

namespace Platform {

/// A public method of a logic module's type.
class BRENMOOR_API ModuleMethod {
 public:
  /// Describes a static or an instance method: `ModuleMethod::Of<&Game::GameFramework::Start>("Start")`.
  template <auto Method>
  static constexpr ModuleMethod Of(std::string_view name) {
    if constexpr (std::is_member_function_pointer_v<decltype(Method)>) {
      return {name, Form::Instance, nullptr};
    } else if constexpr (std::is_invocable_v<decltype(Method)>) {
      return {name, Form::Static, [] { static_cast<void>(Method()); }};
    } else {
      return {name, Form::StaticWithParameters, nullptr};
    }
  }

  constexpr std::string_view name() const { return _name; }

  /// Calls the method with no target and no arguments, and drops its result. Throws InvocationError when it needs
  /// either; an error that the method throws passes through.
  void Invoke() const;

 private:
  enum class Form : std::uint8_t { Static, StaticWithParameters, Instance };

  constexpr ModuleMethod(std::string_view name, Form form, void (*call)()) : _name(name), _form(form), _call(call) {}

  std::string_view _name;
  Form _form;
  void (*_call)();
};

struct BRENMOOR_API ModuleType {
  std::string_view fullName;
  std::span<const ModuleMethod> methods;

  /// Null when there is none. Throws InvocationError when there are several.
  const ModuleMethod* FindMethod(std::string_view name) const;
};

/// The table of a logic module's types.
struct BRENMOOR_API Module {
  /// Raise it with every change that breaks modules that were built before it, in this table or anywhere else in the
  /// shell's public interface.
  static constexpr std::uint32_t AbiVersion = 2;

  /// Stays first: nothing else can be read until it is known to match.
  std::uint32_t abiVersion = AbiVersion;
  std::span<const ModuleType> types;

  /// Null when there is none.
  const ModuleType* FindType(std::string_view fullName) const;
};

}  // namespace Platform

/// The one symbol that a logic module must define. It is a constant, so that its version can be read from the file
/// before any of the module's code has run.
#ifdef __clang__  // Clang would ask the definition to repeat `constinit`.
extern "C" [[clang::require_constant_initialization]] BRENMOOR_API const Platform::Module BrenmoorModule;
#else
extern "C" BRENMOOR_API constinit const Platform::Module BrenmoorModule;
#endif
