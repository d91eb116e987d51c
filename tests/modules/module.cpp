/*
 * Builds several small test modules from one source: LABEL is the line they log, and the macros
 * add a throwing entry point, an unresolved symbol, a wrong ABI version, or leave out the module
 * table.
 */
#include "platform/module_runtime/module.h"

#include <array>
#include <cstdlib>

#include "platform/base/errors.h"
#include "platform/engine/engine.h"
#include "platform/services.h"

#ifndef NO_TABLE

BRENMOOR_API void DefinedNowhere();

namespace {

void Start() {
  Platform::GetEngine().Log(LABEL);
#if defined(THROWING)
  throw Platform::FormatError("thrown in the module");
#elif defined(UNRESOLVED)
  // The symbol is declared but has no definition, so the library carries a reference that cannot
  // be resolved.
  DefinedNowhere();
#endif
}

constexpr std::array Methods{Platform::ModuleMethod::Of<&Start>("Start")};
constexpr std::array Types{Platform::ModuleType{"Game.GameFramework", Methods}};

}  // namespace

#ifdef WRONG_ABI
// What an initialiser may come to in a shell that it was not built for.
[[gnu::constructor]] static void Crash() { std::abort(); }

const Platform::Module BrenmoorModule{.abiVersion = Platform::Module::AbiVersion + 1, .types = Types};
#else
const Platform::Module BrenmoorModule{.types = Types};
#endif

#endif
