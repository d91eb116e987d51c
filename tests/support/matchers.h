#pragma once

#include <gmock/gmock.h>

#include <string>

namespace Testing {

/// Matches a function that throws an `Error` with exactly this message.
template <class Error>
auto ThrowsExactly(const std::string& message) {
  return testing::ThrowsMessage<Error>(testing::StrEq(message));
}

/// Matches a function that throws an `Error` whose message holds these words.
template <class Error>
auto ThrowsAbout(const std::string& words) {
  return testing::ThrowsMessage<Error>(testing::HasSubstr(words));
}

/// Names each row of a parameterised test after its `name`.
inline constexpr auto CaseName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace Testing
