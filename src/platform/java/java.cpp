#include "platform/java/java.h"

#include "platform/base/errors.h"
#include "platform/services.h"

namespace Platform {

JavaPeer::~JavaPeer() = default;
JavaRuntime::~JavaRuntime() = default;

JavaClass JavaObject::Class() const { return JavaClass(Peer().Class()); }

JavaPeer& JavaObject::Peer() const { return Dereference(_peer, "the Java object"); }

JavaClass::JavaClass(std::string_view name) : _statics(GetJava().FindClass(name)) {}

}  // namespace Platform
