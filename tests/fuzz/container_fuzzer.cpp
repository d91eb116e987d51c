#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "launcher/module_container.h"
#include "platform/base/errors.h"
#include "tools/pack_module/packing.h"

namespace {

/// Any other error than a DecodingError is a finding.
std::optional<std::string> TryUnpack(std::string container) {
  std::istringstream input(std::move(container));
  try {
    return Game::UnpackContainer(input);
  } catch (const Platform::DecodingError&) {
    return std::nullopt;
  }
}

}  // namespace

// The input serves twice: as a container and, since random bytes are seldom a good one, as a module to pack and damage.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(data, data + size);
  TryUnpack(input);

  std::string container = Packing::Compress(input);
  if (TryUnpack(container + input) != input) std::abort();
  if (size < 2) return 0;

  const std::size_t position = data[0] % container.size();
  if (TryUnpack(container.substr(0, position))) std::abort();
  container[position] = static_cast<char>(container[position] ^ data[1]);
  TryUnpack(container);
  return 0;
}
