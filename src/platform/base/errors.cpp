#include "platform/base/errors.h"

namespace Platform {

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
