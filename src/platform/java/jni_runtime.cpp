#include "platform/java/jni_runtime.h"

#include <string>

#include "platform/base/errors.h"
#include "platform/engine/engine.h"
#include "platform/java/jni_peer.h"
#include "platform/java/jni_support.h"
#include "platform/services.h"

namespace Platform {
namespace {

jclass AsClass(const JavaObject& classObject) { return static_cast<jclass>(Jni::Peer::Unwrap(classObject)); }

// No C++ error may unwind through the JVM's frames: it goes back as a Java one.
void JNICALL PostMessage(JNIEnv* env, jclass /*sender*/, jstring objectName, jstring handlerName, jstring message) {
  try {
    GetEngine().PostMessage(Dereference(Jni::FromJava(env, objectName), "the object's name"),
                            Dereference(Jni::FromJava(env, handlerName), "the handler's name"),
                            Jni::FromJava(env, message));
  } catch (const std::exception& error) {
    env->ThrowNew(env->FindClass("java/lang/RuntimeException"), error.what());
  }
}

}  // namespace

JniRuntime::JniRuntime(JavaVM* vm, jobject classLoader) {
  Jni::Initialize(vm);
  _classLoader = Jni::Peer::Wrap(Jni::Env(), classLoader);
}

void JniRuntime::ForwardMessagesFrom(std::string_view className) const {
  // Not literals, because OpenJDK's header wants them writable.
  std::string name = "postMessage";
  std::string signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
  const JNINativeMethod method{name.data(), signature.data(), reinterpret_cast<void*>(&PostMessage)};

  JNIEnv* env = Jni::Env();
  const JavaObject sender = LoadClass(className);
  env->RegisterNatives(AsClass(sender), &method, 1);
  Jni::ThrowPending(env, className);
}

std::shared_ptr<JavaPeer> JniRuntime::FindClass(std::string_view name) {
  return std::make_shared<Jni::Peer>(Jni::Class::Of(Jni::Env(), AsClass(LoadClass(name))));
}

JavaObject JniRuntime::LoadClass(std::string_view name) const {
  return _classLoader.Call<JavaObject>("loadClass", {std::string(name)});
}

}  // namespace Platform
