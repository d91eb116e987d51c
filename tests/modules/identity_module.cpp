// A module that logs whether it and the shell agree on what the shell's types are.

#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "aot_refs/aot_generic_references.h"
#include "aot_refs/my_state_machine.h"
#include "aot_refs/ref_types.h"
#include "fixedpoint/fix64.h"
#include "launcher/launcher.h"
#include "platform/engine/asset_object.h"
#include "platform/engine/engine.h"
#include "platform/engine/file_system.h"
#include "platform/java/java.h"
#include "platform/module_runtime/native_module_runtime.h"
#include "platform/packages/nullable.h"
#include "platform/packages/protobuf.h"
#include "platform/packages/ui_graphics.h"
#include "platform/services.h"
#include "tests/publisher_sdk/all_modules.h"

// So that it is the shell that fills the box, and that makes the mesh.
extern template class Platform::Nullable<std::int32_t>;
// Keeps the compiler from instantiating the function in this module, so the call below binds to
// the shell's instance.
extern template std::shared_ptr<Platform::RectangleMesh> Platform::UiGraphics::GetMeshFactory();

namespace {

using namespace Platform;
using Brenmoor::FixedPoint::Fix64;

// Logs the line only if the call throws an Error that this module recognises as such. Any other
// exception leaves Start, and a call that does not throw logs nothing.
template <class Error>
void LogIfCaught(const char* line, auto call) {
  try {
    call();
  } catch (const Error&) {
    GetEngine().Log(line);
  }
}

/// Names each type whose type information is not the shell's own.
template <class... Types>
void LogCopies() {
  // Compares addresses and not names, because a copy in this module would carry the same name as
  // the shell's type information.
  for (const std::type_info* type : {&typeid(Types)...}) {
    Dl_info owner{};
    // dladdr tells which loaded library an address lies in, and an address it cannot place counts
    // as a copy too. The path depends on where the shell was loaded from, so only its end is
    // compared.
    if (dladdr(type, &owner) == 0 || !std::string_view(owner.dli_fname).ends_with("libbrenmoor_shell.so")) {
      GetEngine().Log(std::string("a copy of ") + type->name());
    }
  }
}

void Start() {
  LogIfCaught<ArgumentOutOfRangeError>("out of range", [] { Fix64::Sqrt(-1); });
  LogIfCaught<FormatError>("format", [] { Protobuf::ReadField(1, {}); });
  // Logged only if the type that the shell put in the box equals int32_t as this module sees it.
  if (Nullable<std::int32_t>(1).Box().type() == typeid(std::int32_t)) GetEngine().Log("box");

  UiGraphics graphics({});
  const std::shared_ptr<IMeshFactory> mesh = graphics.GetMeshFactory<RectangleMesh>();
  // The pointer was widened to the interface first, so the cast has to consult the object's
  // run-time type. It yields null if the two sides disagree on it.
  if (std::dynamic_pointer_cast<RectangleMesh>(mesh)) GetEngine().Log("mesh");

  LogCopies<ArgumentError, ArgumentNullError, ArgumentOutOfRangeError, IndexOutOfRangeError, NullReferenceError,
            InvalidOperationError, InvalidCastError, NotImplementedError, DivideByZeroError, OverflowError,
            TimeoutError, CancelledError, FormatError, IoError, DecodingError, ModuleLoadError, InvocationError,
            JavaError, NativeCallError>();
  LogCopies<ComponentFinder, Component, SceneObject, AssetObject, Game::Launcher, AotRefs::RefTypes,
            AotRefs::AOTGenericReferences>();
  LogCopies<Engine, AssetReader, FileSystem, ModuleRuntime, NativeModuleRuntime, JavaRuntime, JavaPeer>();
  LogCopies<IMessage, IMeshFactory, RectangleMesh, IAsyncStateMachine, AotRefs::MyStateMachine>();
  LogCopies<QuorCombine::IQuorCombine, QuorAntiAddiction::IQuorAntiAddiction, QuorPrivacy::IQuorPrivacy,
            QuorService::IQuorService, QuorGameReport2::IQuorGameReport2>();
}

constexpr std::array Methods{ModuleMethod::Of<&Start>("Start")};
// Built from Methods, so it must follow it. Both are static data and stay valid as long as the
// module is loaded.
constexpr std::array Types{ModuleType{"Game.GameFramework", Methods}};

}  // namespace

// Stands outside the unnamed namespace, where the name would have internal linkage and could not
// be looked up from outside the module.
const Module BrenmoorModule{.types = Types};
