/*
 * Unpacks .lzma containers made by the xz tool, by liblzma and by the project's own packer, and
 * then damages them field by field. A container is a 13-byte header, with one byte of properties,
 * four of dictionary size and eight of unpacked size, followed by the stream. The helpers
 * overwrite single header fields, so each case differs from a good container in one place.
 */
#include "launcher/module_container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <lzma.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/errors.h"
#include "tests/support/child_process.h"
#include "tests/support/matchers.h"
#include "tests/support/temporary_folder.h"
#include "tools/pack_module/packing.h"

namespace {

using Platform::DecodingError;

/// Longer than the decoder's blocks, packed as well as unpacked.
std::string Content() {
  std::string content;
  // The product wraps modulo 2^32, which is well defined for unsigned numbers and gives digits
  // with little repetition, so the packed form stays long as well.
  for (std::uint32_t i = 0; i < 40'000; ++i) content += std::to_string(i * i * 2654435761U);
  return content;
}

std::string Unpack(const std::string& container) {
  std::istringstream input(container);
  return Game::UnpackContainer(input);
}

// Writes the value with its lowest byte first, as the header stores it: 0x10000001 in four bytes
// becomes 01 00 00 10.
std::string WithField(std::string container, std::size_t offset, std::size_t width, std::uint64_t value) {
  for (std::size_t i = 0; i < width; ++i) container[offset + i] = static_cast<char>(value >> (8 * i));
  return container;
}

std::string WithDictionary(const std::string& container, std::uint64_t size) {
  return WithField(container, 1, 4, size);
}
std::string WithSize(const std::string& container, std::uint64_t size) { return WithField(container, 5, 8, size); }

/// The classic form: the size is in the header, and the stream has no end marker.
std::string PackWithoutEndMarker(const std::string& content) {
  // The options start out zeroed, so they do not ask this filter for an end marker.
  lzma_options_lzma options{};
  lzma_lzma_preset(&options, 0);
  const std::array<lzma_filter, 2> filters{{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};
  std::vector<std::uint8_t> container(content.size());
  // The encoder appends at this position and moves it on, so starting at 13 leaves room for the
  // header. The properties fill its first five bytes, and WithSize fills the other eight.
  std::size_t size = 13;
  EXPECT_EQ(lzma_properties_encode(filters.data(), container.data()), LZMA_OK);
  EXPECT_EQ(lzma_raw_buffer_encode(filters.data(), nullptr, reinterpret_cast<const std::uint8_t*>(content.data()),
                                   content.size(), container.data(), &size, container.size()),
            LZMA_OK);
  return WithSize({container.data(), container.data() + size}, content.size());
}

TEST(ModuleContainer, UnpacksEveryFormWithOrWithoutBytesAfterIt) {
  const std::string content = Content();
  const Testing::TemporaryFolder folder;
  Testing::WriteFile(folder / "module", content);
  const std::string byXz = Testing::RunCommand({"xz", "--format=lzma", "--stdout", folder / "module"}).output;

  // In turn: size unknown with an end marker, size known with an end marker, and size known
  // without one.
  for (const std::string& container : {byXz, WithSize(byXz, content.size()), PackWithoutEndMarker(content)}) {
    EXPECT_TRUE(Unpack(container) == content);
    EXPECT_TRUE(Unpack(container + "and then some") == content);
  }
}

TEST(ModuleContainer, NamesWhatIsWrong) {
  const std::string good = Packing::Compress("a logic module");
  // Twelve bytes are less than a header, while thirteen are a whole header with no stream. A
  // properties byte can be at most 224, and a stream has to begin with a zero byte. A size equal
  // to the limit passes the limit check and fails only when the stream ends early. UINT64_MAX
  // itself means an unknown size, so the value below it is the largest that can be declared.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", "input 7z is too short"},
      {good.substr(0, 5), "input 7z is too short"},
      {good.substr(0, 12), "input 7z is too short"},
      {good.substr(0, 13), "cut short"},
      {good.substr(0, good.size() - 1), "cut short"},
      {WithField(good, 0, 1, 225), "invalid LZMA properties"},
      {WithField(good, 13, 1, 1), "corrupt"},
      {WithSize(good, Game::MaxUnpackedSize), "corrupt"},
      {WithSize(good, Game::MaxUnpackedSize + 1), "unpacks to more than 256 MiB"},
      {WithSize(good, UINT64_MAX - 1), "unpacks to more than 256 MiB"},
      {WithDictionary(good, Game::MaxUnpackedSize + 1), "dictionary of more than 256 MiB"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { Unpack(test.first); }, Testing::ThrowsAbout<DecodingError>(test.second));
  }
  EXPECT_EQ(Unpack(WithDictionary(good, Game::MaxUnpackedSize)), "a logic module");
}

TEST(ModuleContainer, StopsAStreamThatGrowsPastTheLimit) {
  const std::string command =
      "head -c " + std::to_string(Game::MaxUnpackedSize + 1) + " /dev/zero | xz -0 --format=lzma";
  // xz reads from a pipe and leaves the size in the header unknown, so the limit can only take
  // effect while the stream is being unpacked.
  const std::string bomb = Testing::RunCommand({"sh", "-c", command}).output;
  EXPECT_THAT([&] { Unpack(bomb); }, Testing::ThrowsAbout<DecodingError>("unpacks to more than 256 MiB"));
}

}  // namespace
