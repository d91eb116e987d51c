#include "platform/java/jni_class.h"

#include <algorithm>
#include <array>
#include <list>
#include <utility>

namespace Platform::Jni {
namespace {

/// Of a class or a method.
std::string NameOf(JNIEnv* env, jobject named) {
  const LocalFrame frame(env);
  return FromJava(env, CallGetter<jstring>(env, named, "getName", "()Ljava/lang/String;")).value_or("");
}

template <class Visit>
void ForEach(JNIEnv* env, jobjectArray array, Visit visit) {
  for (jsize i = 0, count = env->GetArrayLength(array); i < count; ++i) {
    const LocalFrame frame(env);
    visit(env->GetObjectArrayElement(array, i));
  }
}

Type DescribeType(JNIEnv* env, jclass type) {
  // In the order of Type::Kind, whose last member is what every other name comes to.
  constexpr std::array<std::string_view, Type::Reference> Primitives{"void", "boolean", "byte",  "char",  "short",
                                                                     "int",  "long",    "float", "double"};
  const std::string name = NameOf(env, type);
  const auto kind = static_cast<Type::Kind>(std::ranges::find(Primitives, name) - Primitives.begin());
  const bool acceptsString = env->IsAssignableFrom(env->FindClass("java/lang/String"), type);
  return {kind, name == "java.lang.String", acceptsString, MakeGlobal(env, type)};
}

std::vector<Type> DescribeParameters(JNIEnv* env, jobject member) {
  std::vector<Type> parameters;
  ForEach(env, CallGetter<jobjectArray>(env, member, "getParameterTypes", "()[Ljava/lang/Class;"),
          [&](jobject type) { parameters.push_back(DescribeType(env, static_cast<jclass>(type))); });
  return parameters;
}

bool IsStatic(JNIEnv* env, jobject member) {
  constexpr jint StaticModifier = 8;
  const jint modifiers =
      env->CallIntMethod(member, env->GetMethodID(env->GetObjectClass(member), "getModifiers", "()I"));
  ThrowPending(env, "getModifiers");
  return (modifiers & StaticModifier) != 0;
}

}  // namespace

Class& Class::Of(JNIEnv* env, jclass type) {
  struct Registry {
    std::mutex mutex;
    std::list<Class> classes;
  };
  static auto& registry = *new Registry;

  // A search is enough: an app calls a handful of classes, and each proxy asks once.
  const std::scoped_lock lock(registry.mutex);
  for (Class& known : registry.classes) {
    if (env->IsSameObject(known.reference(), type)) return known;
  }
  return registry.classes.emplace_back(env, type);
}

Class::Class(JNIEnv* env, jclass type) : _reference(MakeGlobal(env, type)), _name(NameOf(env, type)) {}

const std::vector<Method>& Class::Overloads(JNIEnv* env, std::string_view name) {
  {
    const std::scoped_lock lock(_mutex);
    if (const auto known = _overloads.find(name); known != _overloads.end()) return known->second;
  }
  // Without the lock: reflection may run a class loader, which is anybody's code.
  std::vector<Method> overloads = Reflect(env, name);
  const std::scoped_lock lock(_mutex);
  return _overloads.try_emplace(std::string(name), std::move(overloads)).first->second;
}

std::vector<Method> Class::Reflect(JNIEnv* env, std::string_view name) const {
  const LocalFrame frame(env);
  std::vector<Method> overloads;
  const auto add = [&](jobject member, jclass result) {
    jmethodID id = env->FromReflectedMethod(member);
    ThrowPending(env, _name);
    const auto declaringClass = CallGetter<jclass>(env, member, "getDeclaringClass", "()Ljava/lang/Class;");
    overloads.push_back({id, IsStatic(env, member), MakeGlobal(env, declaringClass), DescribeParameters(env, member),
                         DescribeType(env, result), _name + '.' + std::string(name)});
  };

  if (name == Constructor) {
    ForEach(env, CallGetter<jobjectArray>(env, reference(), "getConstructors", "()[Ljava/lang/reflect/Constructor;"),
            [&](jobject constructor) { add(constructor, reference()); });
  } else {
    ForEach(env, CallGetter<jobjectArray>(env, reference(), "getMethods", "()[Ljava/lang/reflect/Method;"),
            [&](jobject method) {
              if (NameOf(env, method) != name) return;
              add(method, CallGetter<jclass>(env, method, "getReturnType", "()Ljava/lang/Class;"));
            });
  }
  return overloads;
}

}  // namespace Platform::Jni
