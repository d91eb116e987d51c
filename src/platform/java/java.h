#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/export.h"
#include "platform/base/text.h"

namespace Platform {

class JavaArguments;
class JavaClass;
class JavaPeer;

/// What a caller expects of a result or a field.
enum class JavaType : std::uint8_t { Ignored, Text, Boolean, Byte, Int, Object };

/// A shared reference to a Java object, or null. Proxies work from any thread. A missing member or a Java exception
/// is a JavaError; using a null proxy is a NullReferenceError.
///
/// A `Result` is void (whatever Java answers is dropped), Text, bool, std::uint8_t, std::int32_t or JavaObject.
class BRENMOOR_API JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<JavaPeer> peer) : _peer(std::move(peer)) {}

  explicit operator bool() const { return _peer != nullptr; }
  bool operator==(const JavaObject&) const = default;

  template <class Result = void>
  Result Call(std::string_view method) const;
  template <class Result = void>
  BRENMOOR_HELD Result Call(std::string_view method, JavaArguments arguments) const;
  /// For arguments that are all of one type.
  template <class Result, class Argument>
  BRENMOOR_HELD Result Call(std::string_view method, const std::vector<Argument>& arguments) const;
  template <class Result>
  BRENMOOR_HELD Result Get(std::string_view field) const;

  JavaClass Class() const;
  JavaPeer& Peer() const;

 private:
  std::shared_ptr<JavaPeer> _peer;
};

/// What crosses the boundary. A null Text is a null String; `nullptr` is a null of any class.
using JavaValue = std::variant<std::nullptr_t, Text, bool, std::uint8_t, std::int32_t, std::int64_t, float, JavaObject>;

/// The arguments of one call, usually written in braces. It borrows them.
class JavaArguments : public std::span<const JavaValue> {
 public:
  JavaArguments() = default;
  JavaArguments(std::initializer_list<JavaValue> values) : span(values.begin(), values.size()) {}
  explicit JavaArguments(std::span<const JavaValue> values) : span(values) {}
};

/// The runtime's end of a proxy. That of an object reaches instance members, and that of a class static ones.
class BRENMOOR_API JavaPeer {
 public:
  virtual ~JavaPeer();

  /// The method is found by its name and the types of the arguments. The value holds the expected type.
  virtual JavaValue Call(std::string_view method, JavaArguments arguments, JavaType expected) = 0;
  virtual JavaValue GetField(std::string_view field, JavaType expected) = 0;
  virtual void SetField(std::string_view field, const JavaValue& value) = 0;

  /// The peer of the class that this is, or is an instance of.
  virtual std::shared_ptr<JavaPeer> Class() = 0;

  /// Makes an instance of that class.
  virtual JavaObject New(JavaArguments arguments) = 0;
};

class BRENMOOR_API JavaRuntime {
 public:
  virtual ~JavaRuntime();

  /// Any thread. Takes a full name with dots, and throws JavaError when there is no such class.
  virtual std::shared_ptr<JavaPeer> FindClass(std::string_view name) = 0;
};

/// A shared reference to a Java class; the last copy releases it. In all else it behaves as JavaObject does.
class BRENMOOR_API JavaClass {
 public:
  /// Asks the installed runtime for the class.
  explicit JavaClass(std::string_view name);
  explicit JavaClass(std::shared_ptr<JavaPeer> peer) : _statics(std::move(peer)) {}

  JavaObject New(JavaArguments arguments = {}) const { return _statics.Peer().New(arguments); }

  template <class Result = void>
  BRENMOOR_HELD Result CallStatic(std::string_view method, JavaArguments arguments = {}) const {
    return _statics.Call<Result>(method, arguments);
  }

  template <class Result, class Argument>
  BRENMOOR_HELD Result CallStatic(std::string_view method, const std::vector<Argument>& arguments) const {
    return _statics.Call<Result>(method, arguments);
  }

  template <class Result>
  BRENMOOR_HELD Result GetStatic(std::string_view field) const {
    return _statics.Get<Result>(field);
  }

  template <class Value>
  BRENMOOR_HELD void SetStatic(std::string_view field, const Value& value) const {
    _statics.Peer().SetField(field, value);
  }

 private:
  JavaObject _statics;
};

template <class Result>
constexpr JavaType JavaTypeOf() {
  if constexpr (std::is_void_v<Result>) {
    return JavaType::Ignored;
  } else if constexpr (std::same_as<Result, Text>) {
    return JavaType::Text;
  } else if constexpr (std::same_as<Result, bool>) {
    return JavaType::Boolean;
  } else if constexpr (std::same_as<Result, std::uint8_t>) {
    return JavaType::Byte;
  } else if constexpr (std::same_as<Result, std::int32_t>) {
    return JavaType::Int;
  } else {
    static_assert(std::same_as<Result, JavaObject>, "Java cannot answer with this type");
    return JavaType::Object;
  }
}

template <class Result>
Result JavaObject::Call(std::string_view method) const {
  return Call<Result>(method, {});
}

template <class Result>
Result JavaObject::Call(std::string_view method, JavaArguments arguments) const {
  JavaValue result = Peer().Call(method, arguments, JavaTypeOf<Result>());
  if constexpr (!std::is_void_v<Result>) return std::get<Result>(std::move(result));
}

template <class Result, class Argument>
Result JavaObject::Call(std::string_view method, const std::vector<Argument>& arguments) const {
  const std::vector<JavaValue> values(arguments.begin(), arguments.end());
  return Call<Result>(method, JavaArguments(values));
}

template <class Result>
Result JavaObject::Get(std::string_view field) const {
  return std::get<Result>(Peer().GetField(field, JavaTypeOf<Result>()));
}

}  // namespace Platform
