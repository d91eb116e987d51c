#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/java/java.h"

namespace Testing {

struct JavaCall {
  std::string className;
  /// The method or the field; "new" for a constructor.
  std::string member;
  std::vector<Platform::JavaValue> arguments{};

  bool operator==(const JavaCall&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const JavaCall& call);
};

/// A Java side that has every class and member, and writes down what is asked of it.
class RecordingJava final : public Platform::JavaRuntime {
 public:
  /// Answers a call, or throws. Where it is unset or gives nothing, the answer is a null text, false, 0 or an
  /// instance of the class that was called.
  std::function<std::optional<Platform::JavaValue>(const JavaCall&)> answer;

  std::set<std::string, std::less<>> missingClasses;

  /// The calls since the last take.
  std::vector<JavaCall> TakeCalls() { return std::exchange(_calls, {}); }

  /// How many class proxies are alive.
  int OpenClasses() const { return _openClasses; }

  std::shared_ptr<Platform::JavaPeer> FindClass(std::string_view name) override;

 private:
  class Peer;

  std::vector<JavaCall> _calls;
  int _openClasses = 0;
};

}  // namespace Testing
