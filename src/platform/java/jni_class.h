#pragma once

#include <jni.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/java/jni_support.h"

namespace Platform::Jni {

/// The type of a parameter or a result.
struct Type {
  enum Kind : std::uint8_t { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, Reference };

  Kind kind;
  bool isString;
  /// String, or a type that a String is an instance of.
  bool acceptsString;
  GlobalRef<jclass> reference;
};

/// A public method or constructor.
struct Method {
  jmethodID id;
  bool isStatic;
  GlobalRef<jclass> declaringClass;
  std::vector<Type> parameters;
  Type result;
  /// The class and the name, for errors.
  std::string fullName;
};

/// What reflection has told of a class. JNI alone finds a method only by its whole signature, and a caller knows
/// neither the result type of a method whose result it drops nor the class behind a null argument.
class Class {
 public:
  static constexpr std::string_view Constructor = "<init>";

  /// Any thread. Each class is described once, and for the life of the process.
  static Class& Of(JNIEnv* env, jclass type);

  Class(JNIEnv* env, jclass type);

  jclass reference() const { return _reference.get(); }
  const std::string& name() const { return _name; }

  /// Any thread. All that bear the name, inherited ones too; Java is asked only the first time.
  const std::vector<Method>& Overloads(JNIEnv* env, std::string_view name);

 private:
  std::vector<Method> Reflect(JNIEnv* env, std::string_view name) const;

  GlobalRef<jclass> _reference;
  std::string _name;
  std::mutex _mutex;
  std::map<std::string, std::vector<Method>, std::less<>> _overloads;
};

}  // namespace Platform::Jni
