#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/java/java.h"

namespace Host {

/// The SDKs' stand-ins, in the build's library folder.
constexpr const char* StandInsJar = "stand-ins.jar";

struct JvmSettings {
  /// The app's classes, the stand-ins among them.
  std::vector<std::filesystem::path> jars;
  std::vector<std::string> options{};
};

/// Starts the process's one JVM, which runs until the process exits, or throws JavaError. In a build without a JVM, it
/// is the runtime that throws, when it is asked for a class.
std::shared_ptr<Platform::JavaRuntime> StartJava(const JvmSettings& settings);

}  // namespace Host
