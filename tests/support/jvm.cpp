#include "tests/support/jvm.h"

#include <utility>

#include "host/jvm.h"

namespace Testing {

std::shared_ptr<Platform::JavaRuntime> StartCheckedJava(std::vector<std::filesystem::path> jars) {
  jars.push_back(std::filesystem::path(BUILD_DIR "/lib") / Host::StandInsJar);
  // The heap is small, so that leaked references soon fill it.
  return Host::StartJava({.jars = std::move(jars), .options = {"-Xcheck:jni", "-Xmx32m"}});
}

}  // namespace Testing
