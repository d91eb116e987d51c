#include "host/jvm.h"
#include "platform/base/errors.h"

namespace Host {
namespace {

class AbsentRuntime final : public Platform::JavaRuntime {
 public:
  std::shared_ptr<Platform::JavaPeer> FindClass(std::string_view name) override {
    throw Platform::JavaError("cannot reach " + std::string(name) + ": this build has no JVM");
  }
};

}  // namespace

std::shared_ptr<Platform::JavaRuntime> StartJava(const JvmSettings& /*settings*/) {
  return std::make_shared<AbsentRuntime>();
}

}  // namespace Host
