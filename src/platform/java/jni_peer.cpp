#include "platform/java/jni_peer.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/errors.h"

namespace Platform::Jni {
namespace {

/// What each alternative of JavaValue is in Java, in their order.
struct ValueKind {
  Type::Kind kind;
  const char* name;
  const char* fieldSetter;
};
constexpr std::array<ValueKind, std::variant_size_v<JavaValue>> ValueKinds{{
    {Type::Reference, "null", "set"},
    {Type::Reference, "String", "set"},
    {Type::Boolean, "boolean", "setBoolean"},
    {Type::Byte, "byte", "setByte"},
    {Type::Int, "int", "setInt"},
    {Type::Long, "long", "setLong"},
    {Type::Float, "float", "setFloat"},
    {Type::Reference, "Object", "set"},
}};

/// Primitives match exactly: a caller that passes an int for a long has the wrong signature in mind.
bool Accepts(JNIEnv* env, const Type& parameter, const JavaValue& argument) {
  if (parameter.kind != ValueKinds[argument.index()].kind) return false;
  if (std::holds_alternative<Text>(argument)) return parameter.acceptsString;
  const auto* object = std::get_if<JavaObject>(&argument);
  return object == nullptr || env->IsInstanceOf(Peer::Unwrap(*object), parameter.reference.get());
}

bool IsAsSpecific(JNIEnv* env, const Method& method, const Method& other) {
  return std::ranges::equal(method.parameters, other.parameters, [env](const Type& own, const Type& others) {
    return env->IsAssignableFrom(own.reference.get(), others.reference.get());
  });
}

/// The more specific parameters win, and among equal ones the more derived class: its static method hides the other.
bool IsPreferred(JNIEnv* env, const Method& method, const Method& rival) {
  if (!IsAsSpecific(env, method, rival)) return false;
  return !IsAsSpecific(env, rival, method) ||
         env->IsAssignableFrom(method.declaringClass.get(), rival.declaringClass.get());
}

bool CanAnswer(const Type& result, JavaType expected) {
  switch (expected) {
    case JavaType::Text:
      return result.acceptsString;
    case JavaType::Boolean:
      return result.kind == Type::Boolean;
    case JavaType::Byte:
      return result.kind == Type::Byte;
    case JavaType::Int:
      return result.kind == Type::Int;
    case JavaType::Object:
      return result.kind == Type::Reference;
    case JavaType::Ignored:
      break;
  }
  return true;
}

/// The types alone: the values may be secrets.
std::string ParameterList(JavaArguments arguments) {
  std::string list;
  for (const JavaValue& argument : arguments)
    list.append(list.empty() ? "" : ", ") += ValueKinds[argument.index()].name;
  return '(' + list + ')';
}

struct Marshaller {
  JNIEnv* env;

  jvalue operator()(std::nullptr_t) const { return {.l = nullptr}; }
  jvalue operator()(const Text& text) const { return {.l = ToJava(env, text)}; }
  jvalue operator()(bool value) const { return {.z = value}; }
  jvalue operator()(std::uint8_t value) const { return {.b = static_cast<jbyte>(value)}; }
  jvalue operator()(std::int32_t value) const { return {.i = value}; }
  jvalue operator()(std::int64_t value) const { return {.j = value}; }
  jvalue operator()(float value) const { return {.f = value}; }
  jvalue operator()(const JavaObject& object) const { return {.l = Peer::Unwrap(object)}; }
};

/// The arguments as JNI takes them. It owns their local references, and those of the call's result.
class CallFrame {
 public:
  CallFrame(JNIEnv* env, JavaArguments arguments) : _references(env, arguments.size() + 8) {
    _arguments.reserve(arguments.size());
    for (const JavaValue& argument : arguments) _arguments.push_back(std::visit(Marshaller{env}, argument));
  }

  const jvalue* arguments() const { return _arguments.data(); }

