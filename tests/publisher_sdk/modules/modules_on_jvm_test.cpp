#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/errors.h"
#include "platform/services.h"
#include "publisher_sdk/base/platform_util.h"
#include "tests/publisher_sdk/listeners.h"
#include "tests/support/jvm.h"
#include "tests/support/matchers.h"
#include "tests/support/recording_engine.h"

namespace {

using Platform::JavaError;
using Testing::Combine;
using Testing::ThrowsAbout;

// The JVM starts once for the whole suite, because a process cannot start a second one.
class ModulesOnJvm : public testing::Test {
 protected:
  static void SetUpTestSuite() { Platform::Install({.engine = engine, .java = Testing::StartCheckedJava()}); }

  static inline const auto engine = std::make_shared<Testing::RecordingEngine>();
};

// The sample's tour makes all the other calls.
TEST_F(ModulesOnJvm, TheStandInTakesEveryCallAndRepliesLaterInOrder) {
  std::vector<std::string> heard;
  Testing::ListenToAllReplies([&](const std::string& line) { heard.push_back(line); });

  EXPECT_FALSE(QuorSDK::PlatformUtil::ShouldShowRequestPermissionRationaleForAndroid("camera"));
  EXPECT_THAT((std::vector{Combine().GetAppId(), Combine().GetDeviceId(), Testing::DeprecatedPlatformName(),
                           Combine().GetPassportCode(), Combine().GetPaymentCode()}),
              testing::ElementsAre("desktop-app", "desktop-device", "Desktop", "desktop-passport", "desktop-payment"));
  Combine().DoUserCenter({}, {}, {}, {}, {}, {});
  Combine().DoCollectInfo(QuorCombine::CollectMethod::createRole, {}, {}, {}, {}, {}, {});
  Testing::Reports().CommonEvent("event", {});
  Combine().DoSwitchAccount();
  Testing::Limits().AntiAddiction("scene");
  // The last argument holds a quote, a backslash, a line break and a character outside the 16-bit
  // range, and must come back unchanged.
  Testing::Limits().LimitPay("p", "s", "o", "6", "\"\\\n$勇😀");
  Combine().DoLogout();
  Combine().DoExitGame();
  // No frame has run yet, so no callback may have been called.
  EXPECT_THAT(heard, testing::IsEmpty());

  while (heard.size() < 5 && engine->RunFrame()) std::this_thread::yield();
  EXPECT_THAT(heard, testing::ElementsAre(testing::StartsWith("loggedIn|0|"), "addiction|true",
                                          "allowed|0||p|s|o|6|\"\\\n$勇😀", "logout|true", "exit|true"));
  // The callbacks hold a reference to the local `heard`, so they must not outlive this test.
  Testing::ClearAllCallbacks();
}

TEST_F(ModulesOnJvm, TheStandInRejectsWhatTheSdkDoesNotHave) {
  const Platform::JavaClass bridge("com.lumetra.bridge.QuorSDKBridge");
  for (const auto& call :
       {std::pair{"QuorCombine", "getIDFA"}, {"QuorPrivacy", "getAppId"}, {"Other", "registVersion"}}) {
    EXPECT_THAT([&] { bridge.CallStatic("QuorSDKBridgeCallFunc", {call.first, call.second, ""}); },
                ThrowsAbout<JavaError>(call.second));
  }
  EXPECT_THAT([&] { bridge.CallStatic("QuorSDKBridgeDoInit", {"QuorService", ""}); },
              ThrowsAbout<JavaError>("QuorService"));
}

}  // namespace
