#include "platform/packages/task.h"

#include "platform/engine/engine.h"
#include "platform/services.h"

namespace Platform {

TaskBase::TaskBase() : _completion(std::make_shared<Completion>()) { _completion->TryComplete(nullptr); }

void TaskBase::OnCompleted(const std::function<void()>& continuation) const {
  if (!_completion->TryContinueWith(continuation)) continuation();
}

void TaskBase::Forget() const {
  // Not an owner: the completion keeps this function, and is alive whenever it runs.
  OnCompleted([completion = _completion.get()] {
    try {
      completion->Wait();
    } catch (...) {
      GetEngine().LogException(std::current_exception());
    }
  });
}

}  // namespace Platform
