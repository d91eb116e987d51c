#include "platform/base/errors.h"

namespace Platform {

// Out of line, so that this library alone has each error's type information. libc++ compares that by address, and a
// module with a copy of its own could not catch the error.
ArgumentError::~ArgumentError() = default;
ArgumentNullError::~ArgumentNullError() = default;
ArgumentOutOfRangeError::~ArgumentOutOfRangeError() = default;
IndexOutOfRangeError::~IndexOutOfRangeError() = default;
NullReferenceError::~NullReferenceError() = default;
InvalidOperationError::~InvalidOperationError() = default;
InvalidCastError::~InvalidCastError() = default;
NotImplementedError::~NotImplementedError() = default;
DivideByZeroError::~DivideByZeroError() = default;
OverflowError::~OverflowError() = default;
TimeoutError::~TimeoutError() = default;
CancelledError::~CancelledError() = default;
FormatError::~FormatError() = default;
IoError::~IoError() = default;
DecodingError::~DecodingError() = default;
ModuleLoadError::~ModuleLoadError() = default;
InvocationError::~InvocationError() = default;
JavaError::~JavaError() = default;
NativeCallError::~NativeCallError() = default;

std::string Describe(const std::exception_ptr& error) {
  if (!error) return "no error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "an error that is not a std::exception";
  }
}

}  // namespace Platform
