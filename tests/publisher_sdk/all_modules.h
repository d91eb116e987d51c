/*
 * Gathers the five SDK modules behind short accessors. Each returns the module's one Instance() by
 * reference, so a callback set through it is still there for the next caller.
 */
#pragma once

#include "publisher_sdk/modules/anti_addiction/quor_anti_addiction.h"
#include "publisher_sdk/modules/combine/quor_combine.h"
#include "publisher_sdk/modules/game_report/quor_game_report2.h"
#include "publisher_sdk/modules/privacy/quor_privacy.h"
#include "publisher_sdk/modules/service/quor_service.h"

namespace Testing {

inline auto& Combine() { return QuorCombine::QuorCombineBridge::Instance(); }
inline auto& Limits() { return QuorAntiAddiction::QuorAntiAddictionBridge::Instance(); }
inline auto& Privacy() { return QuorPrivacy::QuorPrivacyBridge::Instance(); }
inline auto& Reports() { return QuorGameReport2::QuorGameReport2Bridge::Instance(); }
inline auto& Service() { return QuorService::QuorServiceBridge::Instance(); }

// Keeps the deprecated call, and the silenced warning, in one place, so that callers compile
// without a warning of their own.
inline Platform::Text DeprecatedPlatformName() {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  return Combine().GetPlatformName();
#pragma GCC diagnostic pop
}

}  // namespace Testing
