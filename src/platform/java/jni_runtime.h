#pragma once

#include <jni.h>

#include <memory>
#include <string_view>

#include "platform/base/export.h"
#include "platform/java/java.h"

namespace Platform {

/// Java through JNI. The JVM must run until the process exits; a proxy that outlives it can still be destroyed.
class BRENMOOR_API JniRuntime final : public JavaRuntime {
 public:
  /// Every class is found through `classLoader`, because a native thread on a phone sees only the system's classes.
  JniRuntime(JavaVM* vm, jobject classLoader);

  /// Implements that class's `static native void postMessage(String objectName, String handlerName, String message)`,
  /// through which any Java thread can reach a scene object.
  void ForwardMessagesFrom(std::string_view className) const;

  std::shared_ptr<JavaPeer> FindClass(std::string_view name) override;

 private:
  JavaObject LoadClass(std::string_view name) const;

  JavaObject _classLoader;
};

}  // namespace Platform
