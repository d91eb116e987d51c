#pragma once

/// Marks what the library exports. Everything else is hidden from the logic module.
///
/// An exported class with virtual functions defines one of them out of line. Else a module has its own copy of the
/// class's type information, and with libc++ its `catch` and `dynamic_cast` miss what the shell has made.
#define BRENMOOR_API __attribute__((visibility("default")))

/// Marks a generic operation whose instances the library can hold: aot_refs/ref_types.h tells how. Not for a
/// member template of a class template, which Clang then reports as undefined.
#ifdef BRENMOOR_HOLD_INSTANCES
#define BRENMOOR_HELD [[gnu::used, gnu::noinline]]
#else
#define BRENMOOR_HELD
#endif
