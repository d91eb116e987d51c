/*
 * Drives the loader's choice between a downloaded and a built-in module, using real files in a
 * temporary installation and a fake runtime that records what it is asked to load. A start reads
 * the built-in stamp, then the downloaded one, removes a download that is not accepted, loads a
 * module and calls its entry point. The loader is one instance per process and remembers a
 * completed start, so the tests call Start repeatedly to tell a finished start from one that must
 * begin again.
 */
#include "launcher/hotfix_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/desktop_assets.h"
#include "platform/base/errors.h"
#include "platform/engine/file_system.h"
#include "platform/module_runtime/module_runtime.h"
#include "platform/services.h"
#include "tests/support/installation.h"
#include "tests/support/matchers.h"
#include "tests/support/recording_engine.h"

namespace {

using Game::HotfixLoader;
using Packing::Compress;
using Platform::ModuleMethod;
using std::filesystem::exists;
using testing::ElementsAre;
using Testing::ThrowsAbout;
using Testing::WriteFile;

constexpr std::uint32_t BuildTime = 2401011200;

// A global, because the module's method is named as a template argument and so cannot capture
// anything. Each test puts its own behaviour in here.
std::function<void()> entryPoint;

// Holds one method of each shape the loader may meet: static without parameters, which it can
// call, static with a parameter, and one that needs an instance.
struct Framework {
  static int Start() {
    entryPoint();
    return 1;
  }
  static void WithParameter(int /*unused*/) {}
  void OnInstance() {}
};

/// Loads any image but "invalid", as a module with one type.
class FakeRuntime final : public Platform::ModuleRuntime {
 public:
  // Refuses before it records, so loaded lists only the images that were accepted. The type is
  // filled in anew on each load, which lets a test change typeName or methods between two starts.
  const Platform::Module& Load(std::string_view image) override {
    if (image == "invalid") throw Platform::ModuleLoadError("invalid");
    loaded.emplace_back(image);
    _type = {typeName, methods};
    return _module;
  }

  std::vector<std::string> loaded;
  std::string typeName = "Game.GameFramework";
  std::vector<ModuleMethod> methods{ModuleMethod::Of<&Framework::Start>("Start")};

 private:
  Platform::ModuleType _type;
  // Points at _type, so what Load assigns there shows through the module that was already handed
  // out.
  Platform::Module _module{.types = {&_type, 1}};
};

/// The real files, but for one that cannot be read and one that cannot be deleted.
struct FaultyFiles final : Platform::FileSystem {
  // Both overrides throw before they reach the real file system, so a file that cannot be deleted
  // is still there afterwards.
  std::unique_ptr<std::istream> OpenRead(const std::string& path) override {
    if (path == unreadable) throw Platform::IoError("unreadable");
    return FileSystem::OpenRead(path);
  }

  void Delete(const std::string& path) override {
    if (path == undeletable) throw Platform::IoError("undeletable");
    FileSystem::Delete(path);
  }

  std::string unreadable;
  std::string undeletable;
};

class HotfixLoaderTest : public testing::Test {
 protected:
  HotfixLoaderTest() {
    WriteFile(app.builtinModule, Compress("built-in"));
    entryPoint = [this] { ++starts; };
    InstallServices(/*isEditor=*/false);
  }

  // Makes a new engine but keeps the same files and runtime, so a test may call it again to change
  // the editor flag and still see all loads in one list.
  void InstallServices(bool isEditor) {
    engine = std::make_shared<Testing::RecordingEngine>(
        Host::DesktopEngine::Settings{.data = app.data, .isEditor = isEditor});
    Platform::Install({engine, std::make_shared<Host::DesktopAssets>(app.assets), files, runtime});
  }

  // Leaves out a file whose argument is null. The stamp is written as given, but the module is
  // packed, so its text is the image the runtime will receive.
  void Download(const char* stamp, const char* module) const {
    if (stamp != nullptr) WriteFile(app.downloadedStamp, stamp);
    if (module != nullptr) WriteFile(app.downloadedModule, Compress(module));
  }

  // Static, so that a test can hand Start itself to a matcher that expects it to throw.
  static void Start() { HotfixLoader::Instance().Start(); }

