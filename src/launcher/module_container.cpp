#include "launcher/module_container.h"

#include <lzma.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/errors.h"

namespace Game {
namespace {

using Platform::DecodingError;

constexpr std::size_t HeaderSize = 13;
constexpr std::size_t BlockSize = std::size_t{64} << 10;
constexpr std::uint64_t UnknownSize = UINT64_MAX;

/// Fills as much of `buffer` as the input has left.
std::size_t Read(std::istream& input, std::span<std::uint8_t> buffer) {
  input.read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
  if (input.bad()) throw Platform::IoError("cannot read the module container");
  return static_cast<std::size_t>(input.gcount());
}

std::uint64_t LittleEndian(std::span<const std::uint8_t> bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
  return value;
}

void CheckUnpackedSize(std::uint64_t size) {
  if (size > MaxUnpackedSize) throw DecodingError("the module container unpacks to more than 256 MiB");
}

void CheckHeader(std::span<const std::uint8_t, HeaderSize> header) {
  if (LittleEndian(header.subspan(1, 4)) > MaxUnpackedSize) {
    throw DecodingError("the module container asks for a dictionary of more than 256 MiB");
  }
  if (const std::uint64_t size = LittleEndian(header.subspan(5)); size != UnknownSize) CheckUnpackedSize(size);
}

void CheckStatus(lzma_ret status) {
  switch (status) {
    case LZMA_OK:
    case LZMA_STREAM_END:
      return;
    case LZMA_BUF_ERROR:
      throw DecodingError("the module container is cut short");
    case LZMA_FORMAT_ERROR:
    case LZMA_OPTIONS_ERROR:
      throw DecodingError("the module container has invalid LZMA properties");
    case LZMA_MEM_ERROR:
      throw DecodingError("there is not enough memory to unpack the module container");
    default:
      throw DecodingError("the module container is corrupt");
  }
}

}  // namespace

std::string UnpackContainer(std::istream& input) {
  std::array<std::uint8_t, HeaderSize> header{};
  if (Read(input, header) != HeaderSize) throw DecodingError("input 7z is too short");
  CheckHeader(header);

  lzma_stream stream{};
  const std::unique_ptr<lzma_stream, decltype(&lzma_end)> release(&stream, lzma_end);
  CheckStatus(lzma_alone_decoder(&stream, /*memlimit=*/UINT64_MAX));
  stream.next_in = header.data();
  stream.avail_in = header.size();

  // The image grows with what has really been decoded, never with what the header claims.
  std::string image;
  std::vector<std::uint8_t> packed(BlockSize);
  std::vector<std::uint8_t> unpacked(BlockSize);
  for (lzma_ret status = LZMA_OK; status != LZMA_STREAM_END;) {
    if (stream.avail_in == 0) {
      stream.next_in = packed.data();
      stream.avail_in = Read(input, packed);
    }
    stream.next_out = unpacked.data();
    stream.avail_out = unpacked.size();
    status = lzma_code(&stream, LZMA_RUN);
    CheckStatus(status);
    CheckUnpackedSize(stream.total_out);
    image.append(reinterpret_cast<const char*>(unpacked.data()), unpacked.size() - stream.avail_out);
  }
  return image;
}

}  // namespace Game
