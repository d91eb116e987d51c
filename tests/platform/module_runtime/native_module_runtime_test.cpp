/*
 * Loads native modules from signed images held in memory and checks what is accepted and why the
 * rest is refused. The installation fixture supplies the signing key and the assets in which the
 * runtime looks up the matching trusted key. An image passes its signature check first, then the
 * checks of its ELF structure, processor, symbols and ABI version, and the refusal texts follow
 * that order.
 */
#include "platform/module_runtime/native_module_runtime.h"

#include <elf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/desktop_assets.h"
#include "platform/base/errors.h"
#include "platform/services.h"
#include "tests/support/installation.h"
#include "tests/support/matchers.h"
#include "tests/support/recording_engine.h"

namespace {

using Platform::ModuleLoadError;
using Platform::NativeModuleRuntime;
using Testing::ModuleObject;
using Testing::ThrowsAbout;

class NativeModuleRuntimeTest : public testing::Test {
 protected:
  const Testing::Installation app;
  // Declared after app because it's built from app.assets.
  Host::DesktopAssets assets{app.assets};
};

TEST_F(NativeModuleRuntimeTest, EveryLoadGivesItsOwnModuleEvenAfterARefusal) {
  const auto engine = std::make_shared<Testing::RecordingEngine>();
  Platform::Install({.engine = engine});
  NativeModuleRuntime runtime(assets);
  // "first" comes twice, with another module and refused loads in between, so neither a cached
  // module nor a remnant of a failure may answer for it.
  for (const char* name : {"first", "second", "first"}) {
    EXPECT_THROW(runtime.Load(app.Sign(ModuleObject("unresolved"))), ModuleLoadError);
    runtime.Load(app.Sign(ModuleObject(name))).FindType("Game.GameFramework")->FindMethod("Start")->Invoke();
  }
  EXPECT_THAT(engine->TakeLog(), testing::ElementsAre("first", "second", "first"));
}

TEST_F(NativeModuleRuntimeTest, SaysWhyItRefusesAnImage) {
  const std::string object = ModuleObject("first");
  std::string foreign = object;
  // Writes just the low byte of the two-byte field, which is enough for EM_MIPS on a little-endian
  // machine.
  foreign[offsetof(Elf64_Ehdr, e_machine)] = EM_MIPS;

  // The broken images are signed after being altered; otherwise they'd all stop at the signature.
  // Twenty bytes cut into the 64-byte ELF header, while 2000 keep it and lose what follows.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", "not signed with the trusted key"},
      {object, "not signed with the trusted key"},
      {Testing::Installation().Sign(object), "not signed with the trusted key"},
      {app.Sign("some other file"), "not a shared object"},
      {app.Sign(object.substr(0, 20)), "not a complete shared object"},
      {app.Sign(object.substr(0, 2000)), "not a complete shared object"},
      {app.Sign(foreign), "another processor"},
      {app.Sign(ModuleObject("unresolved")), "DefinedNowhere"},
      {app.Sign(ModuleObject("no_table")), "does not define BrenmoorModule"},
      {app.Sign(ModuleObject("wrong_abi")), "built for ABI version"},
  };
  NativeModuleRuntime runtime(assets);
  for (const auto& test : cases) {
    EXPECT_THAT([&] { runtime.Load(test.first); }, ThrowsAbout<ModuleLoadError>(test.second));
  }
}

TEST_F(NativeModuleRuntimeTest, NeedsATrustedKey) {
  // The braces matter: with parentheses this would declare a variable named assets instead of
  // building a runtime.
  const auto create = [this] { NativeModuleRuntime{assets}; };
  // Empty, two digits short, and the right length with one character that isn't hexadecimal.
  for (const std::string& text : {std::string(), std::string(62, '0'), std::string(63, '0') + 'g'}) {
    Testing::WriteFile(app.trustedKey, text);
    EXPECT_THAT(create, ThrowsAbout<ModuleLoadError>("not 64 hexadecimal digits"));
  }
  std::filesystem::remove(app.trustedKey);
  EXPECT_THAT(create, ThrowsAbout<ModuleLoadError>("no trusted key"));
}

}  // namespace
