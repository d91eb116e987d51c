/*
 * Runs the player as a child process on an installed app and checks which module ran, what was
 * printed and what is left on disk. A test writes a built-in module, then perhaps a downloaded one
 * with its stamp, and plays. Each run is a new process, so the files in the assets and data
 * folders are all that carries over from one to the next. A bad update falls back to the built-in
 * module with status 0, while a fault in the app itself gives status 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/installation.h"

namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Testing::WriteFile;

Testing::ProcessResult Play(const std::string& assets, const std::string& data, std::vector<std::string> more = {}) {
  more.insert(more.end(), {"--assets", assets, "--data", data});
  return Testing::RunProgram("player", more);
}

class PlayerTest : public testing::Test {
 protected:
  Testing::ProcessResult PlayApp() const { return Play(app.assets, app.data); }

  const Testing::Installation app;
};

TEST_F(PlayerTest, RunsAnUpdateAndOutlivesABrokenOne) {
  WriteFile(app.builtinModule, app.Pack("first"));
  EXPECT_THAT(PlayApp(), FieldsAre(0, "first\n", ""));

  // The line ending must not keep the stamp from being read.
  WriteFile(app.downloadedStamp, "2501011200\r\n");
  WriteFile(app.downloadedModule, app.Pack("second"));
  EXPECT_THAT(PlayApp(), FieldsAre(0, "second\n", ""));

  // Whoever can write the data folder can bring a key as well as a module.
  const Testing::Installation stranger;
  // This module is properly signed, but with another installation's key. The key copied beside it
  // must not be accepted, since trust comes from the app's own key.
  WriteFile(app.downloadedModule, stranger.Pack("second"));
  std::filesystem::copy(stranger.trustedKey, app.data);
  EXPECT_THAT(PlayApp(), FieldsAre(0, "first\n", "error: the module is not signed with the trusted key\n"));
  // The second run prints no error, so the refused update isn't tried again, although its stamp
  // stays.
  EXPECT_THAT(PlayApp(), FieldsAre(0, "first\n", ""));
  EXPECT_TRUE(std::filesystem::exists(app.downloadedStamp));
}

TEST_F(PlayerTest, RunsNothingOfAnUpdateForAnotherAbi) {
  WriteFile(app.builtinModule, app.Pack("first"));
  WriteFile(app.downloadedStamp, "2501011200");
  // The signature is good here, so it is the ABI check that refuses the module. The exact output
  // shows that only the built-in one printed anything.
  WriteFile(app.downloadedModule, app.Pack("wrong_abi"));
  EXPECT_THAT(PlayApp(), FieldsAre(0, "first\n", HasSubstr("built for ABI version")));
  EXPECT_FALSE(std::filesystem::exists(app.downloadedModule));
}

TEST_F(PlayerTest, ABrokenAppFailsWithAMessage) {
  EXPECT_THAT(PlayApp(), FieldsAre(1, "", HasSubstr("Game.Framework: No such file")));

  // The first 100 bytes alone make a container that ends too early.
  WriteFile(app.builtinModule, app.Pack("first").substr(0, 100));
  EXPECT_THAT(PlayApp(), FieldsAre(1, "", HasSubstr("cut short")));

  WriteFile(app.builtinModule, app.Pack("throwing"));
  // The module's own output comes first, and its exception then ends the player with a message and
  // status 1.
  EXPECT_THAT(PlayApp(), FieldsAre(1, "throwing\n", HasSubstr("thrown in the module")));

  WriteFile(app.downloadedStamp, "2501011200");
  WriteFile(app.downloadedModule, app.Pack("second"));
  std::filesystem::remove(app.trustedKey);
  EXPECT_THAT(PlayApp(), FieldsAre(1, "", HasSubstr("no trusted key")));
  // A missing key is the app's fault and not the update's, so the update is kept. The empty output
  // above shows that the built-in module didn't run in its place.
  EXPECT_TRUE(std::filesystem::exists(app.downloadedModule));
}

TEST_F(PlayerTest, AWrongArgumentFailsWithAMessage) {
  // Any status above 0 will do, but the message has to name the option at fault.
  const auto failsOn = [](const char* option) { return FieldsAre(testing::Gt(0), "", HasSubstr(option)); };
  EXPECT_THAT(Play(app.root / "nowhere", app.data), failsOn("--assets"));
  // A file is given where a folder is needed.
  EXPECT_THAT(Play(app.assets, app.builtinStamp), failsOn("--data"));
  EXPECT_THAT(Play(app.assets, ""), failsOn("--data"));
  EXPECT_THAT(Play(app.assets, app.data, {"--frames", "0"}), failsOn("--frames"));
}

TEST_F(PlayerTest, TheSampleTellsWhichModuleRunsUnderWhichStamps) {
  const auto play = [this] { return Play(BUILD_DIR "/assets", app.data, {"--frames", "1"}); };
  EXPECT_THAT(
      play(),
      FieldsAre(0, StartsWith("BuildTime=2401011200\nVersionTime=2401011200\nIsNewVersion=true\nModule=built-in\n"),
                ""));

  // The stamp has twelve digits here and is reported with ten: 202501011200 becomes 2501011200,
  // without the leading 20.
  WriteFile(app.downloadedStamp, "202501011200\n");
  WriteFile(app.downloadedModule, Testing::ReadFile(BUILD_DIR "/sample/update/Game.Framework"));
  EXPECT_THAT(
      play(),
      FieldsAre(0, StartsWith("BuildTime=2401011200\nVersionTime=2501011200\nIsNewVersion=false\nModule=update\n"),
                ""));
}

}  // namespace
