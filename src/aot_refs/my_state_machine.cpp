#include "aot_refs/my_state_machine.h"

#include "platform/base/errors.h"

namespace AotRefs {

void MyStateMachine::MoveNext() { throw Platform::NotImplementedError(); }

void MyStateMachine::SetStateMachine(const std::shared_ptr<IAsyncStateMachine>& /*machine*/) {
  throw Platform::NotImplementedError();
}

}  // namespace AotRefs
