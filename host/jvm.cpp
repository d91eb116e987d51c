#include "host/jvm.h"

#include <jni.h>

#include <cstdlib>
#include <thread>

#include "platform/base/errors.h"
#include "platform/java/jni_runtime.h"

namespace Host {
namespace {

using Platform::JavaError;

std::string ClassPath(const std::vector<std::filesystem::path>& jars) {
  std::string path;
  for (const auto& jar : jars) {
    if (!std::filesystem::is_regular_file(jar)) throw JavaError("cannot start Java: there is no " + jar.string());
    path.append(path.empty() ? "" : ":") += jar.string();
  }
  return path;
}

jobject SystemClassLoader(JNIEnv* env) {
  jclass type = env->FindClass("java/lang/ClassLoader");
  jmethodID getter = env->GetStaticMethodID(type, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = env->CallStaticObjectMethod(type, getter);
  if (env->ExceptionCheck()) throw JavaError("cannot start Java: it has no class loader");
  return loader;
}

/// Left running, the JVM's threads would go on using its statics while the exit destroys them. Only the thread that
/// started it can stop it: any other would wait for that one for ever.
void StopAtExit(JavaVM* vm) {
  static JavaVM* const started = vm;
  static const std::thread::id owner = std::this_thread::get_id();
  std::atexit([] {
    if (std::this_thread::get_id() == owner) started->DestroyJavaVM();
  });
}

}  // namespace

std::shared_ptr<Platform::JavaRuntime> StartJava(const JvmSettings& settings) {
  // Left to itself, the JVM would take Ctrl-C from the player and leave a file of counters behind.
  std::vector<std::string> texts{"-Xrs", "-XX:-UsePerfData", "-Djava.class.path=" + ClassPath(settings.jars)};
  texts.insert(texts.end(), settings.options.begin(), settings.options.end());
  std::vector<JavaVMOption> options;
  options.reserve(texts.size());
  for (std::string& text : texts) options.push_back({text.data(), nullptr});

  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
  if (const jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments); status != JNI_OK) {
    throw JavaError("cannot start Java: error " + std::to_string(status));
  }
  StopAtExit(vm);

  const auto runtime = std::make_shared<Platform::JniRuntime>(vm, SystemClassLoader(env));
  runtime->ForwardMessagesFrom("com.brenmoor.host.Engine");
  return runtime;
}

}  // namespace Host
