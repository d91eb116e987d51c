#pragma once

#include <functional>

namespace Sample {

/// Goes from the player's consent to a reported payment, each step starting from the reply to the one before, and then
/// calls `onComplete`. If a later step is refused or throws, or `onComplete` throws, it quits the engine with 1. It can
/// be taken once in a run.
void StartPublisherTour(std::function<void()> onComplete);

}  // namespace Sample
