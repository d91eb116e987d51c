/*
 * Calls the modules' methods and compares the Java calls that result, down to the order of the
 * JSON keys. The fake Java records each call, and `ExpectSent` takes the recorded calls away as it
 * compares them, so each check covers only what was sent since the last one. `Func` and `Init`
 * build the expected calls for the two bridge functions. Where a test needs Java to answer or to
 * fail, it sets `java->answer` first.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/errors.h"
#include "tests/publisher_sdk/all_modules.h"
#include "tests/publisher_sdk/sdk_fixture.h"

namespace {

using Platform::Text;
using QuorCombine::CollectMethod;
using QuorCombine::PaySignType;
using Testing::Combine;
using Testing::JavaCall;
using Testing::Limits;
using Testing::Privacy;
using Testing::Reports;
using Testing::Service;

constexpr auto Null = std::nullopt;

class RequestsTest : public Testing::SdkTest {
 protected:
  // The fake Java is shared by all tests, and an answer may hold references to a test's locals, so
  // it must not stay behind.
  ~RequestsTest() override { java->answer = nullptr; }

  /// Checks the calls since the last check.
  static void ExpectSent(const std::vector<JavaCall>& calls) { EXPECT_EQ(java->TakeCalls(), calls); }
};

TEST_F(RequestsTest, EveryInitialisationIsFollowedByItsVersion) {
  // Prepares the resource and returns the call expected from it, so it must run before the module
  // is initialised. It replaces all text resources, leaving only this module's, such as
  // "QuorCombine_Bridge_Version". The module's tag is expected in front of the keys that the
  // resource holds.
  const auto version = [](const std::string& sdkName, const std::string& tag) {
    engine->textResources = {{sdkName + "_Bridge_Version", R"({"version":"2","language":"x"})"}};
    return Func(sdkName, "registVersion", R"({"module":")" + tag + R"(","version":"2","language":"x"})");
  };

  JavaCall registration = version("QuorCombine", "combine");
  // A second initialisation is not skipped: it sends both calls again, and a null version goes out
  // as JSON null.
  Combine().DoInit("1.0");
  Combine().DoInit(Null);
  ExpectSent({Init("QuorCombine", R"({"gameVersion":"1.0"})"), registration,
              Init("QuorCombine", R"({"gameVersion":null})"), registration});

  registration = version("QuorAntiAddiction", "antiaddiction");
  Limits().DoInit();
  ExpectSent({Init("QuorAntiAddiction", ""), registration});

  registration = version("QuorPrivacy", "privacy");
  // Nulls are treated in two ways: a null title stays null, but a null type or description of a
  // permission becomes an empty string.
  Privacy().Start({"t", Null}, {{"storage", "d"}, {"camera", Null}, {Null, "e"}}, "a", "k");
  ExpectSent({Init("QuorPrivacy", R"({"protocolTitles":["t",null],"permissionInfos":[{"type":"storage","desc":"d"},)"
                                  R"({"type":"camera","desc":""},{"type":"","desc":"e"}],"appid":"a","appKey":"k"})"),
              registration});
  // Null lists go out as empty arrays, while the null strings stay null.
  Privacy().Start(Null, Null, Null, Null);
  ExpectSent(
      {Init("QuorPrivacy", R"({"protocolTitles":[],"permissionInfos":[],"appid":null,"appKey":null})"), registration});

  registration = version("QuorService", "service");
  // This module and the report module start through the general call function, not through the
  // bridge's own initialisation.
  Service().DoInit("c", "a", "k");
  ExpectSent({Func("QuorService", "doInit", R"({"channelId":"c","appId":"a","appKey":"k"})"), registration});

  registration = version("QuorGameReport2", "gamereport");
  Reports().Start("v", "c", "a", "k");
  ExpectSent({Func("QuorGameReport2", "start", R"({"gameVersion":"v","channelId":"c","appId":"a","appKey":"k"})"),
              registration});
}

TEST_F(RequestsTest, ErrorsReachTheCaller) {
  // Without the version resource the initialisation is already sent when the error comes, so
  // exactly one call is recorded.
  engine->textResources.clear();
  EXPECT_THROW(Limits().DoInit(), Platform::NullReferenceError);
  ExpectSent({Init("QuorAntiAddiction", "")});

  // Null parameters fail before anything is sent, whereas an empty `{}` goes out as
  // `"params":null`.
  EXPECT_THROW(Reports().CommonEvent("e", Null), Platform::NullReferenceError);
  ExpectSent({});

  java->answer = [](const JavaCall&) -> Platform::JavaValue { throw Platform::JavaError("refused"); };
  EXPECT_THROW(Combine().DoLogin(), Platform::JavaError);
  // Drops what was recorded, since the next test shares this fake and would find the call in its
  // first check.
  java->TakeCalls();
}

TEST_F(RequestsTest, CombineRequestsAreExact) {
  const auto expect = [](const char* funcName, const char* json) { ExpectSent({Func("QuorCombine", funcName, json)}); };
  Combine().DoLogin();
  expect("doLogin", "");
  Combine().DoSwitchAccount();
  expect("doSwitchAccount", "");
  Combine().DoLogout();
  expect("doLogout", "");
  Combine().DoExitGame();
  expect("doExitGame", "");
  // Characters beyond ASCII go out as UTF-16 escapes in lower case. The emoji is U+1F600, and less
  // 0x10000 that leaves 0xF600, whose upper ten bits give d83d and lower ten de00.
  Combine().DoUserCenter("1", "勇😀", "3", "", Null, "6");
  expect("doUserCenter", R"({"playerId":"1","playerName":"\u52c7\ud83d\ude00","playerLevel":"3","serverId":"",)"
                         R"("serverName":null,"vipLevel":"6"})");
  // The arguments do not follow the order of the JSON keys: after the sign type come the VIP
  // level, the null `notifyExt` and the URL.
  Combine().DoPay("1", "2", "3", "4", "5", "6", "7", "8", "9", PaySignType::rsa, "v", Null, "u");
  expect("doPay", R"({"playerId":"1","playerName":"2","playerLevel":"3","serverId":"4","serverName":"5","goodsId":"6",)"
                  R"("goodsName":"7","payAmount":"8","gameOrderId":"9","notifyExt":null,"vipLevel":"v",)"
                  R"("paySignType":"rsa","notifyURL":"u"})");
  Combine().DoCollectInfo(CollectMethod::levelUp, "1", "2", "3", "4", "5", "6");
  expect("doCollectInfo", R"({"method":"levelUp","playerId":"1","playerName":"2","playerLevel":"3","serverId":"4",)"
                          R"("serverName":"5","playerTime":"6"})");
  // The products are joined with commas and a null counts as empty text, so four entries give
  // ",a,,b". An empty list still sends an object, but a null list sends the bare word null.
  Combine().QueryLocalProducts({Null, "a", Null, "b"});
  expect("queryLocalProducts", R"({"products":",a,,b"})");
  Combine().QueryLocalProducts(std::vector<Text>());
  expect("queryLocalProducts", R"({"products":""})");
  Combine().QueryLocalProducts(Null);
  expect("queryLocalProducts", "null");
}

TEST_F(RequestsTest, AnEnumerationGoesOutByNameOrElseAsDigits) {
  // Reads the JSON from the third argument of the first call and empties the record, so each use
  // sees only the request just made.
  const auto sentJson = [] { return std::get<Text>(java->TakeCalls().at(0).arguments.at(2)).value(); };
  // 2 and -1 have no name in the enumeration, so their digits are sent, still as a JSON string.
  for (const auto& [value, name] : {std::pair{0, "md5"}, {2, "2"}, {-1, "-1"}}) {
    Combine().DoPay({}, {}, {}, {}, {}, {}, {}, {}, {}, static_cast<PaySignType>(value), {}, {}, {});
    EXPECT_THAT(sentJson(), testing::HasSubstr(R"("paySignType":")" + std::string(name) + '"'));
  }
  for (const auto& [value, name] : {std::pair{0, "enterServer"}, {1, "createRole"}, {7, "7"}}) {
    Combine().DoCollectInfo(static_cast<CollectMethod>(value), {}, {}, {}, {}, {}, {});
    EXPECT_THAT(sentJson(), testing::StartsWith(R"({"method":")" + std::string(name) + '"'));
  }
}

TEST_F(RequestsTest, AnIdentifierIsWhateverJavaAnswers) {
  const std::vector<std::pair<std::string, std::function<Text()>>> queries{
      {"getAppId", [] { return Combine().GetAppId(); }},
      {"getChannelId", [] { return Combine().GetChannelId(); }},
      {"getDeviceId", [] { return Combine().GetDeviceId(); }},
      {"getPlatformName", Testing::DeprecatedPlatformName},
      {"getPassportCode", [] { return Combine().GetPassportCode(); }},
      {"getPaymentCode", [] { return Combine().GetPaymentCode(); }},
  };
  for (const auto& [funcName, query] : queries) {
    // The answer must come back untouched, with its spaces and quotes, and a null must stay null
    // rather than become empty text.
    for (const Text& answer : {Text(" \"as is\" "), Text()}) {
      java->answer = [&](const JavaCall&) { return Platform::JavaValue(answer); };
      EXPECT_EQ(query(), answer);
      ExpectSent({Func("QuorCombine", funcName, "")});
    }
  }
  // This one is answered without a call to Java.
  EXPECT_EQ(Combine().GetIDFA(), "");
  ExpectSent({});
}

TEST_F(RequestsTest, ProtectionAndServiceRequestsAreExact) {
  Limits().RealName("1", "2", "3", "4", "5");
  Limits().AntiAddiction("s");
  Limits().LimitPay("1", "2", "3", "6", Null);
  Limits().IsTimeOut();
  Privacy().CheckAuth();
  Service().BeforeLogin(Null);
  Service().BeforeEnterGame("1", "2");
  Service().AfterEnterGame("1", "2", "3", Null, "5", "6", "7", "8");
  // One check covers all eight requests, so their order counts too. Requests without arguments
  // send empty text, not an empty object.
  ExpectSent({
      Func("QuorAntiAddiction", "realName",
           R"({"unionId":"1","openId":"2","identityBirthday":"3","identityAge":"4","scene":"5"})"),
      Func("QuorAntiAddiction", "antiAddiction", R"({"scene":"s"})"),
      Func("QuorAntiAddiction", "limitPay",
           R"({"playerId":"1","serverId":"2","openId":"3","amount":"6","extra":null})"),
      Func("QuorAntiAddiction", "isTimeOut", ""),
      Func("QuorPrivacy", "checkAuth", ""),
      Func("QuorService", "beforeLogin", R"({"gameVersion":null})"),
      Func("QuorService", "beforeEnterGame", R"({"gameVersion":"1","openId":"2"})"),
      Func("QuorService", "afterEnterGame",
           R"({"gameVersion":"1","openId":"2","serverId":"3","serverName":null,"playerId":"5","playerName":"6",)"
           R"("playerLevel":"7","playerLevelVip":"8"})"),
  });
}

TEST_F(RequestsTest, ReportsAreExact) {
  const auto expect = [](const char* funcName, const char* json) {
    ExpectSent({Func("QuorGameReport2", funcName, json)});
  };
  Reports().AccountLogin("1", "2");
  expect("accountLogin", R"({"openId":"1","unionId":"2"})");
  Reports().EnterGame("1", "2", "3", "4");
  expect("enterGame", R"({"playerId":"1","serverId":"2","playerLev":"3","vipLev":"4"})");
  Reports().StartPay("1", "2", "3", "4");
  expect("startPay", R"({"orderId":"1","amount":"2","goodsId":"3","sandbox":"4"})");
  Reports().PaySuccess("1", "2", "3", "4");
  expect("paySuccess", R"({"orderId":"1","amount":"2","goodsId":"3","sandbox":"4"})");
  // The second "a" overwrites the first, so 3 wins over 1. The entry with a null key is dropped,
  // but a null value is kept. The keys do not keep the order of insertion: here they run from the
  // highest character code to the lowest, 97, 63 and 32.
  Reports().CommonEvent("e", {{"a", "1"}, {Null, "2"}, {" A", Null}, {"a", "3"}, {"?", "4"}});
  expect("commonEvent", R"({"eventId":"e","params":{"a":"3","?":"4"," A":null}})");
  // A null event identifier becomes empty text, unlike the null strings of most other requests,
  // which stay null.
  Reports().CommonEvent(Null, {});
  expect("commonEvent", R"({"eventId":"","params":null})");
}

}  // namespace
