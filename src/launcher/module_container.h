#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace Game {

/// The most that a container may ask for, as a dictionary and as a module.
constexpr std::size_t MaxUnpackedSize = std::size_t{256} << 20;

/// Unpacks a container: five bytes of LZMA properties, the unpacked size as a little-endian 64-bit integer (all ones
/// for a stream that runs to an end marker), and the stream. Bytes after the stream are ignored. The input is not
/// trusted: anything else is a DecodingError.
std::string UnpackContainer(std::istream& input);

}  // namespace Game
