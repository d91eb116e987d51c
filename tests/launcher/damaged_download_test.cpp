/*
 * Puts 122 bad downloads, one after another, in front of the real loader, file system and native
 * module runtime. Each must be logged once, be deleted and give way to the built-in module, whose
 * exception leaves the start incomplete so that the next round can begin. The undamaged download
 * comes last, because its start completes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/desktop_assets.h"
#include "launcher/hotfix_loader.h"
#include "platform/base/errors.h"
#include "platform/engine/file_system.h"
#include "platform/services.h"
#include "tests/support/installation.h"
#include "tests/support/matchers.h"
#include "tests/support/recording_engine.h"

namespace {

using Packing::Compress;
using Testing::WriteFile;

// Flips bit position % 8 of the byte at position, so that the samples vary the bit too: position
// 10 flips bit 2, the mask 4.
std::string WithBitFlipped(std::string bytes, std::size_t position) {
  bytes[position] = static_cast<char>(bytes[position] ^ (1 << position % 8));
  return bytes;
}

// The built-in module's entry point throws, which lets one process start again and again.
TEST(DamagedDownload, IsLoggedOnceAndDeletedAndTheBuiltInModuleRuns) {
  const Testing::Installation app;
  const auto engine = std::make_shared<Testing::RecordingEngine>(Host::DesktopEngine::Settings{.data = app.data});
  const auto assets = std::make_shared<Host::DesktopAssets>(app.assets);
  Platform::Install({engine, assets, std::make_shared<Platform::FileSystem>(),
                     std::make_shared<Platform::NativeModuleRuntime>(*assets)});
  WriteFile(app.builtinModule, app.Pack("throwing"));
  WriteFile(app.downloadedStamp, "2501011200");

  const std::string object = Testing::ModuleObject("second");
  const std::string image = app.Sign(object);
  const std::string container = Compress(image);
  // Two downloads that unpack without error: a module with no signature, and one signed by another
  // installation.
  std::vector<std::string> downloads{Compress(object), Compress(Testing::Installation().Sign(object))};
  constexpr std::size_t Samples = 40;
  for (std::size_t i = 0; i < Samples; ++i) {
    // Cuts from 0 up to 39/40 of the container, so the first is an empty file and none is whole.
    downloads.push_back(container.substr(0, container.size() * i / Samples));
    // Past the dictionary's size, where a flipped bit may do no harm.
    downloads.push_back(WithBitFlipped(container, 5 + (container.size() - 5) * i / Samples));
    // Damages the image before it is packed, so the container itself is sound and only a check
    // after unpacking can refuse it. The positions run from the first byte to the last, size - 1
    // at i = 39.
    downloads.push_back(Compress(WithBitFlipped(image, (image.size() - 1) * i / (Samples - 1))));
  }

  for (const std::string& download : downloads) {
    WriteFile(app.downloadedModule, download);
    ASSERT_THAT([] { Game::HotfixLoader::Instance().Start(); },
                Testing::ThrowsExactly<Platform::FormatError>("thrown in the module"));
    ASSERT_THAT(engine->TakeLog(), testing::ElementsAre("throwing"));
    ASSERT_EQ(engine->TakeErrors().size(), 1U);
    ASSERT_FALSE(std::filesystem::exists(app.downloadedModule));
  }

  // The same container without damage is loaded, which shows that the damage was what had the
  // others refused.
  WriteFile(app.downloadedModule, container);
  Game::HotfixLoader::Instance().Start();
  EXPECT_THAT(engine->TakeLog(), testing::ElementsAre("second"));
}

}  // namespace
