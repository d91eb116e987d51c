/*
 * Checks what the platform helper sends to Java for a permission question and for the registration
 * of a module's version. The fixture's java object records the calls and may be given an answer,
 * and a test reads the record with TakeCalls(). Taking it also shows that nothing was sent when
 * the version text is bad.
 */
#include "publisher_sdk/base/platform_util.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/base/errors.h"
#include "tests/publisher_sdk/sdk_fixture.h"
#include "tests/support/matchers.h"

namespace {

using Platform::NullReferenceError;
using QuorSDK::PlatformUtil;
using testing::ElementsAre;
using Testing::JavaCall;
using Testing::ThrowsAbout;

class PlatformUtilTest : public Testing::SdkTest {
 protected:
  // Clearing first makes a null versionText mean a resource that doesn't exist, while an empty one
  // is a resource without content.
  static void Register(const Platform::Text& versionText) {
    engine->textResources.clear();
    if (versionText) engine->textResources["Version"] = *versionText;
    PlatformUtil::RegistModule("Version", "Sdk", "regist", "fallback");
  }
};

TEST_F(PlatformUtilTest, AsksJavaAboutAPermissionThroughOneLastingProxy) {
  EXPECT_EQ(PlatformUtil::PLATFORM(), "Android");
  EXPECT_FALSE(PlatformUtil::ShouldShowRequestPermissionRationaleForAndroid("camera"));
  java->answer = [](const JavaCall&) { return true; };
  EXPECT_TRUE(PlatformUtil::ShouldShowRequestPermissionRationaleForAndroid("camera"));
  java->answer = nullptr;

  const JavaCall question{BridgeClass, "shouldShowRequestPermissionRationale", {"camera"}};
  EXPECT_THAT(java->TakeCalls(), ElementsAre(question, question));
  // Two questions went out but only one class is open, so the proxy is kept between calls.
  EXPECT_EQ(java->OpenClasses(), 1);
}

TEST_F(PlatformUtilTest, RegistersAVersionWithFallbacksForWhatItLacks) {
  // Fields go out in a fixed order whatever the input order, and unknown ones are dropped. An
  // empty module falls back like a missing one, the number 3 becomes text, and an array is sent as
  // its text form.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"language":"l","other":null,"version":"v","module":"m"})", R"({"module":"m","version":"v","language":"l"})"},
      {R"({"module":"","version":3})", R"({"module":"fallback","version":"3","language":"Brenmoor_C++"})"},
      {R"({"language":[]})", R"({"module":"fallback","version":"Version Error","language":"JsonData array"})"},
  };
  for (const auto& [versionText, request] : cases) {
    Register(versionText);
    EXPECT_THAT(java->TakeCalls(), ElementsAre(Func("Sdk", "regist", request)));
  }
}

TEST_F(PlatformUtilTest, SendsNothingForABadVersionText) {
  EXPECT_THAT([] { Register(std::nullopt); }, ThrowsAbout<NullReferenceError>("resource Version"));
  EXPECT_THROW(Register(" "), NullReferenceError);
  // A null language is an error, whereas a missing one gets the default.
  EXPECT_THAT([] { Register(R"({"language":null})"); }, ThrowsAbout<NullReferenceError>("\"language\""));
  EXPECT_THROW(Register(""), Platform::OverflowError);
  EXPECT_THAT([] { Register("[]"); }, ThrowsAbout<Platform::InvalidOperationError>("is not a dictionary"));
  EXPECT_THAT(java->TakeCalls(), testing::IsEmpty());
}

}  // namespace
