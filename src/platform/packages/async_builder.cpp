#include "platform/packages/async_builder.h"

namespace Platform {

IAsyncStateMachine::~IAsyncStateMachine() = default;

}  // namespace Platform
