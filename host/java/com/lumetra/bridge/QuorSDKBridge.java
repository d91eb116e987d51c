package com.lumetra.bridge;

import com.brenmoor.host.Engine;
import java.util.ArrayList;
import java.util.List;
import java.util.Objects;
import java.util.StringJoiner;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * Stands in for the publisher's SDK, with a player who agrees to everything. It rejects a call that the SDK does not
 * have, and sends its replies in order from a thread of its own. To see another outcome, put a status in the
 * environment variable QUOR_LOGIN_STATUS or QUOR_PAY_STATUS.
 */
public final class QuorSDKBridge {
  private static final Pattern ESCAPE = Pattern.compile("\\\\(?:u(\\p{XDigit}{4})|(.))");

  // A daemon, so that it never keeps the player from exiting.
  private static final Executor replies = Executors.newSingleThreadExecutor(task -> {
    Thread thread = new Thread(task, "QuorSDK replies");
    thread.setDaemon(true);
    return thread;
  });

  private QuorSDKBridge() {}

  public static void QuorSDKBridgeDoInit(String sdkName, String json) {
    switch (sdkName) {
      case "QuorCombine" -> reply(sdkName, "QuorCombineInitCallback", "0", "", object());
      case "QuorAntiAddiction", "QuorPrivacy" -> {}
      default -> throw unknown(sdkName, "initialisation");
    }
  }

  public static String QuorSDKBridgeCallFunc(String sdkName, String funcName, String json) {
    boolean isKnown = switch (sdkName) {
      case "QuorCombine" -> identifier(funcName) != null || combine(funcName, json);
      case "QuorAntiAddiction" -> antiAddiction(funcName, json);
      case "QuorPrivacy" -> privacy(funcName);
      case "QuorService" ->
          List.of("doInit", "beforeLogin", "beforeEnterGame", "afterEnterGame", "registVersion").contains(funcName);
      case "QuorGameReport2" ->
          List.of("start", "accountLogin", "enterGame", "commonEvent", "startPay", "paySuccess", "registVersion")
              .contains(funcName);
      default -> false;
    };
    if (!isKnown) {
      throw unknown(sdkName, funcName);
    }
    return identifier(funcName);
  }

  public static boolean shouldShowRequestPermissionRationale(String permission) {
    return false;
  }

  private static String identifier(String funcName) {
    return switch (funcName) {
      case "getAppId" -> "desktop-app";
      case "getChannelId" -> "desktop";
      case "getDeviceId" -> "desktop-device";
      case "getPlatformName" -> "Desktop";
      case "getPassportCode" -> "desktop-passport";
      case "getPaymentCode" -> "desktop-payment";
      default -> null;
    };
  }

  private static boolean combine(String funcName, String json) {
    String sdkName = "QuorCombine";
    switch (funcName) {
      case "doLogin", "doSwitchAccount" ->
          reply(sdkName, "QuorCombineLoginCallback", chosenStatus("QUOR_LOGIN_STATUS"), "", account());
      case "doLogout" -> reply(sdkName, "QuorCombineLogoutCallback", "0", "", object());
      case "doExitGame" -> reply(sdkName, "QuorCombineExitGameCallback", "0", "", object());
      case "doPay" ->
          reply(sdkName, "QuorCombinePayCallback", chosenStatus("QUOR_PAY_STATUS"),
              member(json, "goodsName") + " for " + member(json, "playerName"),
              object("order_id", "desktop-order", "game_order_id", member(json, "gameOrderId")));
      case "queryLocalProducts" ->
          reply(sdkName, "QuorCombineQueryLocalProductsCallback", "0", "", products(member(json, "products")));
      case "doUserCenter", "doCollectInfo", "registVersion" -> {}
      default -> {
        return false;
      }
    }
    return true;
  }

  private static boolean antiAddiction(String funcName, String json) {
    String sdkName = "QuorAntiAddiction";
    switch (funcName) {
      case "realName" -> reply(sdkName, "QuorANRealNameCallback", "0", "", object());
      case "antiAddiction" -> reply(sdkName, "QuorANAntiAddictionCallback", "0", "", object());
      case "isTimeOut" ->
          reply(sdkName, "QuorANTimeOutCallback", "1", "", object("total_time", "7200", "remain_time", "5400"));
      case "limitPay" ->
          reply(sdkName, "QuorANLimitPayCallback", "0", "",
              object("player_id", member(json, "playerId"), "server_id", member(json, "serverId"),
                  "open_id", member(json, "openId"), "amount", member(json, "amount"), "extra", member(json, "extra")));
      case "registVersion" -> {}
      default -> {
        return false;
      }
    }
    return true;
  }

  private static boolean privacy(String funcName) {
    if (funcName.equals("checkAuth")) {
      reply("QuorPrivacy", "QuorPRAuthCallback", "1", "", object("use_channel_privacy", "0"));
      return true;
    }
    return funcName.equals("registVersion");
  }

  /** Whatever must never be printed has the word "secret" in it, or is the birthday. */
  private static String account() {
    return object("uuid", "secret-uuid", "open_id", "secret-open-id", "token", "secret-token",
        "user_id", "secret-user-id", "union_id", "secret-union-id", "channel_id", identifier("getChannelId"),
        "identity_birthday", "19900517", "identity_age", "36", "payment_code", identifier("getPaymentCode"),
        "passport_code", identifier("getPassportCode"));
  }

  private static String products(String ids) {
    List<String> products = new ArrayList<>();
    for (String id : ids.split(",")) {
      if (!id.isEmpty()) {
        products.add(object("product_id", id, "title", id, "desc", "", "price", "6", "format_price", "¥6.00",
            "currency_code", "CNY"));
      }
    }
    return "{\"local_product_infos\":[" + String.join(",", products) + "]}";
  }

  private static String chosenStatus(String variable) {
    return Objects.requireNonNullElse(System.getenv(variable), "0");
  }

  private static void reply(String sdkName, String handlerName, String status, String message, String data) {
    String text = "{\"status\":" + quote(status) + ",\"message\":" + quote(message) + ",\"data\":" + data + "}";
    replies.execute(() -> Engine.postMessage(sdkName + "BridgeCallback", handlerName, text));
  }

  private static IllegalArgumentException unknown(String sdkName, String call) {
    return new IllegalArgumentException("the publisher's SDK has no " + call + " for " + sdkName);
  }

  /** The text under a key of a flat, compact request; empty when there is none. */
  private static String member(String json, String key) {
    Matcher member = Pattern.compile("[{,]\"" + key + "\":\"((?:[^\"\\\\]|\\\\.)*+)\"").matcher(json);
    if (!member.find()) {
      return "";
    }
    return ESCAPE.matcher(member.group(1)).replaceAll(escape -> Matcher.quoteReplacement(
        escape.group(1) == null
            ? escape.group().translateEscapes()
            : Character.toString(Integer.parseInt(escape.group(1), 16))));
  }

  private static String object(String... keysAndTexts) {
    StringJoiner object = new StringJoiner(",", "{", "}");
    for (int i = 0; i < keysAndTexts.length; i += 2) {
      object.add(quote(keysAndTexts[i]) + ":" + quote(keysAndTexts[i + 1]));
    }
    return object.toString();
  }

  private static String quote(String text) {
    StringBuilder quoted = new StringBuilder("\"");
    for (char c : text.toCharArray()) {
      quoted.append(c < ' ' || c == '"' || c == '\\' ? String.format("\\u%04x", (int) c) : String.valueOf(c));
    }
    return quoted.append('"').toString();
  }
}
