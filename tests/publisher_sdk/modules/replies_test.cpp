/*
 * Posts replies to the modules' receivers and compares everything that comes of them. `Check`
 * sends each case through `Deliver`, which runs one frame and joins the logged lines and the
 * described errors into one string. The callbacks write to the engine's log as well, so a called
 * action, a complaint of the engine and an error all show up in the same outcome. The tests then
 * vary the text, the callbacks that are set, and what a callback does to itself while it runs.
 */
#include <gmock/gmock.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/errors.h"
#include "tests/publisher_sdk/listeners.h"
#include "tests/publisher_sdk/sdk_fixture.h"

namespace {

using namespace Testing::Replies;
using Platform::Text;
using Testing::Combine;
using Testing::ReplyAddress;

const std::string NotADictionary = "Instance of JsonData is not a dictionary";
const std::string NullReference = "null reference";
const std::string Nothing;

struct Case {
  ReplyAddress address;
  Text text;
  std::string outcome;
};

// The status goes in as a JSON string but `data` as raw JSON, and empty `data` leaves the key out.
// `Reply("0", "null")` gives `{"status":"0","message":"m","data":null}`.
std::string Reply(const std::string& status, const std::string& data = "") {
  return R"({"status":")" + status + R"(","message":"m")" + (data.empty() ? "" : R"(,"data":)") + data + '}';
}

// The malformed replies carry the word "secret", which no error description may repeat. An
// exception of a type not caught here escapes and fails the test.
std::string Describe(const std::exception_ptr& error) {
  EXPECT_THAT(Platform::Describe(error), testing::Not(testing::HasSubstr("secret")));
  try {
    std::rethrow_exception(error);
  } catch (const Platform::NullReferenceError&) {
    return NullReference;
  } catch (const Platform::OverflowError&) {
    return "overflow";
  } catch (const Platform::InvalidOperationError& invalid) {
    return invalid.what();
  }
}

/// All that comes of one reply: the actions that it calls and the errors that the engine logs.
std::string Deliver(Testing::RecordingEngine& engine, const ReplyAddress& address, const Text& text) {
  // The reply takes effect only in the frame, so the frame must run before the recordings are
  // read. Taking them also empties them, so that no case sees the outcome of the one before.
  engine.PostMessage(address.objectName, address.handlerName, text);
  engine.RunFrame();
  std::string outcome;
  for (const std::string& line : engine.TakeLog()) outcome += line;
  for (const auto& error : engine.TakeErrors()) outcome += Describe(error);
  return outcome;
}

class RepliesTest : public Testing::SdkTest {
 protected:
  RepliesTest() {
    Testing::ListenToAllReplies([](const std::string& line) { engine->Log(line); });
    // The receivers must survive a change of scene, or the replies of every test here would find
    // no handler.
    engine->ChangeScene();
  }

