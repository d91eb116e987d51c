#pragma once

#include <cstdint>

#include "platform/base/export.h"
#include "platform/base/text.h"

namespace Game::Bridge {

/// Analytics events. Any thread may call, and a call before `Init` reaches Java like any other. Java's failures are
/// JavaErrors.
class BRENMOOR_API RangersHelper {
 public:
  using Text = Platform::Text;

  /// The Java side takes no `appName`.
  static void Init(const Text& appId, const Text& appName, const Text& chanelId, bool enableLog, bool heartBeat);
  static void SetUniqueID(const Text& accountId);
  static void Register(const Text& paymentChannel, bool isSuccess);
  static void Purchase(const Text& goodsType, const Text& goodsName, const Text& goodsId, std::int32_t goodsNum,
                       const Text& paymentChannel, const Text& currency, bool isSuccess, std::int32_t price);
  static void ReportEvent(std::int32_t methodType, const Text& jsonInfo);
};

}  // namespace Game::Bridge
