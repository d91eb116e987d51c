#include "tests/support/recording_java.h"

#include <iomanip>

#include "platform/base/errors.h"

namespace Testing {
namespace {

using Platform::JavaArguments;
using Platform::JavaObject;
using Platform::JavaType;
using Platform::JavaValue;

struct Printer {
  std::ostream& out;

  void operator()(std::nullptr_t) const { out << "null"; }
  void operator()(const Platform::Text& text) const { text ? out << std::quoted(*text, '\'') : out << "(String) null"; }
  void operator()(bool value) const { out << std::boolalpha << value; }
  void operator()(const JavaObject& object) const { out << (object ? "an object" : "(Object) null"); }
  void operator()(auto number) const { out << +number; }
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const JavaCall& call) {
  out << call.className << '.' << call.member << '(';
  const char* separator = "";
  for (const JavaValue& argument : call.arguments) {
    std::visit(Printer{out << std::exchange(separator, ", ")}, argument);
  }
  return out << ')';
}

class RecordingJava::Peer final : public Platform::JavaPeer {
 public:
  Peer(RecordingJava& java, std::string_view className, bool isClass)
      : _java(java), _className(className), _isClass(isClass) {
    if (_isClass) ++_java._openClasses;
  }
  ~Peer() override {
    if (_isClass) --_java._openClasses;
  }

  JavaValue Call(std::string_view method, JavaArguments arguments, JavaType expected) override {
    const JavaCall call{_className, std::string(method), {arguments.begin(), arguments.end()}};
    _java._calls.push_back(call);
    if (const auto value = _java.answer ? _java.answer(call) : std::nullopt) return *value;
    return DefaultAnswer(expected);
  }

  JavaValue GetField(std::string_view field, JavaType expected) override { return Call(field, {}, expected); }
  void SetField(std::string_view field, const JavaValue& value) override { Call(field, {value}, JavaType::Ignored); }
  std::shared_ptr<JavaPeer> Class() override { return _java.FindClass(_className); }

  JavaObject New(JavaArguments arguments) override {
    return std::get<JavaObject>(Call("new", arguments, JavaType::Object));
  }

 private:
  JavaValue DefaultAnswer(JavaType expected) const {
    switch (expected) {
      case JavaType::Text:
        return Platform::Text();
      case JavaType::Boolean:
        return false;
      case JavaType::Byte:
        return std::uint8_t{0};
      case JavaType::Int:
        return 0;
      case JavaType::Object:
        return JavaObject(std::make_shared<Peer>(_java, _className, false));
      case JavaType::Ignored:
        break;
    }
    return nullptr;
  }

  RecordingJava& _java;
  std::string _className;
  bool _isClass;
};

std::shared_ptr<Platform::JavaPeer> RecordingJava::FindClass(std::string_view name) {
  if (missingClasses.contains(name)) throw Platform::JavaError("no class " + std::string(name));
  return std::make_shared<Peer>(*this, name, true);
}

}  // namespace Testing
