package com.lumetra.bridge;

import static com.brenmoor.host.Journal.record;

/** Stands in for the analytics SDK. It sends nothing. */
public final class RangersAppLogBridge {
  private RangersAppLogBridge() {}

  public static void init(String appId, String channelId, boolean enableLog, boolean heartBeat) {
    record(appId, channelId, enableLog, heartBeat);
  }

  public static void setUniqueID(String accountId) {
    record(accountId);
  }

  public static void onEventRegister(String paymentChannel, boolean isSuccess) {
    record(paymentChannel, isSuccess);
  }

  public static void onEventPurchase(
      String goodsType, String goodsName, String goodsId, int goodsNum, String paymentChannel, String currency,
      boolean isSuccess, int price) {
    record(goodsType, goodsName, goodsId, goodsNum, paymentChannel, currency, isSuccess, price);
  }

  public static void reportEvent(int methodType, String jsonInfo) {
    record(methodType, jsonInfo);
  }
}
