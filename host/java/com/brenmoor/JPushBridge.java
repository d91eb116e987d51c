package com.brenmoor;

import static com.brenmoor.host.Journal.record;

/** Stands in for the push SDK. It pushes nothing, and takes every tag for valid. */
public final class JPushBridge {
  private static final JPushBridge INSTANCE = new JPushBridge();

  private volatile boolean stopped;

  private JPushBridge() {}

  public static JPushBridge getInstance() {
    record();
    return INSTANCE;
  }

  public void initPush(String objectName) {
    record(objectName);
  }

  public void setDebug(boolean enable) {
    record(enable);
  }

  public String getRegistrationId() {
    record();
    return "desktop-registration";
  }

  public void setTags(int sequence, String tags) {
    record(sequence, tags);
  }

  public void addTags(int sequence, String tags) {
    record(sequence, tags);
  }

  public void deleteTags(int sequence, String tags) {
    record(sequence, tags);
  }

  public void cleanTags(int sequence) {
    record(sequence);
  }

  public void getAllTags(int sequence) {
    record(sequence);
  }

  public void checkTagBindState(int sequence, String tag) {
    record(sequence, tag);
  }

  public void setAlias(int sequence, String alias) {
    record(sequence, alias);
  }

  public void deleteAlias(int sequence) {
    record(sequence);
  }

  public void getAlias(int sequence) {
    record(sequence);
  }

  public String filterValidTags(String tags) {
    record(tags);
    return tags;
  }

  public void setMaxGeofenceNumber(int maxNumber) {
    record(maxNumber);
  }

  public void deleteGeofence(String geofenceId) {
    record(geofenceId);
  }

  public void setMobileNumber(int sequence, String mobileNumber) {
    record(sequence, mobileNumber);
  }

  public void setChannel(String channel) {
    record(channel);
  }

  public void reportNotificationOpened(String msgId) {
    record(msgId);
  }

  public void setGeofenceInterval(long interval) {
    record(interval);
  }

  public void setPowerSaveMode(boolean enable) {
    record(enable);
  }

  public void stopPush() {
    record();
    stopped = true;
  }

  public void resumePush() {
    record();
    stopped = false;
  }

  public boolean isPushStopped() {
    record();
    return stopped;
  }

  public void setPushTime(String days, int startHour, int endHour) {
    record(days, startHour, endHour);
  }

  public void setSilenceTime(int startHour, int startMinute, int endHour, int endMinute) {
    record(startHour, startMinute, endHour, endMinute);
  }

  public void setLatestNotificationNumber(int num) {
    record(num);
  }

  public void addLocalNotification(
      int builderId, String content, String title, int nId, int broadcastTime, String extras) {
    record(builderId, content, title, nId, broadcastTime, extras);
  }

  public void addLocalNotificationByDate(
      int builderId, String content, String title, int nId, int year, int month, int day, int hour, int minute,
      int second, String extras) {
    record(builderId, content, title, nId, year, month, day, hour, minute, second, extras);
  }

  public void removeLocalNotification(int notificationId) {
    record(notificationId);
  }

  public void clearLocalNotifications() {
    record();
  }

  public void clearAllNotifications() {
    record();
  }

  public void clearNotificationById(int notificationId) {
    record(notificationId);
  }

  public void requestPermission() {
    record();
  }

  public void setBasicPushNotificationBuilder(int builderId, int defaults, int flags, String extra) {
    record(builderId, defaults, flags, extra);
  }

  public void setCustomPushNotificationBuilder(int builderId, String layout, String statusBarIcon, String layoutIcon) {
    record(builderId, layout, statusBarIcon, layoutIcon);
  }

  public void initCrashHandler() {
    record();
  }

  public void stopCrashHandler() {
    record();
  }

  public boolean getConnectionState() {
    record();
    return !stopped;
  }
}
