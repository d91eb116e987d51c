#pragma once

#include "launcher/hotfix_loader.h"
#include "platform/base/export.h"
#include "platform/engine/scene_object.h"

namespace Game {

/// Put one in the first scene: it starts the game's logic module.
class BRENMOOR_API Launcher final : public Platform::Component {
 public:
  void Start() override;
};

}  // namespace Game
