/*
 * Runs the pack-module program as a child process in a temporary folder and checks its exit
 * status, its output and the files it leaves. Keygen makes the key pair that Pack then signs with.
 * Each failure must give status 1 and a message on the error stream, and must leave existing files
 * as they were. Results are matched in the order status, output, errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::FieldsAre;
using testing::HasSubstr;
using Testing::ReadFile;

class PackModuleTest : public testing::Test {
 protected:
  Testing::ProcessResult Keygen(const char* privateKey, const char* publicKey) const {
    return Testing::RunProgram("pack-module",
                               {"keygen", "--private-key", folder / privateKey, "--public-key", folder / publicKey});
  }

  // The key and the output are names inside the folder, but the module is a path used as it
  // stands, so a test can name a file anywhere.
  Testing::ProcessResult Pack(const char* privateKey, const std::string& module,
                              const char* output = "container") const {
    return Testing::RunProgram(
        "pack-module", {"pack", "--private-key", folder / privateKey, "--module", module, "--output", folder / output});
  }

  const Testing::TemporaryFolder folder;
};

TEST_F(PackModuleTest, APrivateKeyIsItsOwnersAloneAndIsNeverOverwritten) {
  ASSERT_THAT(Keygen("a.key", "a.pub"), FieldsAre(0, "", ""));
  EXPECT_EQ(fs::status(folder / "a.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  const std::string key = ReadFile(folder / "a.key");
  EXPECT_THAT(Keygen("a.key", "b.pub"), FieldsAre(1, "", HasSubstr("a.key: File exists")));
  // The public key's path is taken here, so the run fails although b.key itself was free. The
  // check below shows that neither half of a pair is left behind.
  EXPECT_THAT(Keygen("b.key", "a.key"), FieldsAre(1, "", HasSubstr("a.key: File exists")));
  EXPECT_EQ(ReadFile(folder / "a.key"), key);
  EXPECT_FALSE(fs::exists(folder / "b.key") || fs::exists(folder / "b.pub"));
}

TEST_F(PackModuleTest, AFailedPackLeavesThePreviousContainer) {
  const std::string module = BUILD_DIR "/tests/modules/first_module.so";
  Keygen("a.key", "a.pub");
  ASSERT_THAT(Pack("a.key", module), FieldsAre(0, "", ""));
  const std::string container = ReadFile(folder / "container");
  // The container opens with an LZMA stream that unpacks to the module. Only the beginning is
  // compared and the exit status of xz is not looked at, which leaves room for further bytes after
  // the module.
  EXPECT_TRUE(
      Testing::RunCommand({"xz", "--format=lzma", "-dc", folder / "container"}).output.starts_with(ReadFile(module)));

  EXPECT_THAT(Pack("a.pub", module), FieldsAre(1, "", HasSubstr("is not a private key")));
  EXPECT_THAT(Pack("a.key", folder / "a.pub"), FieldsAre(1, "", HasSubstr("is not a shared object")));
  // This file can be opened, but reading it from address 0 fails, so the error comes from the read
  // and not from the opening.
  EXPECT_THAT(Pack("a.key", "/proc/self/mem"), FieldsAre(1, "", HasSubstr("cannot read /proc/self/mem")));
  EXPECT_EQ(ReadFile(folder / "container"), container);
}

TEST_F(PackModuleTest, NeverWritesOverAnInputByWhateverPath) {
  Keygen("a.key", "a.pub");
  const std::string key = ReadFile(folder / "a.key");
  const std::string module = ReadFile(BUILD_DIR "/tests/modules/first_module.so");
  Testing::WriteFile(folder / "module", module);
  // Each of these gives a.key another path: through a folder link to the folder itself, a symbolic
  // link and a hard link. Comparing path texts would miss them.
  fs::create_directory_symlink(".", folder / "here");
  fs::create_symlink("a.key", folder / "link");
  fs::create_hard_link(folder / "a.key", folder / "twin");

  // The key is itself given as link, so an output of a.key already differs from it in name. In
  // new/../a.key the folder new doesn't exist, and the refusal must come before any folder is made
  // for the output, as the last check shows.
  for (const char* output : {"a.key", "here/a.key", "link", "twin", "new/../a.key", "module"}) {
    EXPECT_THAT(Pack("link", folder / "module", output), FieldsAre(1, "", HasSubstr("would replace"))) << output;
  }
  EXPECT_EQ(ReadFile(folder / "a.key"), key);
  EXPECT_EQ(ReadFile(folder / "module"), module);
  EXPECT_FALSE(fs::exists(folder / "new"));
}

}  // namespace
