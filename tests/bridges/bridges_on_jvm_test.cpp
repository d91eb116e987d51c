/*
 * Sends calls from the C++ bridges through a running JVM and compares what reaches Java, written
 * out as text, with what is expected. A table pairs each call with its text, and one loop makes
 * the call and then takes the text from a Java journal. The cases share the bridges' instances and
 * the journal, so their order counts: in the push, chat and tracking groups, Init comes before the
 * calls that need its instance. Return values are checked inside the calls themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bridges/jpush_helper.h"
#include "bridges/rangers_helper.h"
#include "bridges/sobot_helper.h"
#include "bridges/tracking_api.h"
#include "platform/services.h"
#include "tests/support/jvm.h"

namespace {

using Analytics = Game::Bridge::RangersHelper;
using Chat = Game::Bridge::SobotHelper;
using Push = Game::Utils::JPushHelper;
using Tracking = Game::Bridge::TrackingApi;
using Platform::Text;

TEST(BridgesOnJvm, EveryOperationArrivesWithItsArguments) {
  // The bridges and the journal both reach Java through this service, so it has to be installed
  // before either is used.
  Platform::Install({.java = Testing::StartCheckedJava()});
  // The emoji lies outside the Basic Multilingual Plane, so it takes a surrogate pair in Java's
  // UTF-16 and four bytes in UTF-8. The quote has to be escaped in JSON. FilterValidTags brings
  // the list back as well, which tests both directions.
  const std::vector<Text> tags{"新手😀", "a\"b"};
  // Strings appear in single quotes in the journal. The tag a"b shows up as a\"b because the
  // argument is JSON, and the raw literal keeps that backslash as it is.
  const std::string items = R"('{"Items":["新手😀","a\"b"]}')";

  // An empty text means that nothing may reach Java. AddNotification sends nothing when its last
  // argument is 0, while AddNotificationWithShake passes that 0 on. SetTags turns a null list into
  // an empty one, but SetAlias hands null over as null. Analytics::Init leaves out its second
  // argument. The interval 5000000000 doesn't fit in 32 bits, so a narrowed parameter would change
  // the text.
  const std::vector<std::pair<std::function<void()>, std::string>> cases{
      {[] { Push::Init("Inbox"); },
       "getInstance(); setDebug(false); initPush('Inbox'); setLatestNotificationNumber(2); "
       "setBasicPushNotificationBuilder(1, -1, 16, null)"},
      {[] { Push::SetDebug(true); }, "setDebug(true)"},
      {[] { EXPECT_EQ(Push::GetRegistrationId(), "desktop-registration"); }, "getRegistrationId()"},
      {[&] { Push::SetTags(1, tags); }, "setTags(1, " + items + ")"},
      {[] { Push::SetTags(1, std::nullopt); }, R"(setTags(1, '{"Items":[]}'))"},
      {[&] { Push::AddTags(1, tags); }, "addTags(1, " + items + ")"},
      {[&] { Push::DeleteTags(1, tags); }, "deleteTags(1, " + items + ")"},
      {[] { Push::CleanTags(1); }, "cleanTags(1)"},
      {[] { Push::GetAllTags(1); }, "getAllTags(1)"},
      {[] { Push::CheckTagBindState(1, "a"); }, "checkTagBindState(1, 'a')"},
      {[] { Push::SetAlias(1, std::nullopt); }, "setAlias(1, null)"},
      {[] { Push::DeleteAlias(1); }, "deleteAlias(1)"},
      {[] { Push::GetAlias(1); }, "getAlias(1)"},
      {[&] { EXPECT_EQ(Push::FilterValidTags(tags), tags); }, "filterValidTags(" + items + ")"},
      {[] { Push::SetMaxGeofenceNumber(1); }, "setMaxGeofenceNumber(1)"},
      {[] { Push::DeleteGeofence("a"); }, "deleteGeofence('a')"},
      {[] { Push::SetMobileNumber(1, "a"); }, "setMobileNumber(1, 'a')"},
      {[] { Push::SetChannel("a"); }, "setChannel('a')"},
      {[] { Push::ReportNotificationOpened("a"); }, "reportNotificationOpened('a')"},
      {[] { Push::SetGeofenceInterval(5'000'000'000); }, "setGeofenceInterval(5000000000)"},
      {[] { Push::SetPowerSaveMode(true); }, "setPowerSaveMode(true)"},
      {Push::StopPush, "stopPush()"},
      {[] { EXPECT_TRUE(Push::IsPushStopped()); }, "isPushStopped()"},
      {Push::ResumePush, "resumePush()"},
      {[] { Push::SetPushTime("a", 1, 2); }, "setPushTime('a', 1, 2)"},
      {[] { Push::SetSilenceTime(1, 2, 3, 4); }, "setSilenceTime(1, 2, 3, 4)"},
      {[] { Push::SetLatestNotificationNumber(5); }, "setLatestNotificationNumber(5)"},
      {[] { Push::AddLocalNotification(1, "a", "b", 2, 3, "c"); }, "addLocalNotification(1, 'a', 'b', 2, 3, 'c')"},
      {[] { Push::AddNotification("a", "b", 2, 1); }, "addLocalNotification(0, 'a', 'b', 2, 1, '')"},
      {[] { Push::AddNotification("a", "b", 2, 0); }, ""},
      {[] { Push::AddNotificationWithShake("a", "b", 2, 0); }, "addLocalNotification(1, 'a', 'b', 2, 0, '')"},
      {[] { Push::AddLocalNotificationByDate(1, "a", "b", 2, 3, 4, 5, 6, 7, 8, "c"); },
       "addLocalNotificationByDate(1, 'a', 'b', 2, 3, 4, 5, 6, 7, 8, 'c')"},
      {[] { Push::RemoveLocalNotification(1); }, "removeLocalNotification(1)"},
      {Push::ClearLocalNotifications, "clearLocalNotifications()"},
      {Push::ClearAllNotifications, "clearAllNotifications()"},
      {[] { Push::ClearNotificationById(1); }, "clearNotificationById(1)"},
      {Push::RequestPermission, "requestPermission()"},
      {Push::SetCustomPushNotificationBuilder,
       "setCustomPushNotificationBuilder(1, 'yourNotificationLayoutName', 'yourStatusBarDrawableName', "
       "'yourLayoutIconDrawableName')"},
      {Push::InitCrashHandler, "initCrashHandler()"},
      {Push::StopCrashHandler, "stopCrashHandler()"},
      {[] { EXPECT_TRUE(Push::GetConnectionState()); }, "getConnectionState()"},

      {[] { Analytics::Init("a", "name", "b", true, false); }, "init('a', 'b', true, false)"},
      {[] { Analytics::SetUniqueID("a"); }, "setUniqueID('a')"},
      {[] { Analytics::Register("a", true); }, "onEventRegister('a', true)"},
      {[] { Analytics::Purchase("a", "b", "c", 1, "d", "e", true, 2); },
       "onEventPurchase('a', 'b', 'c', 1, 'd', 'e', true, 2)"},
      {[] { Analytics::ReportEvent(1, "{not json"); }, "reportEvent(1, '{not json')"},

      {[] { Chat::Init("a", "b", "c"); }, "getInstance(); initSobot('a', 'b', 'c')"},
      {[] { Chat::OpenZCChat("a", "b", "c", "d", "e", "f"); }, "OpenZCChat('a', 'b', 'c', 'd', 'e', 'f')"},

      {[] { Tracking::Init("a", "b"); }, "getInstance(); init('a', 'b')"},
      {[] { Tracking::SetRegisterWithAccountID("a"); }, "setRegisterWithAccountID('a')"},
      {[] { Tracking::SetLoginSuccessBusiness("a"); }, "setLoginSuccessBusiness('a')"},
      {[] { EXPECT_EQ(Tracking::GetDeviceId(), "desktop-device"); }, "getDeviceId()"},
      {[] { Tracking::SetPayment("a", "b", "c", 6.5F); }, "setPayment('a', 'b', 'c', 6.5)"},
  };

  const Platform::JavaClass journal("com.brenmoor.host.Journal");
  for (const auto& [call, arrived] : cases) {
    call();
    // Taking also clears the journal, so each text covers one case only. Push::Init makes five
    // Java calls, which arrive joined by semicolons in the order they were made.
    EXPECT_EQ(journal.CallStatic<Text>("take"), arrived);
  }
}

}  // namespace
