#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/java/java.h"

namespace Testing {

/// Starts the JVM with the stand-ins and these jars. It checks every JNI call, and a warning fails the test.
std::shared_ptr<Platform::JavaRuntime> StartCheckedJava(std::vector<std::filesystem::path> jars = {});

}  // namespace Testing
