#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/base/export.h"

namespace Platform {

struct BRENMOOR_API ArgumentError : std::invalid_argument {
  using invalid_argument::invalid_argument;
  ~ArgumentError() override;
};

struct BRENMOOR_API ArgumentNullError : ArgumentError {
  explicit ArgumentNullError(const std::string& parameter) : ArgumentError("'" + parameter + "' must not be null") {}
  ~ArgumentNullError() override;
};

class BRENMOOR_API ArgumentOutOfRangeError : public std::out_of_range {
 public:
  /// `parameter` is a literal: it is kept, not copied.
  ArgumentOutOfRangeError(const char* parameter, const std::string& message)
      : out_of_range(message), _parameter(parameter) {}
  explicit ArgumentOutOfRangeError(const char* parameter)
      : ArgumentOutOfRangeError(parameter, '\'' + std::string(parameter) + "' is out of range") {}
  ~ArgumentOutOfRangeError() override;

  const char* ParamName() const { return _parameter; }

 private:
  const char* _parameter;
};

struct BRENMOOR_API IndexOutOfRangeError : std::out_of_range {
  using out_of_range::out_of_range;
  ~IndexOutOfRangeError() override;
};

struct BRENMOOR_API NullReferenceError : std::logic_error {
  using logic_error::logic_error;
  ~NullReferenceError() override;
};

struct BRENMOOR_API InvalidOperationError : std::logic_error {
  using logic_error::logic_error;
  ~InvalidOperationError() override;
};

class BRENMOOR_API InvalidCastError : public std::bad_cast {
 public:
  /// `message` is a literal: it is kept, not copied.
  explicit InvalidCastError(const char* message = "the value is of another type") : _message(message) {}
  ~InvalidCastError() override;

  const char* what() const noexcept override { return _message; }

 private:
  const char* _message;
};

struct BRENMOOR_API NotImplementedError : std::logic_error {
  NotImplementedError() : logic_error("the operation is not implemented") {}
  ~NotImplementedError() override;
};

struct BRENMOOR_API DivideByZeroError : std::domain_error {
  DivideByZeroError() : domain_error("division by zero") {}
  ~DivideByZeroError() override;
};

struct BRENMOOR_API OverflowError : std::overflow_error {
  using overflow_error::overflow_error;
  ~OverflowError() override;
};

struct BRENMOOR_API TimeoutError : std::runtime_error {
  TimeoutError() : runtime_error("the operation timed out") {}
  ~TimeoutError() override;
};

struct BRENMOOR_API CancelledError : std::runtime_error {
  CancelledError() : runtime_error("the operation was cancelled") {}
  ~CancelledError() override;
};

/// A text is not of the form that its reader takes.
struct BRENMOOR_API FormatError : std::runtime_error {
  using runtime_error::runtime_error;
  ~FormatError() override;
};

/// A file or a built-in asset cannot be read or deleted.
struct BRENMOOR_API IoError : std::runtime_error {
  using runtime_error::runtime_error;
  ~IoError() override;
};

/// A container cannot be unpacked.
struct BRENMOOR_API DecodingError : std::runtime_error {
  using runtime_error::runtime_error;
  ~DecodingError() override;
};

/// The bytes are not a logic module that this process may run.
struct BRENMOOR_API ModuleLoadError : std::runtime_error {
  using runtime_error::runtime_error;
  ~ModuleLoadError() override;
};

/// A method of a logic module cannot be told from its namesakes, or cannot be called without arguments.
struct BRENMOOR_API InvocationError : std::runtime_error {
  using runtime_error::runtime_error;
  ~InvocationError() override;
};

/// A Java class or member is missing, or Java code threw. It carries the Java side's message.
struct BRENMOOR_API JavaError : std::runtime_error {
  using runtime_error::runtime_error;
  ~JavaError() override;
};

/// A native library, or a function of one, cannot be found.
struct BRENMOOR_API NativeCallError : std::runtime_error {
  using runtime_error::runtime_error;
  ~NativeCallError() override;
};

/// The message of whatever was thrown.
BRENMOOR_API std::string Describe(const std::exception_ptr& error);

/// What a pointer or an optional holds. Where it holds nothing, throws a NullReferenceError that names it as `what`.
template <class Nullable>
constexpr decltype(auto) Dereference(Nullable&& nullable, const char* what) {
  if (!nullable) throw NullReferenceError(std::string(what) + " is null");
  return *std::forward<Nullable>(nullable);
}

}  // namespace Platform
