#pragma once

#include "platform/base/export.h"
#include "platform/engine/scene_object.h"

namespace AotRefs {

/// A second list beside RefTypes. It names no instance.
class BRENMOOR_API AOTGenericReferences : public Platform::Component {
 public:
  ~AOTGenericReferences() override;

  void RefMethods() {}
};

}  // namespace AotRefs
