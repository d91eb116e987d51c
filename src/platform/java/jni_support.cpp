#include "platform/java/jni_support.h"

#include <pthread.h>

#include <string>

#include "platform/base/errors.h"

namespace Platform::Jni {
namespace {

JavaVM* theVm = nullptr;

// Android's header and OpenJDK's disagree on this one parameter.
#ifdef __ANDROID__
using EnvOut = JNIEnv**;
#else
using EnvOut = void**;
#endif

/// A thread key and not a thread_local: its destructor runs after theirs, and one of them may still release a
/// reference.
void DetachWhenThreadEnds() {
  static const pthread_key_t key = [] {
    pthread_key_t created{};
    pthread_key_create(&created, [](void* vm) { static_cast<JavaVM*>(vm)->DetachCurrentThread(); });
    return created;
  }();
  pthread_setspecific(key, theVm);
}

JNIEnv* TryEnv() {
  JNIEnv* env = nullptr;
  if (theVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
  if (theVm->AttachCurrentThreadAsDaemon(reinterpret_cast<EnvOut>(&env), nullptr) != JNI_OK) return nullptr;
  DetachWhenThreadEnds();
  return env;
}

/// Never throws the Java way: describing an exception can raise another.
std::string Describe(JNIEnv* env, jthrowable exception) {
  jclass type = env->GetObjectClass(exception);
  jobject description = env->CallObjectMethod(exception, env->GetMethodID(type, "toString", "()Ljava/lang/String;"));
  env->ExceptionClear();
  const Text text = FromJava(env, static_cast<jstring>(description));
  env->DeleteLocalRef(description);
  env->DeleteLocalRef(type);
  return text.value_or("a Java exception without a description");
}

}  // namespace

void Initialize(JavaVM* vm) { theVm = vm; }

JNIEnv* Env() {
  JNIEnv* env = TryEnv();
  if (env == nullptr) throw JavaError("cannot attach this thread to the JVM");
  return env;
}

void ThrowPending(JNIEnv* env, std::string_view context) {
  if (!env->ExceptionCheck()) return;
  jthrowable exception = env->ExceptionOccurred();
  env->ExceptionClear();
  const std::string description = Describe(env, exception);
  env->DeleteLocalRef(exception);
  throw JavaError(std::string(context) + ": " + description);
}

// Texts cross as UTF-16, because JNI's own UTF-8 is a dialect that spells NUL and emoji differently.
jstring ToJava(JNIEnv* env, const Text& text) {
  if (!text) return nullptr;
  const std::u16string units = ToUtf16(*text);
  jstring string = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  if (string == nullptr) ThrowPending(env, "cannot pass a text");
  return string;
}

Text FromJava(JNIEnv* env, jstring text) {
  if (text == nullptr) return std::nullopt;
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return ToUtf8(units);
}

LocalFrame::LocalFrame(JNIEnv* env, std::size_t capacity) : _env(env) {
  if (env->PushLocalFrame(static_cast<jint>(capacity)) == JNI_OK) return;
  env->ExceptionClear();
  throw JavaError("the JVM has no room for more references");
}

void GlobalRefDeleter::operator()(jobject reference) const noexcept {
  if (JNIEnv* env = TryEnv()) env->DeleteGlobalRef(reference);
}

}  // namespace Platform::Jni