 private:
  LocalFrame _references;
  std::vector<jvalue> _arguments;
};

JavaValue Unmarshal(JNIEnv* env, const Method& method, jvalue result, JavaType expected) {
  switch (expected) {
    case JavaType::Text:
      if (!method.result.isString && !env->IsInstanceOf(result.l, env->FindClass("java/lang/String"))) {
        throw JavaError(method.fullName + " did not answer with a String");
      }
      return FromJava(env, static_cast<jstring>(result.l));
    case JavaType::Boolean:
      return result.z != JNI_FALSE;
    case JavaType::Byte:
      return static_cast<std::uint8_t>(result.b);
    case JavaType::Int:
      return result.i;
    case JavaType::Object:
      return Peer::Wrap(env, result.l);
    case JavaType::Ignored:
      break;
  }
  return nullptr;
}

}  // namespace

JavaObject Peer::Wrap(JNIEnv* env, jobject object) {
  if (object == nullptr) return {};
  const LocalFrame frame(env);
  return JavaObject(std::make_shared<Peer>(Jni::Class::Of(env, env->GetObjectClass(object)), MakeGlobal(env, object)));
}

jobject Peer::Unwrap(const JavaObject& object) {
  return object ? dynamic_cast<Peer&>(object.Peer())._instance.get() : nullptr;
}

JavaValue Peer::Call(std::string_view method, JavaArguments arguments, JavaType expected) {
  JNIEnv* env = Env();
  const Method& resolved = Resolve(env, method, arguments, /*isStatic=*/!_instance);
  if (!CanAnswer(resolved.result, expected)) throw JavaError(resolved.fullName + " has another result type");

  const CallFrame frame(env, arguments);
  const jvalue result = Invoke(env, resolved, frame.arguments());
  ThrowPending(env, resolved.fullName);
  return Unmarshal(env, resolved, result, expected);
}

JavaObject Peer::New(JavaArguments arguments) {
  JNIEnv* env = Env();
  const Method& constructor = Resolve(env, Jni::Class::Constructor, arguments, /*isStatic=*/false);
  const CallFrame frame(env, arguments);
  jobject object = env->NewObjectA(_class.reference(), constructor.id, frame.arguments());
  ThrowPending(env, constructor.fullName);
  return Wrap(env, object);
}

// Fields go through Java's reflection, which checks their types where JNI would corrupt memory.
JavaValue Peer::GetField(std::string_view field, JavaType expected) {
  const char* getter = expected == JavaType::Boolean ? "getBoolean"
                       : expected == JavaType::Byte  ? "getByte"
                       : expected == JavaType::Int   ? "getInt"
                                                     : "get";
  return ReflectField(field).Peer().Call(getter, {Wrap(Env(), _instance.get())}, expected);
}

void Peer::SetField(std::string_view field, const JavaValue& value) {
  ReflectField(field).Call(ValueKinds[value.index()].fieldSetter, {Wrap(Env(), _instance.get()), value});
}

JavaObject Peer::ReflectField(std::string_view field) const {
  return Wrap(Env(), _class.reference()).Call<JavaObject>("getField", {std::string(field)});
}

const Method& Peer::Resolve(JNIEnv* env, std::string_view name, JavaArguments arguments, bool isStatic) const {
  const auto accepts = [env](const Type& parameter, const JavaValue& value) { return Accepts(env, parameter, value); };
  const Method* best = nullptr;
  for (const Method& method : _class.Overloads(env, name)) {
    if (method.isStatic != isStatic || !std::ranges::equal(method.parameters, arguments, accepts)) continue;
    if (best == nullptr || IsPreferred(env, method, *best)) best = &method;
  }
  if (best == nullptr) {
    throw JavaError(_class.name() + " has no public " + (isStatic ? "static " : "") + "method " + std::string(name) +
                    ParameterList(arguments));
  }
  return *best;
}

jvalue Peer::Invoke(JNIEnv* env, const Method& method, const jvalue* arguments) const {
  const auto call = [&](auto staticForm, auto instanceForm) {
    return method.isStatic ? (env->*staticForm)(_class.reference(), method.id, arguments)
                           : (env->*instanceForm)(_instance.get(), method.id, arguments);
  };
  switch (method.result.kind) {
    case Type::Boolean:
      return {.z = call(&JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA)};
    case Type::Byte:
      return {.b = call(&JNIEnv::CallStaticByteMethodA, &JNIEnv::CallByteMethodA)};
    case Type::Char:
      return {.c = call(&JNIEnv::CallStaticCharMethodA, &JNIEnv::CallCharMethodA)};
    case Type::Short:
      return {.s = call(&JNIEnv::CallStaticShortMethodA, &JNIEnv::CallShortMethodA)};
    case Type::Int:
      return {.i = call(&JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA)};
    case Type::Long:
      return {.j = call(&JNIEnv::CallStaticLongMethodA, &JNIEnv::CallLongMethodA)};
    case Type::Float:
      return {.f = call(&JNIEnv::CallStaticFloatMethodA, &JNIEnv::CallFloatMethodA)};
    case Type::Double:
      return {.d = call(&JNIEnv::CallStaticDoubleMethodA, &JNIEnv::CallDoubleMethodA)};
    case Type::Reference:
      return {.l = call(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA)};
    case Type::Void:
      call(&JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA);
  }
  return {};
}

}  // namespace Platform::Jni
