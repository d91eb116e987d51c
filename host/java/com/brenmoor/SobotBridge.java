package com.brenmoor;

import static com.brenmoor.host.Journal.record;

/** Stands in for the customer-service chat. It opens no window. */
public final class SobotBridge {
  private static final SobotBridge INSTANCE = new SobotBridge();

  private SobotBridge() {}

  public static SobotBridge getInstance() {
    record();
    return INSTANCE;
  }

  public void initSobot(String name, String appKey, String host) {
    record(name, appKey, host);
  }

  public void OpenZCChat(
      String msg, String gameVersion, String channel, String partnerId, String userName, String vipLevel) {
    record(msg, gameVersion, channel, partnerId, userName, vipLevel);
  }
}
