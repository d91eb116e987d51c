/*
 * Turns an LZMA container into the module's bytes. The 13-byte header is read and checked on its
 * own, then given to liblzma as its first input, with the rest of the stream following in blocks.
 * Output collects in blocks of the same size, which are joined at the end. The size limit applies
 * twice: to what the header claims, and to what has been decoded so far.
 */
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
  // A short read sets failbit and eofbit, which is normal at the end of the input, so only badbit
  // is an error.
  input.read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
  if (input.bad()) throw Platform::IoError("cannot read the module container");
  return static_cast<std::size_t>(input.gcount());
}

// The cast comes before the shift because shifting a 32-bit value by 32 or more is undefined. The
// bytes 0, 0, 1, 0 give 1 << 16, or 65536.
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
  // An unknown size passes here and is bounded by the running check in Decode.
  if (const std::uint64_t size = LittleEndian(header.subspan(5)); size != UnknownSize) CheckUnpackedSize(size);
}

void CheckStatus(lzma_ret status) {
  switch (status) {
    case LZMA_OK:
    case LZMA_STREAM_END:
      return;
    // Decode always offers room for output, so a lack of progress means that the input has run
    // out.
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

/// Memory is taken a block at a time, for what has really been decoded and never for what the header claims.
std::vector<std::string> Decode(std::span<const std::uint8_t, HeaderSize> header, std::istream& input) {
  lzma_stream stream{};
  const std::unique_ptr<lzma_stream, decltype(&lzma_end)> release(&stream, lzma_end);
  CheckStatus(lzma_alone_decoder(&stream, /*memlimit=*/UINT64_MAX));
  stream.next_in = header.data();
  stream.avail_in = header.size();

  std::vector<std::uint8_t> packed(BlockSize);
  std::vector<std::string> blocks;
  for (lzma_ret status = LZMA_OK; status != LZMA_STREAM_END;) {
    if (stream.avail_in == 0) {
      stream.next_in = packed.data();
      stream.avail_in = Read(input, packed);
    }
    // `avail_out` starts at zero, so the first pass adds a block and `blocks.back()` below is
    // valid even for empty output.
    if (stream.avail_out == 0) {
      stream.next_out = reinterpret_cast<std::uint8_t*>(blocks.emplace_back(BlockSize, '\0').data());
      stream.avail_out = BlockSize;
    }
    status = lzma_code(&stream, LZMA_RUN);
    CheckStatus(status);
    // This stops the decoding at most one block past the limit.
    CheckUnpackedSize(stream.total_out);
  }
  // With 65000 bytes of the last block unused, 536 remain.
  blocks.back().resize(BlockSize - stream.avail_out);
  return blocks;
}

}  // namespace

std::string UnpackContainer(std::istream& input) {
  std::array<std::uint8_t, HeaderSize> header{};
  if (Read(input, header) != HeaderSize) throw DecodingError("input 7z is too short");
  CheckHeader(header);

  // Joined once the decoder's dictionary is gone. A buffer that doubled as it went would peak far higher.
  const std::vector<std::string> blocks = Decode(header, input);
  std::string image;
  image.reserve((blocks.size() - 1) * BlockSize + blocks.back().size());
  for (const std::string& block : blocks) image += block;
  return image;
}

}  // namespace Game
