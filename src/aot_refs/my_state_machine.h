#pragma once

#include <memory>

#include "platform/base/export.h"
#include "platform/packages/async_builder.h"

namespace AotRefs {

/// Stands for the logic module's state machines. Both operations throw NotImplementedError.
class BRENMOOR_API MyStateMachine final : public Platform::IAsyncStateMachine {
 public:
  void MoveNext() override;
  void SetStateMachine(const std::shared_ptr<IAsyncStateMachine>& machine) override;
};

}  // namespace AotRefs
