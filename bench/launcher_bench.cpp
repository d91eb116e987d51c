#include <benchmark/benchmark.h>
#include <lzma.h>
#include <malloc.h>

#include <fstream>
#include <memory>
#include <string>

#include "bench/ratio.h"
#include "host/desktop_assets.h"
#include "launcher/hotfix_loader.h"
#include "platform/base/errors.h"
#include "platform/engine/file_system.h"
#include "platform/services.h"
#include "tests/support/installation.h"
#include "tests/support/recording_engine.h"

namespace {

constexpr std::size_t ModuleSize = 8'000'000;

/// An app whose built-in module is padded with real machine code, which packs as a game's would.
struct LargeApp : Testing::Installation {
  LargeApp() {
    image = Sign(Testing::ModuleObject("throwing") + Testing::ReadFile(MACHINE_CODE).substr(0, ModuleSize));
    container = Packing::Compress(image);
    Testing::WriteFile(builtinModule, container);

    const auto reader = std::make_shared<Host::DesktopAssets>(assets);
    Platform::Install({std::make_shared<Testing::RecordingEngine>(Host::DesktopEngine::Settings{.data = data}), reader,
                       std::make_shared<Platform::FileSystem>(),
                       std::make_shared<Platform::NativeModuleRuntime>(*reader)});
  }

  std::string image;
  std::string container;
};

/// The module's entry point throws, so no start is ever complete and each does all the work again.
void Start(benchmark::State& state) {
  try {
    Game::HotfixLoader::Instance().Start();
    state.SkipWithError("the start did nothing");
  } catch (const Platform::FormatError&) {
    return;
  }
}

void Decode(const LargeApp& app, benchmark::State& state) {
  const auto output = std::make_unique_for_overwrite<std::uint8_t[]>(app.image.size() + 1);
  lzma_stream stream{};
  stream.next_in = reinterpret_cast<const std::uint8_t*>(app.container.data());
  stream.avail_in = app.container.size();
  stream.next_out = output.get();
  stream.avail_out = app.image.size() + 1;
  if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK || lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END) {
    state.SkipWithError("the container did not decode");
  }
  lzma_end(&stream);
}

double StatusBytes(const std::string& field) {
  const std::string status = Testing::ReadFile("/proc/self/status");
  return 1024 * std::stod(status.substr(status.find(field) + field.size()));
}

void StartAgainstBareDecode(benchmark::State& state) {
  const LargeApp app;
  Bench::ReportAtMost(state, Bench::RelativeCost(state, [&] { Start(state); }, [&] { Decode(app, state); }), 1.3);
}
BENCHMARK(StartAgainstBareDecode)->Iterations(9);

/// The growth of the peak, less the dictionary, in unpacked sizes. The module's copy in the kernel's memory is not part
/// of the resident set and is added, although the dictionary is gone by the time that copy is made.
void PeakMemoryOfAStart(benchmark::State& state) {
  const LargeApp app;
  const auto size = static_cast<double>(app.image.size());
  const double dictionary = size;  // As pack-module chooses it for a module of this size.
  for ([[maybe_unused]] auto iteration : state) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // Resets the peak.
    const double before = StatusBytes("VmRSS:");
    Start(state);
    Bench::ReportAtMost(state, (StatusBytes("VmHWM:") - before + size - dictionary) / size, 3);
  }
}
BENCHMARK(PeakMemoryOfAStart)->Iterations(1);

}  // namespace
