#include <array>
#include <string>

#include "launcher/hotfix_loader.h"
#include "platform/engine/engine.h"
#include "platform/module_runtime/module.h"
#include "platform/services.h"
#include "sample/tour.h"

namespace Game {
namespace {

class GameFramework {
 public:
  static void Start() {
    Platform::Engine& engine = Platform::GetEngine();
    engine.Log("BuildTime=" + std::to_string(HotfixLoader::BuildTime()));
    engine.Log("VersionTime=" + std::to_string(HotfixLoader::VersionTime()));
    engine.Log(HotfixLoader::IsNewVersion() ? "IsNewVersion=true" : "IsNewVersion=false");
    engine.Log("Module=" SAMPLE_LABEL);
    engine.CreateObject("Tour")->AddComponent<Sample::Tour>();
  }
};

constexpr std::array Methods{Platform::ModuleMethod::Of<&GameFramework::Start>("Start")};
constexpr std::array Types{Platform::ModuleType{"Game.GameFramework", Methods}};

}  // namespace
}  // namespace Game

const Platform::Module BrenmoorModule{.types = Game::Types};
