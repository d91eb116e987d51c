#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/child_process.h"
#include "tests/support/installation.h"

namespace {

using testing::FieldsAre;
using testing::HasSubstr;

// With the shell opened locally, nothing merges a module's copy of a type with the shell's.
TEST(App, AModuleKnowsTheShellsTypes) {
  const Testing::Installation app;
  Testing::WriteFile(app.builtinModule, app.Pack("identity"));
  EXPECT_THAT(Testing::RunProgram("app_opener", {BUILD_DIR "/lib/libapp_library.so", app.assets, app.data}),
              FieldsAre(0, "out of range\nformat\nbox\nmesh\n", ""));
}

// A module's own static destructors may call the shell. An optimiser hides what that does to a destroyed singleton,
// so this looks for the cause.
TEST(App, TheShellDestroysNothingAtExit) {
  EXPECT_THAT(Testing::RunCommand({"nm", "--dynamic", "--undefined-only", BUILD_DIR "/lib/libbrenmoor_shell.so"}),
              FieldsAre(0, testing::AllOf(HasSubstr("dlopen"), testing::Not(HasSubstr("atexit"))), ""));
}

}  // namespace
