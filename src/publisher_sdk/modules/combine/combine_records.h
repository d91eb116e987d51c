/*
 * Carries the contents of the login, payment, real-name and product replies to the game's actions.
 * The values stay text as they came, prices and times included, so a game that calculates with
 * them must parse them itself. The receiver fills most of these records by position, so their
 * field order is part of the contract with it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/base/export.h"

namespace QuorCombine {

// The record's own constructors touch `uuid`, and would warn everyone who copies one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
struct BRENMOOR_API LoginSuccessInfo {
  [[deprecated("It remains for the publisher's old passport accounts; identify a player by openId")]] std::string uuid;
  std::string status;
  std::string message;
  std::string openId;
  std::string token;
  std::string userId;
  std::string unionId;
  std::string channelId;
  std::string identityBirthday;
  std::string identityAge;
  std::string paymentCode;
  std::string passportCode;
};
#pragma GCC diagnostic pop

// Used for every payment outcome, so the order numbers can be looked at after a cancelled or
// failed payment too.
struct BRENMOOR_API PayInfo {
  std::string status;
  std::string message;
  std::string orderId;
  std::string gameOrderId;
};

struct BRENMOOR_API RealNameSuccessInfo {
  std::string status;
  std::string message;
  std::string identityBirthday;
  std::string identityAge;
};

struct BRENMOOR_API UnRealNameInfo {
  std::string status;
  std::string message;
  std::string totalTime;
  std::string remainTime;
};

struct BRENMOOR_API LocalProductInfos {
  struct LocalProductInfo {
    std::string productId;
    std::string title;
    std::string desc;
    std::string price;
    std::string formatPrice;
    std::string currencyCode;
  };

  std::string status;
  std::string message;
  // In the order of the reply's elements; empty when the list had none.
  std::vector<LocalProductInfo> localProductInfos;
};

}  // namespace QuorCombine
