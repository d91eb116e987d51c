/*
 * Sends four moments of a session, from initialisation to the time after the game is entered, each
 * as one request of named texts. Nothing is kept between the calls, so the caller passes the
 * version and the open id again wherever they are needed. The bridge's answers are dropped.
 */
#include "publisher_sdk/modules/service/quor_service.h"

#include "publisher_sdk/modules/sdk_module.h"

namespace QuorService {
namespace {

class QuorService final : public IQuorService, private QuorSDK::SdkModule {
 public:
  QuorService() : SdkModule({"QuorService", "QuorService_Bridge_Version", "service"}) {}

  void DoInit(const Text& channelId, const Text& appId, const Text& appKey) override {
    Send("doInit", {{"channelId", channelId}, {"appId", appId}, {"appKey", appKey}});
    // Reached only when the request above has returned; an exception from it skips the
    // registration.
    RegisterVersion();
  }

  void BeforeLogin(const Text& gameVersion) override { Send("beforeLogin", {{"gameVersion", gameVersion}}); }

  void BeforeEnterGame(const Text& gameVersion, const Text& openId) override {
    Send("beforeEnterGame", {{"gameVersion", gameVersion}, {"openId", openId}});
  }

  // All eight parameters have the same type, so swapped arguments still compile; keep this order
  // in step with the interface.
  void AfterEnterGame(const Text& gameVersion, const Text& openId, const Text& serverId, const Text& serverName,
                      const Text& playerId, const Text& playerName, const Text& playerLevel,
                      const Text& playerLevelVip) override {
    Send("afterEnterGame", {{"gameVersion", gameVersion},
                            {"openId", openId},
                            {"serverId", serverId},
                            {"serverName", serverName},
                            {"playerId", playerId},
                            {"playerName", playerName},
                            {"playerLevel", playerLevel},
                            {"playerLevelVip", playerLevelVip}});
  }
};

}  // namespace

IQuorService::~IQuorService() = default;

IQuorService& QuorServiceBridge::Instance() {
  // The object is made once, by the first call, and is never freed, so references to it stay valid
  // until the process ends.
  static auto& instance = *new QuorService;
  return instance;
}

}  // namespace QuorService