  const Testing::Installation app;
  const std::shared_ptr<FakeRuntime> runtime = std::make_shared<FakeRuntime>();
  const std::shared_ptr<FaultyFiles> files = std::make_shared<FaultyFiles>();
  std::shared_ptr<Testing::RecordingEngine> engine;
  int starts = 0;
};

struct Outcome {
  const char* name;
  const char* stamp;
  const char* module;
  /// 0 where the stamp is not accepted.
  std::uint32_t accepted;
  std::string loaded;
  std::size_t errors = 0;
};

class OutcomeTest : public HotfixLoaderTest, public testing::WithParamInterface<Outcome> {};

// The second start must change nothing, hence one call of the entry point and one load. The stamp
// and the module are judged apart: with an accepted stamp but a missing or invalid module, the
// built-in one runs while the stamp stays and still sets the version time.
TEST_P(OutcomeTest, ChoosesTheModuleAndKeepsOnlyWhatIsInForce) {
  const Outcome& expected = GetParam();
  Download(expected.stamp, expected.module);
  Start();
  Start();

  EXPECT_EQ(starts, 1);
  EXPECT_THAT(runtime->loaded, ElementsAre(expected.loaded));
  EXPECT_EQ(HotfixLoader::BuildTime(), BuildTime);
  EXPECT_EQ(HotfixLoader::VersionTime(), expected.accepted != 0 ? expected.accepted : BuildTime);
  // Only a refused or absent stamp makes this true, so it stays false after an accepted stamp even
  // if the built-in module had to run.
  EXPECT_EQ(HotfixLoader::IsNewVersion(), expected.accepted == 0);
  EXPECT_EQ(exists(app.downloadedStamp), expected.accepted != 0);
  EXPECT_EQ(exists(app.downloadedModule), expected.loaded == "update");
  EXPECT_EQ(engine->TakeErrors().size(), expected.errors);
}

// Ten digits and 4086 spaces make 4096 bytes, the longest stamp that is accepted. One space more
// and it counts as no stamp at all.
const std::string LongestStamp = "2501011200" + std::string(4096 - 10, ' ');
const std::string OverlongStamp = LongestStamp + ' ';

// Must come after the two strings above, whose characters it points to, since globals in a file
// are initialised in order. The stamps probe the boundary: 2401011159 is just below the build time
// and refused, while an equal one is accepted.
const std::vector<Outcome> Outcomes{
    {"NothingDownloaded", nullptr, nullptr, 0, "built-in"},
    {"NoStamp", nullptr, "invalid", 0, "built-in"},
    {"OlderStamp", "2401011159", "update", 0, "built-in"},
    {"GarbledStamp", "soon", "update", 0, "built-in"},
    {"NoModule", "2501011200", nullptr, 2501011200, "built-in"},
    {"EqualStamp", "2401011200", "update", BuildTime, "update"},
    {"StampFromANotepad", "\uFEFF2501011200\r\n", "update", 2501011200, "update"},
    {"LongestStamp", LongestStamp.c_str(), "update", 2501011200, "update"},
    {"OverlongStamp", OverlongStamp.c_str(), "update", 0, "built-in"},
    {"InvalidModule", "2501011200", "invalid", 2501011200, "built-in", 1},
};
INSTANTIATE_TEST_SUITE_P(HotfixLoader, OutcomeTest, testing::ValuesIn(Outcomes), Testing::CaseName);

TEST_F(HotfixLoaderTest, TheEditorLooksInTheSandboxFolder) {
  InstallServices(/*isEditor=*/true);
  Download("2501011200", "update");
  // The engine's settings still name the old data folder, which is gone after the rename, so the
  // download can be found only through Sandbox under the current directory.
  std::filesystem::rename(app.data, app.root / "Sandbox");
  std::filesystem::current_path(app.root.path());
  Start();
  EXPECT_THAT(runtime->loaded, ElementsAre("update"));
}

TEST_F(HotfixLoaderTest, AnUnreadableDownloadIsLoggedAndReplaced) {
  Download("2501011200", "update");
  files->unreadable = app.downloadedModule;
  Start();
  EXPECT_THAT(engine->TakeErrorMessages(), ElementsAre("unreadable"));
  EXPECT_THAT(runtime->loaded, ElementsAre("built-in"));
}

TEST_F(HotfixLoaderTest, AFailedReadIsNotTheEndOfAFile) {
  Download("2501011200", "update");
  for (const auto& file : {app.downloadedStamp, app.builtinStamp}) {
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/proc/self/mem", file);  // It opens, and its first byte cannot be read.
    EXPECT_THAT(Start, ThrowsAbout<Platform::IoError>("cannot read " + file.string()));
  }
  // Taken for an empty file, the stamp would count as 0 and the download would be deleted. The
  // second round also shows the order of reading, as it names the built-in stamp while the
  // downloaded one is still unreadable.
  EXPECT_TRUE(exists(app.downloadedModule));
}

// Each step removes one obstacle and lets the next start get further, from the built-in stamp
// through reading and deleting the old stamp and deleting the old module to unpacking the built-in
// one. These failures are thrown to the caller and not logged, so the error list is empty at the
// end.
TEST_F(HotfixLoaderTest, EveryOtherFailureEndsTheStartAndTheNextBeginsAfresh) {
  Download("2301011200", "update");
  std::filesystem::remove(app.builtinStamp);
  EXPECT_THAT(Start, ThrowsAbout<Platform::IoError>("AssetBundles/o0"));
  EXPECT_EQ(HotfixLoader::BuildTime(), 0U);

  WriteFile(app.builtinStamp, Testing::Installation::BuildTime);
  files->unreadable = files->undeletable = app.downloadedStamp;
  EXPECT_THAT(Start, ThrowsAbout<Platform::IoError>("unreadable"));
  files->unreadable.clear();
  EXPECT_THAT(Start, ThrowsAbout<Platform::IoError>("undeletable"));
  EXPECT_EQ(HotfixLoader::BuildTime(), BuildTime);
  // The version time is still 0 because the old stamp could not be deleted, although the build
  // time is already known.
  EXPECT_EQ(HotfixLoader::VersionTime(), 0U);

  files->undeletable = app.downloadedModule;
  EXPECT_THAT(Start, ThrowsAbout<Platform::IoError>("undeletable"));
  // The stamp goes before the module, so a failure between the two leaves a module without a
  // stamp, which a later start does not accept.
  EXPECT_FALSE(exists(app.downloadedStamp));

  files->undeletable.clear();
  WriteFile(app.builtinModule, "");
  EXPECT_THAT(Start, Testing::ThrowsExactly<Platform::DecodingError>("input 7z is too short"));
  EXPECT_FALSE(exists(app.downloadedModule));

  // By now the process has settled on its built-in content, and a late download does not change that.
  WriteFile(app.builtinModule, Compress("built-in"));
  Download("2501011200", "update");
  Start();
  EXPECT_TRUE(HotfixLoader::IsNewVersion());
  EXPECT_THAT(runtime->loaded, ElementsAre("built-in"));
  EXPECT_THAT(engine->TakeErrors(), testing::IsEmpty());
}

TEST_F(HotfixLoaderTest, AStartIsNotCompleteUntilItsEntryPointReturns) {
  Download("2501011200", "update");
  const ModuleMethod good = runtime->methods.front();
  const std::vector<std::pair<std::vector<ModuleMethod>, std::string>> unusable{
      {{ModuleMethod::Of<&Framework::OnInstance>("Start")}, "is not static"},
      {{ModuleMethod::Of<&Framework::WithParameter>("Start")}, "has parameters"},
      {{good, good}, "more than one method named Start"},
  };
  for (const auto& [methods, words] : unusable) {
    runtime->methods = methods;
    EXPECT_THAT(Start, ThrowsAbout<Platform::InvocationError>(words));
  }

  runtime->methods = {good};
  // The first call throws and leaves the start incomplete. The second starts again from inside,
  // which runs in full because the outer call has not returned yet, and makes the third call.
  entryPoint = [this] {
    if (++starts == 1) throw std::runtime_error("not yet");
    if (starts == 2) Start();
  };
  EXPECT_THAT(Start, ThrowsAbout<std::runtime_error>("not yet"));
  Start();
  Start();
  EXPECT_EQ(starts, 3);
  // Three loads for the unusable methods, one for the call that threw, one for the outer start and
  // one for the nested start. The last Start adds none.
  EXPECT_EQ(runtime->loaded, std::vector<std::string>(6, "update"));
}

TEST_F(HotfixLoaderTest, AMissingTypeCompletesTheStart) {
  runtime->typeName = "GameFramework";
  Start();
  Start();
  EXPECT_EQ(runtime->loaded.size(), 1U);
  EXPECT_EQ(starts, 0);
}

TEST_F(HotfixLoaderTest, AMissingMethodCompletesTheStart) {
  // Only the case of the first letter differs, so the lookup by name is exact. A module without
  // the method counts as started, and nothing is thrown.
  runtime->methods = {ModuleMethod::Of<&Framework::Start>("start")};
  Start();
  Start();
  EXPECT_EQ(runtime->loaded.size(), 1U);
  EXPECT_EQ(starts, 0);
}

// Uses no fixture, because the fixture's constructor would install the asset reader whose absence
// is tested.
TEST(HotfixLoader, NamesAServiceThatIsNotInstalled) {
  EXPECT_THAT([] { HotfixLoader::Instance().Start(); },
              ThrowsAbout<Platform::InvalidOperationError>("no asset reader is installed"));
}

}  // namespace
