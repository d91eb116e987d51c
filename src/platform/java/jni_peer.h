#pragma once

#include <jni.h>

#include <memory>
#include <string_view>
#include <utility>

#include "platform/java/java.h"
#include "platform/java/jni_class.h"
#include "platform/java/jni_support.h"

namespace Platform::Jni {

/// A Java object, or a class when it has no instance. Every object that it is given must come from JNI too.
class Peer final : public JavaPeer {
 public:
  /// Null stays null, both ways. The unwrapped reference is good while the object is.
  static JavaObject Wrap(JNIEnv* env, jobject object);
  static jobject Unwrap(const JavaObject& object);

  explicit Peer(Jni::Class& type, GlobalRef<jobject> instance = nullptr)
      : _class(type), _instance(std::move(instance)) {}

  JavaValue Call(std::string_view method, JavaArguments arguments, JavaType expected) override;
  JavaValue GetField(std::string_view field, JavaType expected) override;
  void SetField(std::string_view field, const JavaValue& value) override;
  std::shared_ptr<JavaPeer> Class() override { return std::make_shared<Peer>(_class); }
  JavaObject New(JavaArguments arguments) override;

 private:
  const Method& Resolve(JNIEnv* env, std::string_view name, JavaArguments arguments, bool isStatic) const;
  jvalue Invoke(JNIEnv* env, const Method& method, const jvalue* arguments) const;
  JavaObject ReflectField(std::string_view field) const;

  Jni::Class& _class;
  GlobalRef<jobject> _instance;
};

}  // namespace Platform::Jni
