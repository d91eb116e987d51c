/*
 * Runs a recording engine frame by frame and checks what the components on its objects log. In a
 * frame, queued messages go out first, then new components start, then the components update. An
 * error goes to the engine's error list and makes that frame return false, while the other calls
 * still run. Witness feeds both sides, since its hooks and handler write to the engine's log and
 * can be made to throw.
 */
#include "host/desktop_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/recording_engine.h"
#include "tests/support/temporary_folder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Logs its hooks and its messages. Its handler "Fail" throws, and so does its start hook if it is named "faulty".
class Witness final : public Platform::Component {
 public:
  Witness(Platform::Engine& engine, std::string name) : _engine(engine), _name(std::move(name)) {}

  void Start() override {
    if (_name == "faulty") throw std::runtime_error("start failed");
    _engine.Log(_name + " starts");
  }

  void Update() override { _engine.Log(_name + " updates"); }

  bool Receive(std::string_view handlerName, const Platform::Text& message) override {
    // An int is thrown so that the engine meets an error that does not derive from std::exception.
    if (handlerName == "Fail") throw 42;
    if (handlerName != "Hear") return false;
    _engine.Log(_name + " hears " + message.value_or("null"));
    return true;
  }

 private:
  Platform::Engine& _engine;
  std::string _name;
};

class DesktopEngineTest : public testing::Test {
 protected:
  // The returned reference outlives the local pointer, so it relies on the engine keeping the
  // object alive.
  Platform::SceneObject& AddWitness(const std::string& name) {
    const auto object = engine.CreateObject(name);
    object->AddComponent<Witness>(engine, name);
    return *object;
  }

  Testing::RecordingEngine engine;
};

TEST_F(DesktopEngineTest, StartsAComponentOnceAndUpdatesItEveryFrame) {
  AddWitness("a");
  EXPECT_TRUE(engine.RunFrame());
  AddWitness("b");
  EXPECT_TRUE(engine.RunFrame());
  EXPECT_THAT(engine.TakeLog(), ElementsAre("a starts", "a updates", "b starts", "a updates", "b updates"));
}

TEST_F(DesktopEngineTest, AnErrorIsLoggedAndEndsOnlyItsOwnCall) {
  AddWitness("faulty");
  AddWitness("a");
  engine.PostMessage("a", "Fail", "");
  engine.PostMessage("a", "Unknown", "a secret");
  engine.PostMessage("nobody", "Hear", "a secret");
  engine.PostMessage("a", "Hear", std::nullopt);

  // The messages were posted before the first frame and arrive ahead of the starts, so a hears
  // before it starts. A failed start does not keep faulty from updating.
  EXPECT_FALSE(engine.RunFrame());
  EXPECT_THAT(engine.TakeLog(), ElementsAre("a hears null", "a starts", "faulty updates", "a updates"));
  EXPECT_THAT(
      engine.TakeErrorMessages(),
      ElementsAre("an error that is not a std::exception", "nothing handles the message Unknown to the object a",
                  "nothing handles the message Hear to the object nobody", "start failed"));
  // The failed start is not tried again, so the second frame has no error to report.
  EXPECT_TRUE(engine.RunFrame());
}

TEST_F(DesktopEngineTest, OnlyKeptObjectsSurviveASceneChange) {
  AddWitness("dropped");
  AddWitness("kept").KeepAcrossSceneChanges();
  engine.ChangeScene();
  engine.RunFrame();
  EXPECT_THAT(engine.TakeLog(), ElementsAre("kept starts", "kept updates"));
}

TEST_F(DesktopEngineTest, MessagesFromManyThreadsAllArriveInEachThreadsOrder) {
  constexpr int Count = 1000;
  const std::string senders = "abcd";
  std::vector<std::thread> threads;
  for (const char sender : senders) {
    AddWitness({sender});
    // The object has to exist before its thread posts, or early messages would be logged as
    // unhandled.
    threads.emplace_back([this, sender] {
      for (int i = 0; i < Count; ++i) engine.PostMessage({sender}, "Hear", std::to_string(i));
    });
  }
  for (int i = 0; i < 100; ++i) engine.RunFrame();
  for (std::thread& thread : threads) thread.join();
  // After the joins no post is outstanding, so this frame delivers whatever the hundred before it
  // missed.
  engine.RunFrame();

  std::vector<int> heard(senders.size());
  for (const std::string& line : engine.TakeLog()) {
    if (line.find(" hears ") == std::string::npos) continue;
    // heard holds the number each sender is due to say next: b must say 0 first, then 1.
    ASSERT_EQ(line.substr(1), " hears " + std::to_string(heard[senders.find(line[0])]++));
  }
  EXPECT_THAT(heard, testing::Each(Count));
  EXPECT_THAT(engine.TakeErrors(), IsEmpty());
}

TEST(DesktopEngine, ReadsTextResourcesWithoutTheirByteOrderMark) {
  const Testing::TemporaryFolder assets;
  Testing::WriteFile(assets / "Resources/version.txt", "\xEF\xBB\xBF{}");
  Host::DesktopEngine engine({.assets = assets.path()});
  EXPECT_EQ(engine.LoadTextResource("version"), "{}");
  EXPECT_EQ(engine.LoadTextResource("missing"), std::nullopt);
}

}  // namespace
