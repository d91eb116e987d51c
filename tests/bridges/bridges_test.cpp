#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "bridges/jpush_helper.h"
#include "bridges/json_helper.h"
#include "bridges/rangers_helper.h"
#include "bridges/sobot_helper.h"
#include "bridges/tracking_api.h"
#include "platform/base/errors.h"
#include "platform/services.h"
#include "tests/support/recording_java.h"

namespace {

using Game::Bridge::RangersHelper;
using Game::Bridge::SobotHelper;
using Game::Bridge::TrackingApi;
using Game::Utils::JPushHelper;
using Game::Utils::JsonHelper;
using Platform::JavaError;
using Platform::JavaValue;
using Platform::NullReferenceError;
using Platform::Text;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::JavaCall;

// Shares one recorder between the installed services and the test, so that a test can change the
// answers after the bridges have begun to use it.
class BridgesTest : public testing::Test {
 protected:
  BridgesTest() { Platform::Install({.java = java}); }

  // The same answer goes to each call, getInstance included, until another is set. The lambda
  // holds its own copy, so the argument may be a temporary.
  void AnswerWith(const JavaValue& value) const {
    java->answer = [value](const JavaCall&) { return value; };
  }

  // Without an instance these calls neither throw nor reach Java. The record must be empty on
  // entry, because calls left over from earlier steps would fail the last check.
  void ExpectChatAndTrackingToDoNothing() const {
    SobotHelper::OpenZCChat("a", "b", "c", "d", "e", "f");
    TrackingApi::SetRegisterWithAccountID("a");
    TrackingApi::SetLoginSuccessBusiness("a");
    TrackingApi::SetPayment("a", "b", "c", 1);
    EXPECT_EQ(TrackingApi::GetDeviceId(), std::nullopt);
    EXPECT_THAT(java->TakeCalls(), IsEmpty());
  }

  const std::shared_ptr<Testing::RecordingJava> java = std::make_shared<Testing::RecordingJava>();
  const std::function<void()> initPush = [] { JPushHelper::Init("a"); };
  const std::function<void()> initChat = [] { SobotHelper::Init("a", "b", "c"); };
  const std::function<void()> initTracking = [] { TrackingApi::Init("a", "b"); };
};

TEST_F(BridgesTest, BeforeInitPushFailsAndChatAndTrackingDoNothing) {
  EXPECT_THROW(JPushHelper::StopPush(), NullReferenceError);
  EXPECT_THROW(JPushHelper::AddNotificationWithShake("a", "b", 1, 0), NullReferenceError);
  // With a last argument of 0 this returns before it needs an instance, so it doesn't throw as the
  // line above does.
  JPushHelper::AddNotification("a", "b", 1, 0);
  ExpectChatAndTrackingToDoNothing();
}

TEST_F(BridgesTest, AnalyticsNeedsNoInitAndTriesAMissingClassAgain) {
  const char* className = "com.lumetra.bridge.RangersAppLogBridge";
  java->missingClasses = {className};
  EXPECT_THROW(RangersHelper::SetUniqueID("a"), JavaError);
  // The failed lookup must not be remembered: once the class exists, the next call finds it. Only
  // that second call is recorded.
  java->missingClasses = {};
  RangersHelper::SetUniqueID("b");
  EXPECT_THAT(java->TakeCalls(), ElementsAre(JavaCall{className, "setUniqueID", {"b"}}));
}

TEST_F(BridgesTest, InitReleasesItsClassWhetherOrNotGetInstanceFails) {
  for (const auto& init : {initPush, initChat, initTracking}) {
    java->answer = [](const JavaCall&) -> JavaValue { throw JavaError("no instance"); };
    EXPECT_THROW(init(), JavaError);
    EXPECT_EQ(java->OpenClasses(), 0);

    java->answer = [this](const JavaCall& call) {
      // The class is open during getInstance and already released when the instance gets its first
      // call, so the count goes from 1 to 0 within one Init.
      EXPECT_EQ(java->OpenClasses(), call.member == "getInstance" ? 1 : 0);
      return std::nullopt;
    };
    init();
  }
}

TEST_F(BridgesTest, AnInitThatGetsNoInstanceUndoesAnEarlierOne) {
  for (const auto& init : {initPush, initChat, initTracking}) init();
  java->TakeCalls();

  // An empty JavaObject stands for a null instance. Push reports it by throwing, while chat and
  // tracking return quietly.
  AnswerWith(Platform::JavaObject());
  EXPECT_THROW(initPush(), NullReferenceError);
  initChat();
  initTracking();
  // No call but getInstance was made, so nothing was sent to the instance from the first round.
  // Taking the calls also empties the record for the next check.
  EXPECT_THAT(java->TakeCalls(), testing::Each(testing::Field(&JavaCall::member, "getInstance")));
  ExpectChatAndTrackingToDoNothing();
}

// Adding, deleting and filtering refuse a null list, unlike SetTags, which sends it as an empty
// one.
TEST_F(BridgesTest, ANullTagListFailsBeforeJavaIsCalled) {
  initPush();
  java->TakeCalls();
  EXPECT_THROW(JPushHelper::AddTags(1, std::nullopt), NullReferenceError);
  EXPECT_THROW(JPushHelper::DeleteTags(1, std::nullopt), NullReferenceError);
  EXPECT_THROW(JPushHelper::FilterValidTags(std::nullopt), NullReferenceError);
  EXPECT_THAT(java->TakeCalls(), IsEmpty());
}

TEST_F(BridgesTest, FilterValidTagsTakesNoListForAnEmptyOneAndRefusesNonsense) {
  initPush();
  const std::vector<Text> tags{"a"};
  // Null, empty text, an object without Items, a null Items and an empty Items all count as no
  // tags.
  for (const Text& answer : std::vector<Text>{std::nullopt, "", "{}", R"({"Items":null})", R"({"Items":[]})"}) {
    AnswerWith(answer);
    EXPECT_THAT(JPushHelper::FilterValidTags(tags), IsEmpty());
  }
  // These are text that isn't JSON, an object cut short, an array at the top level and a number
  // where a text belongs.
  for (const char* answer : {"tags", R"({"Items":["a")", R"(["a"])", R"({"Items":[1]})"}) {
    AnswerWith(answer);
    EXPECT_THROW(JPushHelper::FilterValidTags(tags), Platform::FormatError) << answer;
  }
}

TEST(JsonHelper, ReadsAnyDepthWithoutRecursion) {
  // A parser that called itself for each of the 100,000 levels would risk running out of stack.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // Here the deep value belongs to a key that is skipped, and Items is still found after it. In
  // the next line it is Items itself, whose first element is an array and not a text, so it is
  // refused.
  EXPECT_EQ(JsonHelper::FromJson<int>(R"({"deep":)" + deep + R"(,"a":0,"Items":[1]})"), std::vector{1});
  EXPECT_THROW(JsonHelper::FromJson<Text>(R"({"Items":)" + deep + R"(,"a":0})"), Platform::FormatError);
}

TEST(JsonHelper, IndentsOnRequestAndServesOtherElements) {
  const std::string json = JsonHelper::ToJson<int>(std::array{1, 2}, /*prettyPrint=*/true);
  EXPECT_EQ(json, "{\n    \"Items\": [\n        1,\n        2\n    ]\n}");
  EXPECT_EQ(JsonHelper::FromJson<int>(json), (std::vector{1, 2}));
}

}  // namespace
