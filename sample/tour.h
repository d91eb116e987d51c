#pragma once

#include "platform/engine/scene_object.h"

namespace Sample {

/// Uses each of the shell's services in turn, logs a line for every step, and quits: with 0 when every step has
/// completed, with 1 when one has failed or has not been answered in time.
class Tour final : public Platform::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  int _framesLeft = 600;
};

}  // namespace Sample
