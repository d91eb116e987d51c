#include <benchmark/benchmark.h>
#include <jni.h>

#include <string>

#include "bench/ratio.h"
#include "host/jvm.h"
#include "platform/services.h"

namespace {

constexpr int Calls = 2000;

const std::string SdkName = "QuorAntiAddiction";
const std::string FunctionName = "limitPay";
const std::string Request = R"({"playerId":"10001","serverId":"s1","openId":"6f1c2a9e","amount":"6","extra":null})";

void StaticCallAgainstHandWrittenJni(benchmark::State& state) {
  Platform::Install(
      {.java = Host::StartJava({.jars = {BUILD_DIR "/lib/stand-ins.jar", BUILD_DIR "/tests/platform/probe.jar"}})});
  const Platform::JavaClass probe("Probe");
  const auto throughProxy = [&] {
    for (int i = 0; i < Calls; ++i) {
      benchmark::DoNotOptimize(probe.CallStatic<Platform::Text>("first", {SdkName, FunctionName, Request}));
    }
  };

  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  JNI_GetCreatedJavaVMs(&vm, 1, nullptr);
  vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  jclass type = env->FindClass("Probe");
  jmethodID first = env->GetStaticMethodID(
      type, "first", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
  const auto byHand = [&] {
    for (int i = 0; i < Calls; ++i) {
      jstring a = env->NewStringUTF(SdkName.c_str());
      jstring b = env->NewStringUTF(FunctionName.c_str());
      jstring c = env->NewStringUTF(Request.c_str());
      auto* result = static_cast<jstring>(env->CallStaticObjectMethod(type, first, a, b, c));
      if (env->ExceptionCheck()) return state.SkipWithError("Java threw");
      const char* characters = env->GetStringUTFChars(result, nullptr);
      benchmark::DoNotOptimize(std::string(characters));
      env->ReleaseStringUTFChars(result, characters);
      for (jstring reference : {a, b, c, result}) env->DeleteLocalRef(reference);
    }
  };

  Bench::ReportAtMost(state, Bench::RelativeCost(state, throughProxy, byHand), 2);
}
BENCHMARK(StaticCallAgainstHandWrittenJni)->Iterations(300);

}  // namespace
