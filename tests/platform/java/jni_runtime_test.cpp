/*
 * Drives a real JVM through the Java bridge: overload choice, text conversion, fields, errors,
 * threads and messages back to the engine. The JVM, the installed services and the engine are
 * shared by the whole suite, so Java static state outlives a test. Calls go through the Probe
 * class, whose answers show what arrived on the Java side.
 */
#include "platform/java/jni_runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/errors.h"
#include "platform/services.h"
#include "tests/support/jvm.h"
#include "tests/support/matchers.h"
#include "tests/support/recording_engine.h"

namespace {

using namespace std::string_literals;
using Platform::JavaClass;
using Platform::JavaError;
using Platform::JavaObject;
using Platform::Text;
using Testing::ThrowsAbout;

// The s suffix keeps the length, so the zero in the middle survives. JNI's modified UTF-8 encodes
// both that zero and the emoji differently from standard UTF-8, so a conversion that mixed the two
// up would show here.
const std::string Sample = "勇者\0😀"s;

class JniTest : public testing::Test {
 protected:
  // Runs once, before the first fixture object is built, because the probe member already needs
  // the installed Java services. A process can't start a fresh JVM for each test.
  static void SetUpTestSuite() {
    Platform::Install({.engine = engine, .java = Testing::StartCheckedJava({BUILD_DIR "/tests/platform/probe.jar"})});
  }