  static void Check(const std::vector<Case>& cases) {
    for (const auto& [address, text, outcome] : cases) {
      EXPECT_EQ(Deliver(*engine, address, text), outcome) << address.handlerName << ' ' << text.value_or("(null)");
    }
  }
};

// Asking for the service and report modules must not add a fourth object, as these two receive no
// replies. The second check sends a known handler name to the wrong object.
TEST_F(RepliesTest, ThreeModulesHaveOneLastingReceiverEach) {
  Testing::Service();
  Testing::Reports();
  EXPECT_EQ(engine->ObjectCount(), 3U);
  EXPECT_THAT(Deliver(*engine, {Login.objectName, Consent.handlerName}, "{}"), testing::StartsWith("nothing handles"));
}

// The status is compared as text: the number 0 and the string "0" both mean yes, but "00" and " 0"
// mean no, and so does a missing status. A null message does no harm here, though it is an error
// for `Login` and `Identity`.
TEST_F(RepliesTest, YesOrNoRepliesReadOnlyTheStatus) {
  for (const auto& [address, name] :
       {std::pair{Initialised, "init"}, {Logout, "logout"}, {Exit, "exit"}, {Bind, "bind"}, {Addiction, "addiction"}}) {
    const std::string yes = name + std::string("|true");
    const std::string no = name + std::string("|false");
    Check({{address, R"({"status":"0","message":null,"data":null})", yes},
           {address, R"({"status":0})", yes},
           {address, Reply("00"), no},
           {address, Reply(" 0"), no},
           {address, R"({"status":1e5})", no},
           {address, "{}", no}});
  }
}

TEST_F(RepliesTest, TheStatusChoosesOneActionAndTheDataFillsItsRecord) {
  // The keys stand in another order than the record's fields, so the expected line a to j shows
  // that each field is filled by its key.
  const std::string account =
      R"({"passport_code":"j","payment_code":"i","identity_age":30,"identity_birthday":"g","channel_id":"f",)"
      R"("union_id":"e","user_id":"d","token":"c","open_id":"b","uuid":"a"})";
  const std::string order = R"({"order_id":"o","game_order_id":"g"})";
  const std::string time = R"({"total_time":7200,"remain_time":600.5})";
  const std::string limit = R"({"player_id":"p","server_id":"s","open_id":"o","amount":6,"extra":{}})";
  // The second product has only a title that is not a string. It is printed as "True" between an
  // empty identifier and four empty fields, hence "||True||||".
  const std::string products =
      R"({"local_product_infos":[{"product_id":"1","title":"2","price":"4","format_price":"5","currency_code":"6",)"
      R"("desc":"3"},{"title":true}]})";
  // Named statuses pick their own action and the rest fall to the failure: for `Pay`, 0 is paid,
  // 11003 cancelled, 11005 unknown and 11004 failed. Missing keys leave empty fields, and a
  // product list that is null or an object counts as empty. `Consent` runs the other way from the
  // yes-or-no replies, as its status 1 means true. `Pause` accepts even broken or null text, since
  // it is not parsed.
  Check({
      {Login, Reply("0", account), "loggedIn|0|m|a|b|c|d|e|f|g|30|i|j"},
      {Login, R"({"status":"10002"})", "loginCancelled|10002|"},
      {Login, Reply("10001", "null"), "loginFailed|10001|m"},
      {Pay, Reply("0", order), "paid|0|m|o|g"},
      {Pay, Reply("11003", "{}"), "payCancelled|11003|m||"},
      {Pay, Reply("11005", order), "payUnknown|11005|m|o|g"},
      {Pay, Reply("11004", order), "payFailed|11004|m|o|g"},
      {RealName, Reply("0", account), "named|0|m|g|30"},
      {RealName, Reply("13001", time), "unnamed|13001|m|7200|600.5"},
      {RealName, Reply("13002"), "nameCancelled|13002|m"},
      {RealName, "{}", "nameFailed||"},
      {Products, Reply("0", products), "products|0|m|1|2|3|4|5|6||True||||"},
      {Products, Reply("0", "{}"), "products|0|m"},
      {Products, Reply("0", R"({"local_product_infos":{"a":{}}})"), "products|0|m"},
      {Products, Reply("0", R"({"local_product_infos":null})"), "products|0|m"},
      {Products, Reply("1"), "productsFailed|1|m"},
      {TimeOut, Reply("0", time), "timeUp|0|m|7200|600.5"},
      {TimeOut, Reply("1", time), "timeLeft|1|m|7200|600.5"},
      {LimitPay, Reply("0", limit), "allowed|0|m|p|s|o|6|JsonData object"},
      {LimitPay, Reply("1", limit), "limited|1|m|p|s|o|6|JsonData object"},
      {Identity, Reply("0"), "identified|0|m"},
      {Identity, Reply("1"), "unidentified|1|m"},
      {Consent, Reply("1", R"({"use_channel_privacy":0})"), "consent|true|false"},
      {Consent, Reply("0", R"({"use_channel_privacy":"1"})"), "consent|false|true"},
      {Consent, R"({"status":1,"message":null,"data":{}})", "consent|true|false"},
      {Pause, "{", Nothing},
      {Pause, std::nullopt, Nothing},
  });
}

// Text that is no JSON ends in a null reference, text that is empty or breaks off in an overflow,
// and an array in the dictionary error.
TEST_F(RepliesTest, AMalformedReplyIsLoggedAndCallsNothing) {
  for (const ReplyAddress& address : Parsed) {
    Check({{address, std::nullopt, NullReference},
           {address, "secret", NullReference},
           {address, "", "overflow"},
           {address, R"({"token":"secret")", "overflow"},
           {address, R"(["secret"])", NotADictionary},
           {address, R"({"status":null})", NullReference}});
  }
  // One bad field or element stops the whole reply: the outcome is the error alone, with no action
  // called for the good parts. The `Bind` case at the end shows that a normal reply still works
  // after all these errors.
  Check({
      {Login, Reply("0", R"({"token":"secret","user_id":null})"), NullReference},
      {Login, R"({"status":"0","message":null})", NullReference},
      {Identity, R"({"status":"0","message":null})", NullReference},
      {Products, Reply("0", R"({"local_product_infos":[{},null]})"), NullReference},
      {Products, Reply("0", R"({"local_product_infos":[{},1]})"), NotADictionary},
      {Bind, Reply("0"), "bind|true"},
  });
}

TEST_F(RepliesTest, SomeRepliesNeedTheirDataEvenWithNoCallback) {
  const auto checkWithoutData = [](const std::vector<std::pair<ReplyAddress, const char*>>& replies, bool fails) {
    for (const auto& [address, status] : replies) {
      Check({{address, Reply(status), fails ? NotADictionary : Nothing},
             {address, Reply(status, "[]"), fails ? NotADictionary : Nothing},
             {address, Reply(status, "null"), fails ? NullReference : Nothing}});
    }
  };
  for (const bool hasCallbacks : {true, false}) {
    if (!hasCallbacks) Testing::ClearAllCallbacks();
    // These replies read their data before they look for a callback, so they fail in both passes.
    checkWithoutData({{Login, "0"}, {Pay, "0"}, {Pay, "11003"}, {TimeOut, "1"}, {LimitPay, "1"}}, true);
    // These look for the callback first, so without one the missing data goes unnoticed.
    checkWithoutData({{RealName, "0"}, {RealName, "13001"}, {Products, "0"}, {Consent, "0"}}, hasCallbacks);
  }
  // The callbacks are cleared by now, and an empty dictionary is enough for every parsed reply to
  // pass in silence.
  for (const ReplyAddress& address : Parsed)
    Check({{address, Reply("0", "{}"), Nothing}, {address, Reply("1", "{}"), Nothing}});
}

// What counts is whether the holder exists, not whether its actions do: with four null actions,
// `RealName` still fails on missing data.
TEST_F(RepliesTest, AHolderWithoutTheActionStillReadsTheData) {
  Combine().QuorCombineRealNameCallback.emplace(nullptr, nullptr, nullptr, nullptr);
  Combine().QuorCombineQueryLocalProductsCallback.emplace(nullptr, nullptr);
  Check({{RealName, Reply("0", "{}"), Nothing},
         {RealName, Reply("0"), NotADictionary},
         {Products, Reply("0", R"({"local_product_infos":[1]})"), NotADictionary}});
}

TEST_F(RepliesTest, AnActionKeepsItsStateUntilItIsReplaced) {
  // The count lives inside the closure, so it would stay at 1 if each reply called a fresh copy of
  // the action.
  const auto counting = [calls = 0](const auto&...) mutable { engine->Log(std::to_string(++calls)); };
  Combine().QuorCombinePayCallback.emplace(counting, nullptr, nullptr, nullptr);
  Check({{Pay, Reply("0", "{}"), "1"}, {Pay, Reply("0", "{}"), "2"}, {Pay, Reply("0", "{}"), "3"}});

  // The first reply only swaps the action, so it logs nothing. The original `counting` was copied
  // but never called, so its new copy starts again at 1.
  Combine().QuorCombineBindCallback = [&](bool) { Combine().QuorCombineBindCallback = counting; };
  Check({{Bind, Reply("0"), Nothing}, {Bind, Reply("0"), "1"}, {Bind, Reply("0"), "2"}});
}

TEST_F(RepliesTest, AnActionOutlivesTheClearingOfItsOwnCallback) {
  const auto clearing = [] {
    // The closure owns `captured`, and `watched` tells whether it still exists once the callbacks
    // are cleared. "alive" means that the caller keeps the running action until it returns.
    // `watched` is a local, so it can be read even if the closure is gone. The next `Bind` or
    // `Login` reply finds no callback and logs nothing.
    return [captured = std::make_shared<int>()](const auto&...) {
      const std::weak_ptr<int> watched = captured;
      Testing::ClearAllCallbacks();
      engine->Log(watched.expired() ? "destroyed" : "alive");
    };
  };
  Combine().QuorCombineBindCallback = clearing();
  Check({{Bind, Reply("0"), "alive"}, {Bind, Reply("0"), Nothing}});
  Combine().QuorCombineLoginCallback.emplace(clearing(), nullptr, nullptr);
  Check({{Login, Reply("0", "{}"), "alive"}, {Login, Reply("0", "{}"), Nothing}});
  Testing::Privacy().QuorPRAuthCallback = clearing();
  Check({{Consent, Reply("1", "{}"), "alive"}});
}

}  // namespace
