package com.brenmoor;

import static com.brenmoor.host.Journal.record;

/** Stands in for the tracking SDK. It sends nothing. */
public final class TrackingBridge {
  private static final TrackingBridge INSTANCE = new TrackingBridge();

  private TrackingBridge() {}

  public static TrackingBridge getInstance() {
    record();
    return INSTANCE;
  }

  public void init(String appKey, String channelId) {
    record(appKey, channelId);
  }

  public void setRegisterWithAccountID(String accountId) {
    record(accountId);
  }

  public void setLoginSuccessBusiness(String accountId) {
    record(accountId);
  }

  public String getDeviceId() {
    record();
    return "desktop-device";
  }

  public void setPayment(String transactionId, String paymentType, String currencyType, float currencyAmount) {
    record(transactionId, paymentType, currencyType, currencyAmount);
  }
}
