/*
 * Drives the push SDK through one Java object, which Init fetches and jPush hands to the other
 * methods. Most methods pass their arguments straight on, under a Java method name given as a
 * string, and tag lists travel as JSON text made by JsonHelper. Calls that take a sequence return
 * nothing here, since their results arrive later as messages to the scene object named in Init.
 * The getters, IsPushStopped and FilterValidTags return Java's answer directly.
 */
#include "bridges/jpush_helper.h"

#include "bridges/json_helper.h"
#include "platform/java/java.h"

namespace Game::Utils {
namespace {

using Platform::JavaObject;
using Platform::Text;
using std::int32_t;

// Looked up by this string at run time, so renaming the Java class, by hand or by a code shrinker,
// breaks Init and not the build.
constexpr const char* BridgeClassName = "com.brenmoor.JPushBridge";

// The SDK's own notification builder, and the one that we register.
constexpr int32_t DefaultBuilder = 0;
// AddNotificationWithShake posts with this id, so it has to match the one registered in
// SetBasicPushNotificationBuilder.
constexpr int32_t OwnBuilder = 1;

/// Never destroyed: the JVM may be gone before the statics are.
JavaObject& jPush() {
  // Holds no Java object until Init assigns one through the returned reference.
  static auto& instance = *new JavaObject;
  return instance;
}

}  // namespace

void JPushHelper::Init(const Text& name) {
  // Has to come first, because the four calls below go through the object stored here. A second
  // Init fetches the instance again and repeats the whole setup.
  jPush() = Platform::JavaClass(BridgeClassName).CallStatic<JavaObject>("getInstance");
  // Every Init turns debugging off again, so a caller who wants it on calls SetDebug(true)
  // afterwards.
  SetDebug(false);
  InitJPush(name);
  // Likewise, a caller's own number has to be set after Init, which puts it back to 2.
  SetLatestNotificationNumber(2);
  // Registers builder 1, which AddNotificationWithShake then refers to.
  SetBasicPushNotificationBuilder();
}

void JPushHelper::InitJPush(const Text& name) { jPush().Call("initPush", {name}); }
void JPushHelper::SetDebug(bool enable) { jPush().Call("setDebug", {enable}); }
Text JPushHelper::GetRegistrationId() { return jPush().Call<Text>("getRegistrationId"); }

// The span is only a view, and is turned into text before Java is called, so the caller's array
// need not outlive this call. The tags "a" and "b" go over as {"Items":["a","b"]}, and a null
// array as {"Items":[]}.
void JPushHelper::SetTags(int32_t sequence, TextArray tags) {
  jPush().Call("setTags", {sequence, JsonHelper::ToJson(tags)});
}

// A null list throws while the arguments are being built, so nothing reaches Java.
void JPushHelper::AddTags(int32_t sequence, const TextList& tags) {
  jPush().Call("addTags", {sequence, JsonHelper::ToJson(tags)});
}

void JPushHelper::DeleteTags(int32_t sequence, const TextList& tags) {
  jPush().Call("deleteTags", {sequence, JsonHelper::ToJson(tags)});
}

void JPushHelper::CleanTags(int32_t sequence) { jPush().Call("cleanTags", {sequence}); }
void JPushHelper::GetAllTags(int32_t sequence) { jPush().Call("getAllTags", {sequence}); }

void JPushHelper::CheckTagBindState(int32_t sequence, const Text& tag) {
  jPush().Call("checkTagBindState", {sequence, tag});
}

void JPushHelper::SetAlias(int32_t sequence, const Text& alias) { jPush().Call("setAlias", {sequence, alias}); }
void JPushHelper::DeleteAlias(int32_t sequence) { jPush().Call("deleteAlias", {sequence}); }
void JPushHelper::GetAlias(int32_t sequence) { jPush().Call("getAlias", {sequence}); }

std::vector<Text> JPushHelper::FilterValidTags(const TextList& jsonTags) {
  const Text valid = jPush().Call<Text>("filterValidTags", {JsonHelper::ToJson(jsonTags)});
  // A null or empty answer is caught here because FromJson would throw a FormatError for an empty
  // text.
  if (!valid || valid->empty()) return {};
  // An object without an "Items" array also gives an empty list, so the caller cannot tell it from
  // an answer with no valid tags.
  return JsonHelper::FromJson<Text>(*valid).value_or(std::vector<Text>());
}

// The header's SetMaxGeofenceNumber forwards here, so both names make the same Java call. The same
// goes for DeleteGeofence and SetMobileNumber.
void JPushHelper::SetMaxGeofenceNumberAndroid(int32_t maxNumber) { jPush().Call("setMaxGeofenceNumber", {maxNumber}); }
void JPushHelper::DeleteGeofenceAndroid(const Text& geofenceid) { jPush().Call("deleteGeofence", {geofenceid}); }

void JPushHelper::SetMobileNumberAndroid(int32_t sequence, const Text& mobileNumber) {
  jPush().Call("setMobileNumber", {sequence, mobileNumber});
}

void JPushHelper::SetChannel(const Text& channel) { jPush().Call("setChannel", {channel}); }
void JPushHelper::ReportNotificationOpened(const Text& msgId) { jPush().Call("reportNotificationOpened", {msgId}); }
void JPushHelper::SetGeofenceInterval(std::int64_t interval) { jPush().Call("setGeofenceInterval", {interval}); }
void JPushHelper::SetPowerSaveMode(bool enable) { jPush().Call("setPowerSaveMode", {enable}); }
void JPushHelper::StopPush() { jPush().Call("stopPush"); }
void JPushHelper::ResumePush() { jPush().Call("resumePush"); }
bool JPushHelper::IsPushStopped() { return jPush().Call<bool>("isPushStopped"); }

void JPushHelper::SetPushTime(const Text& days, int32_t startHour, int32_t endHour) {
  jPush().Call("setPushTime", {days, startHour, endHour});
}

void JPushHelper::SetSilenceTime(int32_t startHour, int32_t startMinute, int32_t endHour, int32_t endMinute) {
  jPush().Call("setSilenceTime", {startHour, startMinute, endHour, endMinute});
}

void JPushHelper::SetLatestNotificationNumber(int32_t num) { jPush().Call("setLatestNotificationNumber", {num}); }

// Java receives the arguments by position, with content before title. Both are texts, so the
// compiler would not notice if they were swapped.
void JPushHelper::AddLocalNotification(int32_t builderId, const Text& content, const Text& title, int32_t nId,
                                       int32_t broadcastTime, const Text& extrasStr) {
  jPush().Call("addLocalNotification", {builderId, content, title, nId, broadcastTime, extrasStr});
}

void JPushHelper::AddNotification(const Text& content, const Text& title, int32_t nId, int32_t broadcastTime) {
  // A broadcastTime of 0 returns before Java is touched, so it does not throw even ahead of Init,
  // while 1 is posted. The extras go over as an empty text, not as null.
  if (broadcastTime >= 1) AddLocalNotification(DefaultBuilder, content, title, nId, broadcastTime, "");
}

void JPushHelper::AddNotificationWithShake(const Text& content, const Text& title, int32_t nId, int32_t broadcastTime) {
  AddLocalNotification(OwnBuilder, content, title, nId, broadcastTime, "");
}

void JPushHelper::AddLocalNotificationByDate(int32_t builderId, const Text& content, const Text& title, int32_t nId,
                                             int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                             int32_t second, const Text& extrasStr) {
  // The date goes over in separate parts, just as given: nothing here shifts the month between
  // counting from 0 and from 1.
  jPush().Call("addLocalNotificationByDate",
               {builderId, content, title, nId, year, month, day, hour, minute, second, extrasStr});
}

void JPushHelper::RemoveLocalNotification(int32_t notificationId) {
  jPush().Call("removeLocalNotification", {notificationId});
}

void JPushHelper::ClearLocalNotifications() { jPush().Call("clearLocalNotifications"); }
void JPushHelper::ClearAllNotifications() { jPush().Call("clearAllNotifications"); }

void JPushHelper::ClearNotificationById(int32_t notificationId) {
  jPush().Call("clearNotificationById", {notificationId});
}

void JPushHelper::RequestPermission() { jPush().Call("requestPermission"); }

void JPushHelper::SetBasicPushNotificationBuilder() {
  // The defaults are -1, which has every bit set and so includes sound (1), vibration (2) and
  // lights (4). The flags are 16, auto-cancel alone.
  jPush().Call("setBasicPushNotificationBuilder", {OwnBuilder, notificationDefaults, notificationFlags, nullptr});
}

void JPushHelper::SetCustomPushNotificationBuilder() {
  jPush().Call("setCustomPushNotificationBuilder",
               {OwnBuilder, "yourNotificationLayoutName", "yourStatusBarDrawableName", "yourLayoutIconDrawableName"});
}

void JPushHelper::InitCrashHandler() { jPush().Call("initCrashHandler"); }
void JPushHelper::StopCrashHandler() { jPush().Call("stopCrashHandler"); }
bool JPushHelper::GetConnectionState() { return jPush().Call<bool>("getConnectionState"); }

}  // namespace Game::Utils
