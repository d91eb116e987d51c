package com.brenmoor.host;

import java.util.ArrayDeque;
import java.util.Deque;
import java.util.StringJoiner;

/** The latest calls that the device SDKs' stand-ins took. It is never printed, because arguments may be secrets. */
public final class Journal {
  private static final int CAPACITY = 100;
  private static final Deque<String> calls = new ArrayDeque<>();

  private Journal() {}

  /** Writes down a call of the method that calls this one. */
  public static synchronized void record(Object... arguments) {
    String method = StackWalker.getInstance().walk(frames -> frames.skip(1).findFirst()).orElseThrow().getMethodName();
    StringJoiner call = new StringJoiner(", ", method + "(", ")");
    for (Object argument : arguments) {
      call.add(argument instanceof String ? "'" + argument + "'" : String.valueOf(argument));
    }
    if (calls.size() == CAPACITY) {
      calls.removeFirst();
    }
    calls.addLast(call.toString());
  }

  /** The calls since the last take, oldest first. */
  public static synchronized String take() {
    String taken = String.join("; ", calls);
    calls.clear();
    return taken;
  }
}
