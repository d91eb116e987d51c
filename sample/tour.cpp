#include "sample/tour.h"

#include <cstdlib>

#include "platform/engine/engine.h"
#include "platform/services.h"
#include "sample/device_tour.h"
#include "sample/publisher_tour.h"
#include "sample/simulation.h"

namespace Sample {

using Platform::GetEngine;

void Tour::Start() {
  try {
    GetEngine().Log("Simulation=" + Simulate());
    StartPublisherTour([] {
      ExchangeKcpMessage();
      CallDeviceBridges();
      GetEngine().Quit(EXIT_SUCCESS);
    });
  } catch (...) {
    GetEngine().Quit(EXIT_FAILURE);
    throw;
  }
}

void Tour::Update() {
  if (--_framesLeft > 0) return;
  GetEngine().Log("The tour gave up waiting for a reply");
  GetEngine().Quit(EXIT_FAILURE);
}

}  // namespace Sample
