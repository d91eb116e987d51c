#pragma once

#include <jni.h>

#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/base/text.h"

/// What it takes to use JNI safely. A process has one JVM, and it runs until the process exits.
namespace Platform::Jni {

/// Comes before all else here.
void Initialize(JavaVM* vm);

/// The calling thread's environment. A thread that is new to the JVM is attached, and detached again when it ends.
JNIEnv* Env();

/// Turns a pending Java exception into a JavaError, which begins with `context`.
void ThrowPending(JNIEnv* env, std::string_view context);

jstring ToJava(JNIEnv* env, const Text& text);
Text FromJava(JNIEnv* env, jstring text);

/// Owns every local reference that is made while it lives. A native thread never returns to Java, so nothing else
/// would free them.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv* env, std::size_t capacity = 16);
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame() { _env->PopLocalFrame(nullptr); }

 private:
  JNIEnv* _env;
};

struct GlobalRefDeleter {
  void operator()(jobject reference) const noexcept;
};

/// Owns a reference that any thread may use and release.
template <class Reference>
using GlobalRef = std::unique_ptr<std::remove_pointer_t<Reference>, GlobalRefDeleter>;

template <class Reference>
GlobalRef<Reference> MakeGlobal(JNIEnv* env, Reference local) {
  return GlobalRef<Reference>(static_cast<Reference>(env->NewGlobalRef(local)));
}

/// Calls a method without parameters that answers with an object. It is looked up every time: not for a hot path.
template <class Reference>
Reference CallGetter(JNIEnv* env, jobject target, const char* name, const char* signature) {
  jclass type = env->GetObjectClass(target);
  jmethodID getter = env->GetMethodID(type, name, signature);
  env->DeleteLocalRef(type);
  ThrowPending(env, name);
  jobject result = env->CallObjectMethod(target, getter);
  ThrowPending(env, name);
  return static_cast<Reference>(result);
}

}  // namespace Platform::Jni
