#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/services.h"
#include "tests/support/recording_engine.h"
#include "tests/support/recording_java.h"

namespace Testing {

/// The bridge and the modules outlive a test, so the fakes that they hold on to are made once for the process.
class SdkTest : public testing::Test {
 protected:
  SdkTest() { Platform::Install({.engine = engine, .java = java}); }

  static JavaCall Func(const std::string& sdkName, const std::string& funcName, const std::string& json) {
    return {BridgeClass, "QuorSDKBridgeCallFunc", {sdkName, funcName, json}};
  }

  static JavaCall Init(const std::string& sdkName, const std::string& json) {
    return {BridgeClass, "QuorSDKBridgeDoInit", {sdkName, json}};
  }

  static constexpr const char* BridgeClass = "com.lumetra.bridge.QuorSDKBridge";
  static inline const auto engine = std::make_shared<RecordingEngine>();
  static inline const auto java = std::make_shared<RecordingJava>();
};

}  // namespace Testing
