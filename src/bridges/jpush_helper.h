#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/export.h"
#include "platform/base/text.h"

namespace Game::Utils {

/// Push notifications. Until `Init` has returned, every call that would reach Java throws NullReferenceError; after it,
/// any thread may call. Java's failures are JavaErrors. A `sequence` is the caller's own, and comes back in the result.
class BRENMOOR_API JPushHelper {
 public:
  using Text = Platform::Text;
  /// A null array counts as empty; a null list is a NullReferenceError.
  using TextArray = std::optional<std::span<const Text>>;
  using TextList = std::optional<std::vector<Text>>;

  /// The SDK sends its results as messages to the scene object called `name`.
  static void Init(const Text& name);
  static void SetDebug(bool enable);
  static Text GetRegistrationId();

  static void SetTags(std::int32_t sequence, TextArray tags);
  static void AddTags(std::int32_t sequence, const TextList& tags);
  static void DeleteTags(std::int32_t sequence, const TextList& tags);
  static void CleanTags(std::int32_t sequence);
  static void GetAllTags(std::int32_t sequence);
  static void CheckTagBindState(std::int32_t sequence, const Text& tag);
  static void SetAlias(std::int32_t sequence, const Text& alias);
  static void DeleteAlias(std::int32_t sequence);
  static void GetAlias(std::int32_t sequence);
  /// Throws FormatError when the SDK answers with something that is not a list.
  static std::vector<Text> FilterValidTags(const TextList& jsonTags);

  static void SetMaxGeofenceNumber(std::int32_t maxNumber) { SetMaxGeofenceNumberAndroid(maxNumber); }
  static void DeleteGeofence(const Text& geofenceid) { DeleteGeofenceAndroid(geofenceid); }
  static void SetMobileNumber(std::int32_t sequence, const Text& mobileNumber) {
    SetMobileNumberAndroid(sequence, mobileNumber);
  }
  static void SetMaxGeofenceNumberAndroid(std::int32_t maxNumber);
  static void DeleteGeofenceAndroid(const Text& geofenceid);
  static void SetMobileNumberAndroid(std::int32_t sequence, const Text& mobileNumber);

  static void SetChannel(const Text& channel);
  static void ReportNotificationOpened(const Text& msgId);
  static void SetGeofenceInterval(std::int64_t interval);
  static void SetPowerSaveMode(bool enable);
  static void StopPush();
  static void ResumePush();
  static bool IsPushStopped();
  static void SetPushTime(const Text& days, std::int32_t startHour, std::int32_t endHour);
  static void SetSilenceTime(std::int32_t startHour, std::int32_t startMinute, std::int32_t endHour,
                             std::int32_t endMinute);
  static void SetLatestNotificationNumber(std::int32_t num);

  static void AddLocalNotification(std::int32_t builderId, const Text& content, const Text& title, std::int32_t nId,
                                   std::int32_t broadcastTime, const Text& extrasStr);
  /// Does nothing for a `broadcastTime` below 1.
  static void AddNotification(const Text& content, const Text& title, std::int32_t nId, std::int32_t broadcastTime);
  /// Posts whatever the `broadcastTime`, with the builder that this class registers.
  static void AddNotificationWithShake(const Text& content, const Text& title, std::int32_t nId,
                                       std::int32_t broadcastTime);
  static void AddLocalNotificationByDate(std::int32_t builderId, const Text& content, const Text& title,
                                         std::int32_t nId, std::int32_t year, std::int32_t month, std::int32_t day,
                                         std::int32_t hour, std::int32_t minute, std::int32_t second,
                                         const Text& extrasStr);
  static void RemoveLocalNotification(std::int32_t notificationId);
  static void ClearLocalNotifications();
  static void ClearAllNotifications();
  static void ClearNotificationById(std::int32_t notificationId);

  static void RequestPermission();
  static void SetBasicPushNotificationBuilder();
  static void SetCustomPushNotificationBuilder();
  static void InitCrashHandler();
  static void StopCrashHandler();
  static bool GetConnectionState();

 private:
  static void InitJPush(const Text& name);

  // Android's values for a notification's defaults and flags.
  static constexpr std::int32_t DEFAULT_ALL = -1;
  static constexpr std::int32_t DEFAULT_SOUND = 1;
  static constexpr std::int32_t DEFAULT_VIBRATE = 2;
  static constexpr std::int32_t DEFAULT_LIGHTS = 4;
  static constexpr std::int32_t FLAG_SHOW_LIGHTS = 1;
  static constexpr std::int32_t FLAG_ONGOING_EVENT = 2;
  static constexpr std::int32_t FLAG_INSISTENT = 4;
  static constexpr std::int32_t FLAG_ONLY_ALERT_ONCE = 8;
  static constexpr std::int32_t FLAG_AUTO_CANCEL = 16;
  static constexpr std::int32_t FLAG_NO_CLEAR = 32;
  static constexpr std::int32_t FLAG_FOREGROUND_SERVICE = 64;

  static constexpr std::int32_t notificationDefaults = DEFAULT_ALL;
  static constexpr std::int32_t notificationFlags = FLAG_AUTO_CANCEL;
};

}  // namespace Game::Utils
