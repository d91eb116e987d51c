#pragma once

#include <memory>

#include "platform/base/errors.h"
#include "platform/base/export.h"
#include "platform/packages/async_builder.h"

namespace AotRefs {

/// Stands for the logic module's state machines.
class BRENMOOR_API MyStateMachine final : public Platform::IAsyncStateMachine {
 public:
  void MoveNext() override { throw Platform::NotImplementedError(); }

  void SetStateMachine(const std::shared_ptr<IAsyncStateMachine>& /*machine*/) override {
    throw Platform::NotImplementedError();
  }
};

}  // namespace AotRefs
