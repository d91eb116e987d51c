#include "sample/publisher_tour.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/services.h"
#include "publisher_sdk/modules/anti_addiction/quor_anti_addiction.h"
#include "publisher_sdk/modules/combine/quor_combine.h"
#include "publisher_sdk/modules/game_report/quor_game_report2.h"
#include "publisher_sdk/modules/privacy/quor_privacy.h"
#include "publisher_sdk/modules/service/quor_service.h"

namespace Sample {
namespace {

using Platform::GetEngine;
using QuorAntiAddiction::LimitPayInfo;
using QuorAntiAddiction::TimeOutInfo;
using QuorCombine::LocalProductInfos;
using QuorCombine::LoginSuccessInfo;
using QuorCombine::PayInfo;
using QuorSDK::CommonInfo;

constexpr const char* AppId = "sample-app";
constexpr const char* AppKey = "secret-app-key";
constexpr const char* GameVersion = "1.0";
constexpr const char* ServerId = "s1";
constexpr const char* ServerName = "Brenmoor";
constexpr const char* PlayerId = "player-1";
constexpr const char* PlayerName = "勇者😀";
constexpr const char* PlayerLevel = "12";
constexpr const char* VipLevel = "0";
constexpr const char* GameOrderId = "order-1";
constexpr const char* Sandbox = "1";

auto& Combine() { return QuorCombine::QuorCombineBridge::Instance(); }
auto& Limits() { return QuorAntiAddiction::QuorAntiAddictionBridge::Instance(); }
auto& Privacy() { return QuorPrivacy::QuorPrivacyBridge::Instance(); }
auto& Reports() { return QuorGameReport2::QuorGameReport2Bridge::Instance(); }
auto& Service() { return QuorService::QuorServiceBridge::Instance(); }

void Log(const std::string& line) { GetEngine().Log(line); }

/// An action that ends the tour if it throws. The engine would only log the error, and the tour wait in vain.
auto Step(auto action) {
  return [action](const auto&... reply) {
    try {
      action(reply...);
    } catch (...) {
      GetEngine().Quit(EXIT_FAILURE);
      throw;
    }
  };
}

/// The action for an outcome that the tour cannot go on from.
auto Refusal(const char* what) {
  return Step([what](const auto& info) { throw std::runtime_error(what + (", with status " + info.status)); });
}

class PublisherTour {
 public:
  explicit PublisherTour(std::function<void()> onComplete) : _onComplete(std::move(onComplete)) {}

  void AskForConsent() {
    Privacy().QuorPRAuthCallback = Step([this](bool isAgreed, bool /*useChannelPrivacy*/) {
      if (!isAgreed) throw std::runtime_error("the player did not consent");
      Log("Privacy: the player consents");
      Initialise();
    });
    Privacy().Start({"Terms of service", "Privacy policy"}, {{"storage", "To keep updates"}}, AppId, AppKey);
    Privacy().CheckAuth();
  }

 private:
  void Initialise() {
    Combine().QuorCombineInitCallback = Step([this](bool succeeded) {
      if (!succeeded) throw std::runtime_error("the publisher's SDK did not initialise");
      const Platform::Text channelId = Combine().GetChannelId();
      Limits().DoInit();
      Service().DoInit(channelId, AppId, AppKey);
      Reports().Start(GameVersion, channelId, AppId, AppKey);
      Log("SDK: initialised for the channel " + channelId.value());
      LogIn();
    });
    Combine().DoInit(GameVersion);
  }

  void LogIn() {
    const auto onSuccess = Step([this](const LoginSuccessInfo& account) {
      _account = account;
      Log("Login: succeeded");
      EnterGame();
    });
    Combine().QuorCombineLoginCallback.emplace(onSuccess, Refusal("the login was cancelled"),
                                               Refusal("the login failed"));
    Service().BeforeLogin(GameVersion);
    Combine().DoLogin();
  }

  void EnterGame() {
    Reports().AccountLogin(_account.openId, _account.unionId);
    Service().BeforeEnterGame(GameVersion, _account.openId);
    Reports().EnterGame(PlayerId, ServerId, PlayerLevel, VipLevel);
    Service().AfterEnterGame(GameVersion, _account.openId, ServerId, ServerName, PlayerId, PlayerName, PlayerLevel,
                             VipLevel);
    Log(std::string("Service: ") + PlayerName + " has entered the game");
    CheckRealName();
  }

  void CheckRealName() {
    const auto onSuccess = Step([this](const CommonInfo&) {
      Log("Real name: verified");
      CheckPlayTime();
    });
    Limits().QuorANRealNameCallback.emplace(onSuccess, Refusal("the real-name check failed"));
    Limits().RealName(_account.unionId, _account.openId, _account.identityBirthday, _account.identityAge, "login");
  }

  void CheckPlayTime() {
    const auto onTimeLeft = Step([this](const TimeOutInfo& time) {
      Log("Play time: " + time.remainTime + " of " + time.totalTime + " seconds left");
      QueryPrices();
    });
    Limits().QuorANTimeOutCallback.emplace(Refusal("the play time is used up"), onTimeLeft);
    Limits().IsTimeOut();
  }

  void QueryPrices() {
    const auto onSuccess = Step([this](const LocalProductInfos& products) {
      _product = products.localProductInfos.at(0);
      Log("Prices: " + _product.title + " cost " + _product.formatPrice);
      CheckSpendingLimit();
    });
    Combine().QuorCombineQueryLocalProductsCallback.emplace(onSuccess, Refusal("the prices are not to be had"));
    Combine().QueryLocalProducts({"gems"});
  }

  void CheckSpendingLimit() {
    const auto onAllowed = Step([this](const LimitPayInfo& limit) {
      Log("Spending limit: " + limit.amount + " is within it");
      Pay();
    });
    Limits().QuorANLimitPayCallback.emplace(onAllowed, Refusal("the spending limit is reached"));
    Limits().LimitPay(PlayerId, ServerId, _account.openId, _product.price, /*extra=*/std::nullopt);
  }

  void Pay() {
    const auto onSuccess = Step([this](const PayInfo& payment) {
      Log("Payment: " + payment.message);
      Reports().PaySuccess(payment.gameOrderId, _product.price, _product.productId, Sandbox);
      Log("Report: " + payment.gameOrderId + " is paid");
      _onComplete();
    });
    Combine().QuorCombinePayCallback.emplace(onSuccess, Refusal("the payment was cancelled"),
                                             Refusal("the payment failed"),
                                             Refusal("the payment's outcome is unknown"));
    Reports().StartPay(GameOrderId, _product.price, _product.productId, Sandbox);
    Combine().DoPay(PlayerId, PlayerName, PlayerLevel, ServerId, ServerName, _product.productId, _product.title,
                    _product.price, GameOrderId, QuorCombine::PaySignType::rsa, VipLevel, /*notifyExt=*/std::nullopt,
                    /*notifyURL=*/std::nullopt);
  }

  std::function<void()> _onComplete;
  LoginSuccessInfo _account;
  LocalProductInfos::LocalProductInfo _product;
};

}  // namespace

void StartPublisherTour(std::function<void()> onComplete) {
  // The callbacks that point to it last for the whole run, so it does too.
  static PublisherTour tour(std::move(onComplete));
  tour.AskForConsent();
}

}  // namespace Sample
