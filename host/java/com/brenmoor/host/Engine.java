package com.brenmoor.host;

/** The engine as the SDKs see it. */
public final class Engine {
  private Engine() {}

  /** Queues a message for a handler on a scene object. Any thread may call it; the message may be null. */
  public static native void postMessage(String objectName, String handlerName, String message);
}
