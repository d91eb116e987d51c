#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "platform/base/errors.h"
#include "platform/services.h"
#include "tests/publisher_sdk/listeners.h"
#include "tests/support/recording_engine.h"

namespace {

const auto engine = std::make_shared<Testing::RecordingEngine>();

/// Lets any error escape that a malformed reply has no business raising.
bool IsExpected(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Platform::InvalidOperationError& invalid) {
    return invalid.what() == std::string("Instance of JsonData is not a dictionary");
  } catch (const Platform::NullReferenceError&) {
    return true;
  } catch (const Platform::OverflowError&) {
    return true;
  } catch (const Platform::FormatError&) {
    return true;
  }
}

/// How many actions are called and errors logged.
std::size_t CountOutcomes(const Testing::ReplyAddress& address, const std::string& text) {
  engine->PostMessage(address.objectName, address.handlerName, text);
  engine->RunFrame();
  const auto errors = engine->TakeErrors();
  for (const auto& error : errors) {
    if (!IsExpected(error)) std::abort();
  }
  return errors.size() + engine->TakeLog().size();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Platform::Install({.engine = engine});
  Testing::ListenToAllReplies([](const std::string& line) { engine->Log(line); });
  return 0;
}

// With every callback assigned, a reply ends in one action or in one error: never both, and never neither.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(data, data + size);
  for (const auto& address : Testing::Replies::Parsed) {
    if (CountOutcomes(address, text) != 1) std::abort();
  }
  if (CountOutcomes(Testing::Replies::Pause, text) != 0) std::abort();
  return 0;
}
