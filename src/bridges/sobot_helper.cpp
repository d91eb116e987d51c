/*
 * Opens the customer-service chat through a Java object that Init fetches and SobotBridge keeps
 * for later calls.
 */
#include "bridges/sobot_helper.h"

#include "platform/java/java.h"

namespace Game::Bridge {
namespace {

using Platform::JavaObject;

/// Never destroyed: the JVM may be gone before the statics are.
JavaObject& SobotBridge() {
  static auto& instance = *new JavaObject;
  return instance;
}

}  // namespace

void SobotHelper::Init(const Text& name, const Text& appKey, const Text& host) {
  // Stored before the test below, so a null instance makes both this Init and later OpenZCChat
  // calls do nothing. Calling Init again replaces the stored object.
  SobotBridge() = Platform::JavaClass("com.brenmoor.SobotBridge").CallStatic<JavaObject>("getInstance");
  if (const auto& sobot = SobotBridge()) sobot.Call("initSobot", {name, appKey, host});
}

void SobotHelper::OpenZCChat(const Text& msg, const Text& gameVersion, const Text& channel, const Text& partnerId,
                             const Text& userName, const Text& vipLevel) {
  if (const auto& sobot = SobotBridge())
    sobot.Call("OpenZCChat", {msg, gameVersion, channel, partnerId, userName, vipLevel});
}

}  // namespace Game::Bridge