  static inline const auto engine = std::make_shared<Testing::RecordingEngine>();
  const JavaClass probe{"Probe"};
};

TEST_F(JniTest, PassesEveryKindOfArgument) {
  EXPECT_EQ(probe.CallStatic<Text>("all", {"a", -1, std::int64_t{1} << 40, 0.5F, true, nullptr}),
            "a -1 1099511627776 0.5 true null");
}

TEST_F(JniTest, TextSurvivesBothWays) {
  EXPECT_TRUE(probe.CallStatic<bool>("isSample", {Sample}));
  // An empty text and a null one must come back as different values.
  for (const Text& text : {Text(Sample), Text(""), Text()}) EXPECT_EQ(probe.CallStatic<Text>("echo", {text}), text);
  EXPECT_EQ(probe.CallStatic<Text>("echo", {"a\xFF"}), "a\uFFFD");
}

TEST_F(JniTest, ChoosesTheOverloadByTheArguments) {
  // A null Text still counts as a String, since its C++ type decides. StringBuilder has no
  // overload of its own here and falls back to Object.
  const std::vector<std::pair<Platform::JavaValue, std::string>> cases{
      {1, "int"},         {std::int64_t{1}, "long"}, {"text", "String"},
      {Text(), "String"}, {probe.New({1}), "Probe"}, {JavaClass("java.lang.StringBuilder").New(), "Object"},
  };
  for (const auto& [argument, overload] : cases) EXPECT_EQ(probe.CallStatic<Text>("overload", {argument}), overload);
}

TEST_F(JniTest, AStaticMethodHidesItsSuperclasses) {
  for (const char* name : {"Probe$Derived", "Probe$Heir"}) {
    EXPECT_EQ(JavaClass(name).CallStatic<Text>("getInstance"), "Derived") << name;
  }
}

// Without a result type the bridge must go by the method's real return type. The counter expects
// one call per name, so a new name changes the 7 as well.
TEST_F(JniTest, DropsAResultOfAnyType) {
  for (const char* type : {"Void", "Char", "Short", "Long", "Float", "Double", "Array"}) {
    probe.CallStatic("give"s + type);
  }
  EXPECT_EQ(probe.GetStatic<std::int32_t>("calls"), 7);
}

TEST_F(JniTest, ReachesObjectsAndFields) {
  const JavaObject seven = probe.New({7});
  EXPECT_EQ(seven.Call<std::int32_t>("plus", {2}), 9);

  // Java's byte is signed and ends at 127, so 200 must come back as 200 and not as -56. It's
  // written through the object's class and read through probe to show that both reach the same
  // field.
  seven.Class().SetStatic("level", std::uint8_t{200});
  probe.SetStatic("shared", seven);
  EXPECT_EQ(probe.GetStatic<std::uint8_t>("level"), 200);
  EXPECT_EQ(probe.GetStatic<JavaObject>("shared").Get<std::int32_t>("number"), 7);

  // A null result is a valid JavaObject; only calling through it throws.
  const auto nothing = probe.CallStatic<JavaObject>("echo", {nullptr});
  EXPECT_THROW(nothing.Call("toString"), Platform::NullReferenceError);
}

TEST_F(JniTest, EveryFailureIsAJavaErrorAndLeavesTheJvmUsable) {
  // A failed lookup reports the argument types, not their values. The method plus exists only on
  // instances, as used above, so a static call doesn't find it.
  const std::vector<std::pair<std::function<void()>, std::string>> cases{
      {[] { JavaClass("com.example.Missing"); }, "ClassNotFoundException: com.example.Missing"},
      {[&] { probe.CallStatic("missing"); }, "Probe has no public static method missing()"},
      {[&] { probe.CallStatic("fail", {1, "a secret"}); }, "no public static method fail(int, String)"},
      {[&] { probe.CallStatic("fail", {probe.New({1})}); }, "no public static method fail(Object)"},
      {[&] { probe.CallStatic("plus", {1}); }, "no public static method plus(int)"},
      {[&] { probe.CallStatic<Text>("giveLong"); }, "Probe.giveLong has another result type"},
      {[&] { probe.CallStatic<Text>("echo", {probe.New({1})}); }, "Probe.echo did not answer with a String"},
      {[&] { probe.CallStatic("fail", {"坏了"}); }, "Probe.fail: java.lang.IllegalStateException: 坏了"},
      {[&] { probe.GetStatic<bool>("missing"); }, "NoSuchFieldException: missing"},
      {[] { JavaClass("com.brenmoor.host.Engine").CallStatic("postMessage", {nullptr, "a", "b"}); }, "name is null"},
  };
  for (const auto& [call, words] : cases) {
    EXPECT_THAT(call, ThrowsAbout<JavaError>(words));
    // A Java exception left pending would spoil the next JNI call, so a plain call must work after
    // each failure.
    EXPECT_EQ(probe.CallStatic<Text>("echo", {"alive"}), "alive");
  }
}

// Were any of these references kept, the JVM's small heap would be full long before the end.
TEST_F(JniTest, AMillionCallsLeakNothing) {
  const std::string text(100, 'x');
  for (int i = 0; i < 500'000; ++i) {
    ASSERT_EQ(probe.CallStatic<Text>("echo", {text}), text);
    ASSERT_TRUE(probe.CallStatic<JavaObject>("echo", {text}));
  }
  // If the exceptions were kept, a thousand of them would hold 50 million characters.
  const std::string message(50'000, 'x');
  for (int i = 0; i < 1000; ++i) {
    ASSERT_THAT([&] { probe.CallStatic("fail", {message}); }, ThrowsAbout<JavaError>("IllegalStateException"));
  }
}

TEST_F(JniTest, NativeThreadsAreAttachedAndDetached) {
  const auto before = probe.CallStatic<std::int32_t>("threadCount");
  std::vector<std::thread> threads(8);
  for (std::thread& thread : threads) {
    thread = std::thread([] {
      // Destroyed at thread exit, so its Java reference has to be released before the thread is
      // detached.
      thread_local const JavaObject kept = JavaClass("Probe").New({1});
      for (int i = 0; i < 100; ++i) EXPECT_EQ(kept.Call<std::int32_t>("plus", {i}), i + 1);
    });
  }
  // Joining waits for the thread-local destructors too, so the count below is taken after the
  // threads have detached.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(probe.CallStatic<std::int32_t>("threadCount"), before);
}

TEST_F(JniTest, ANativeThreadFindsClassesThroughTheRememberedLoader) {
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  JNI_GetCreatedJavaVMs(&vm, 1, nullptr);
  vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  jclass type = env->FindClass("Probe");
  // The result is a local reference, valid only on this thread, so the runtime needs a global one
  // to use the loader elsewhere.
  jobject loader = env->CallStaticObjectMethod(
      type, env->GetStaticMethodID(type, "loaderOf", "(Ljava/lang/String;)Ljava/lang/ClassLoader;"),
      env->NewStringUTF(BUILD_DIR "/tests/platform/hidden.jar"));
  ASSERT_FALSE(env->ExceptionCheck());

  Platform::JniRuntime app(vm, loader);
  // The installed runtime doesn't know the loader for hidden.jar; only app does.
  EXPECT_THROW(JavaClass("Hidden"), JavaError);
  // A new native thread has no Java caller, so JNI's own FindClass would use the system loader and
  // miss the class.
  std::thread([&] { EXPECT_EQ(JavaClass(app.FindClass("Hidden")).CallStatic<Text>("greet"), "found"); }).join();
}

TEST_F(JniTest, AJavaThreadPostsToASceneObject) {
  struct Listener : Platform::Component {
    std::vector<Text> heard;
    bool Receive(std::string_view /*handlerName*/, const Text& message) override {
      heard.push_back(message);
      return true;
    }
  };
  const auto& listener = engine->CreateObject("Listener")->AddComponent<Listener>();
  probe.CallStatic("postFromAnotherThread", {Sample});
  probe.CallStatic("postFromAnotherThread", {nullptr});
  // Posting only queues the message. Receive runs inside RunFrame on this thread, so heard needs
  // no lock, and the messages keep their order, null included.
  EXPECT_THAT(listener.heard, testing::IsEmpty());
  engine->RunFrame();
  EXPECT_THAT(listener.heard, testing::ElementsAre(Sample, std::nullopt));
}

}  // namespace
